// The companion statistics as a JSON object: the "statistics" member of the
// results document. Every number is a double written as the shortest
// decimal that reads back to the same double; a value without meaning in
// the run is null.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "results/statistics_record.h"

namespace l8 {

// {"confidence", "confirmation_runs", "before_pooling", "after_pooling",
//  "optimum", "passes", "response": {"sn_db", "mean", "std_dev"}}. The
// analyses hold "error_dof", "error_ms", "factors" (each "letter", "ss",
// "f_ratio", "p_value", "percent_raw", "percent_pure") and "note";
// after pooling also "error_percent_pure". A prediction holds "levels",
// "predicted_db", "effective_replications", "t", "confidence_interval_db",
// "prediction_interval_db", "confidence_interval", "prediction_interval"
// (each [low, high]), "classic_band_db" (the single SDPRED written as
// the shortest decimal that reads back to that single) and "note" (why an
// interval is null, or null). A response row holds "letter", "levels"
// ([level 1, level 2]), "delta" and "rank". For an aborted run
// "after_pooling", "optimum" and "passes" are null.
nlohmann::json StatisticsJson(const CompanionStatistics& statistics);

}  // namespace l8
