// Gathering the typed results record of a classic run from its finished
// records: the one file of the results that reads the classic records. It
// turns the classic arrays into the values the results document, the
// report page and the presentation plot show, and hands the run's S/N
// ratios to the analysis engine that `analyse` uses
// (analysis/array_analysis.h) for the record's statistics.
#pragma once

#include <optional>
#include <string>

#include "analysis/statistics_options.h"
#include "base/status.h"
#include "results/run_results.h"

namespace l8 {

struct RunState;  // classic/run_state.h: the run's own record

// What the results of a run take from beside its records.
struct ResultsContext {
  std::string version;  // the program version
  // The settings dialogue had a nominal line to show: the record holds the
  // nominal set and every settings pass.
  bool settings_given = false;
  StatisticsOptions statistics;  // the confidence and confirmation runs of the t intervals
};

// The record of the run into *out. In an aborted run (state.ABORTED)
// every value computed after the verdict is empty: sd_factor_db,
// pooled_error, pooling_rule, optimum, settings and each factor's percent,
// f_ratio, pooled, optimum_level and sd_db. anova.additivity is empty,
// with anova.note saying why, when the error has no degree of freedom; a
// factor's f_ratio is empty then too. Texts are trimmed, whole as read,
// and UTF-8 (a text that is not valid UTF-8 is read as Latin-1); analysis
// singles are stored with SingleNumber.
//
// The statistics (out->analysis): the engine's analysis of the L8 with the
// run's control factors in columns 1 to NFACT, each run summed up by the
// S/N ratio the classic single-precision analysis formed, the columns
// without a control factor as the error before pooling, the run's pooled
// factors as the pooling list, evaluated at the run's optimum levels (a
// pooled factor at 0) and at the sets of levels of its settings passes;
// the run means and standard deviations of the response tables from the
// observations as measured. Beside it (out->classic) the run's factor
// symbols and each prediction's intervals translated with YIDEAL and YMAX
// (CharacteristicFromSn); in an aborted run the engine is given no pooling
// and no sets. Fails with the engine's one error line when an option of
// `context.statistics` is out of range or a result is beyond the range of
// numbers. REQUIRES: design.NFACT in 1 .. 7, every level of the passes in
// 0 .. 2, YMEASURED rows holding NOBS values.
Status GatherRunResults(const RunState& state, const ResultsContext& context, RunResults* out);

// The S/N value p (dB) of a classic run turned back into the quality
// characteristic, in double precision: type 1 |YIDEAL - 10^(-p/20)| when
// yideal >= ymax, else |YIDEAL + 10^(-p/20)|; type 2 1 / 10^(-p/20); type 3
// 10^(-p/20) (the fractional variation); type 4 10^(p/10); type 5 has no
// translation (null).
std::optional<double> CharacteristicFromSn(int sn_kind, float yideal, float ymax, double p);

}  // namespace l8
