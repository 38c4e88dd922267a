// The results document of a run: the experiment, the measurements, the
// analysis and the settings passes as one JSON value for scripts and
// notebooks (docs/json.md documents every key), written from the typed
// results record.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "results/run_results.h"

namespace l8 {

inline constexpr const char* kResultsFormat = "l8static-results";
inline constexpr int kResultsFormatVersion = 1;

// The document: keys "format", "format_version", "aborted", "program",
// "run", "experiment", "runs", "overall_mean_db", "sd_factor_db",
// "factors", "anova", "pooled_error", "pooling_rule", "optimum" and
// "settings", each member of the record under the name it has there, and
// "statistics", the record's `analysis` read through classic_statistics.h:
// {"confidence", "confirmation_runs", "before_pooling", "after_pooling",
// "optimum", "passes", "response": {"sn_db", "mean", "std_dev"}}. Its
// analyses hold "error_dof", "error_ms", "factors" (each "letter", the
// run's own symbol, "ss", "f_ratio", "p_value", "percent_raw",
// "percent_pure") and "note" (in the classic run's words), after pooling
// also "error_percent_pure"; a prediction holds "levels", "predicted_db",
// "effective_replications", "t", "confidence_interval_db",
// "prediction_interval_db", "confidence_interval", "prediction_interval"
// (each [low, high], the last two in the characteristic's units),
// "classic_band_db" (the optimum's sd_prediction_db) and "note"; a
// response row holds "letter", "levels", "delta" and "rank". In an
// aborted run "after_pooling", "optimum" and "passes" are null; without an
// analysis "statistics" is. An empty optional is written as null.
nlohmann::json ResultsJson(const RunResults& results);

// The document as text (JsonText of ResultsJson).
std::string ResultsJsonText(const RunResults& results);

}  // namespace l8
