// The summary of an analysis of any orthogonal array for people, as the
// `analyse` command prints it: what was analysed, the response table of the
// S/N ratio, the analysis of variance before and after pooling, the optimum
// and the predictions asked for with their intervals. Plain text, LF line
// ends; numbers with fixed decimals (FixedDecimals), so the same values give
// the same text.
#pragma once

#include <string>

#include "analysis/array_analysis_result.h"
#include "analysis/several_responses.h"
#include "doe/array_experiment.h"

namespace l8 {

// The first line names the sheet, and ends with "(semicolon-separated)" or
// "(tab-separated)" when its cells were not separated by commas; a line
// "missing: ..." (MissingObservationsText) follows when a response cell is
// empty. REQUIRES: `analysis` was computed from `experiment`.
std::string AnalysisSummaryText(const std::string& sheet, const ArrayExperiment& experiment,
                                const ArrayAnalysis& analysis);

// The empty response cells of `experiment`, by run in standard order and
// by response in header order: "run 3 y2, run 7 y1"; "" when none is.
std::string MissingObservationsText(const ArrayExperiment& experiment);

// The grey relational compromise: the weights, the grade of each run, its
// response table, the compromise optimum and each response's predicted S/N
// and mean there; every line ending with a line end.
std::string CombinedSummaryText(const CombinedAnalysis& combined);

// The confirmation sets: per set and response the observed and predicted
// S/N and mean, their prediction intervals and the verdicts ("confirmed",
// "NOT confirmed", "-" without an error degree of freedom).
std::string ConfirmationsSummaryText(const std::vector<ConfirmationSet>& sets);

}  // namespace l8
