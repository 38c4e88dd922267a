// The page outputs of a run: the report page (--html FILE) and the
// presentation main-effects plot alone (--effects-svg FILE), both drawn
// from the results document and written at the end of a normal run.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "base/status.h"

namespace l8 {

// The report page of `results` with its main-effects plot inline.
std::string ReportPage(const nlohmann::json& results);

// Renders and writes the report page to `html_path` and the main-effects
// plot to `effects_svg_path`, each only when its path is not empty, each
// atomically (WriteFileAtomically). Paths are used as given: the caller
// resolves them against the folder the program was started in. Returns the
// first failure (the page is written before the plot; a failed page leaves
// the plot unwritten).
Status WritePageOutputs(const nlohmann::json& results, const std::string& html_path,
                        const std::string& effects_svg_path);

}  // namespace l8
