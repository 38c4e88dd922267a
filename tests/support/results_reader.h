// Reading a results document back into the typed results record, for the
// tests of the page and the plot: a hand-made fixture or a document a test
// has edited becomes the record the page is drawn from. Tolerant: a missing
// member, or one of the wrong kind, reads as a default value or an empty
// optional; a statistics member that is not an object reads as none.
#pragma once

#include <nlohmann/json.hpp>

#include "results/run_results.h"

namespace l8 {

RunResults ResultsFromJson(const nlohmann::json& document);

}  // namespace l8
