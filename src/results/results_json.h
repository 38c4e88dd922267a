// The results document of a run: the experiment, the measurements, the
// analysis and the settings passes as one JSON value for scripts and
// notebooks (the README documents every key). Built from the finished
// records of a run that ended normally; computes nothing that can fail.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "classic/anova_result.h"
#include "classic/settings_prediction.h"
#include "classic/settings_translation.h"
#include "doe/experiment_design.h"
#include "doe/l8_array.h"
#include "doe/observation_table.h"

namespace l8 {

inline constexpr const char* kResultsFormat = "l8static-results";
inline constexpr int kResultsFormatVersion = 1;

// The records the document is built from. The pointers must stay valid
// while ResultsJson runs; they are never null.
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
  const AnovaResult* before_pooling = nullptr;  // the analysis as it stood before pooling
  const AnovaResult* anova = nullptr;           // after pooling and the optimum
  const PoolingDecision* pooling = nullptr;
  // The settings dialogue: present when it had a nominal line to show.
  bool settings_given = false;
  LevelSet NOMSET{};
  std::vector<SettingsPass> passes;
  nlohmann::json statistics;  // the companion statistics, or null
};

// The document: keys "format", "format_version", "aborted", "program",
// "run", "experiment", "runs", "overall_mean_db", "sd_factor_db",
// "factors", "anova", "pooled_error", "pooling_rule", "optimum",
// "settings" (null unless settings_given) and "statistics". In an aborted
// run every value computed after the verdict is null: "sd_factor_db",
// "pooled_error", "pooling_rule", "optimum", "settings" and each factor's
// "percent", "f_ratio", "pooled", "optimum_level" and "sd_db".
// "anova.additivity" is null, with "anova.note" saying why, when the error
// has no degree of freedom. Analysis values are singles, stored with
// SingleNumber; texts are trimmed, whole as read, and UTF-8 (a text that
// is not valid UTF-8 is read as Latin-1).
nlohmann::json ResultsJson(const ResultsRecords& records);

}  // namespace l8
