// The results document of a run: the experiment, the measurements, the
// analysis and the settings passes as one JSON value for scripts and
// notebooks (the README documents every key), written from the typed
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
// "factors", "anova", "pooled_error", "pooling_rule", "optimum",
// "settings" and "statistics", each member of the record under the name it
// has there; an empty optional is written as null.
nlohmann::json ResultsJson(const RunResults& results);

// The document as text (JsonText of ResultsJson).
std::string ResultsJsonText(const RunResults& results);

}  // namespace l8
