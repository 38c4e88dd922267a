// Gathering the typed results record of a run from its finished records:
// the one place that turns the classic arrays into the values the results
// document, the report page and the presentation plot show. Computes
// nothing that can fail.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "classic/anova_result.h"
#include "results/statistics_record.h"
#include "classic/settings_prediction.h"
#include "classic/settings_translation.h"
#include "classic/experiment_design.h"
#include "classic/l8_array.h"
#include "classic/observation_table.h"
#include "results/run_results.h"

namespace l8 {

// The records the results are gathered from. The pointers must stay valid
// while GatherRunResults runs; they are never null.
struct ResultsRecords {
  // The verdict on additivity ended the run: the records hold the S/N
  // ratios and the analysis of variance before pooling, nothing after.
  bool aborted = false;
  std::string version;   // the program version
  std::string RUNDATE;   // mm-dd-yy
  std::string RUNTIME;   // hh:mm
  std::string BASENAME;
  std::string PARNAME;
  std::string DATNAME;
  int SN_KIND = 1;       // 1 to 5
  int GRMODE = 0;        // screen mode of the plot, 0 for none
  const ExperimentDesign* design = nullptr;
  const L8Array* l8 = nullptr;
  const ObservationTable* observations = nullptr;
  // The analysis before pooling, which pooling leaves as it was.
  const AnovaResult* before_pooling = nullptr;
  // The analysis after pooling and the optimum; in an aborted run, which
  // never pooled, the analysis before pooling.
  const AnovaResult* anova = nullptr;
  const PoolingDecision* pooling = nullptr;  // read only when the run was not aborted
  // The settings dialogue: present when it had a nominal line to show.
  bool settings_given = false;
  LevelSet NOMSET{};
  std::vector<SettingsPass> passes;
  std::optional<CompanionStatistics> statistics;  // the companion statistics, if computed
};

// The record of the run. In an aborted run every value computed after the
// verdict is empty: sd_factor_db, pooled_error, pooling_rule, optimum,
// settings and each factor's percent, f_ratio, pooled, optimum_level and
// sd_db. anova.additivity is empty, with anova.note saying why, when the
// error has no degree of freedom; a factor's f_ratio is empty then too.
// Texts are trimmed, whole as read, and UTF-8 (a text that is not valid
// UTF-8 is read as Latin-1); analysis singles are stored with SingleNumber.
RunResults GatherRunResults(const ResultsRecords& records);

}  // namespace l8
