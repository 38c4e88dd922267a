// The page outputs of a run: the report page (--html FILE) and the
// presentation main-effects plot alone (--effects-svg FILE), both drawn
// from the results record at the end of a normal or aborted run.
#pragma once

#include <string>

#include "base/status.h"
#include "cli/output_paths.h"
#include "platform/output_files.h"
#include "results/run_results.h"

namespace l8 {

// The report page of `results` with its main-effects plot inline.
std::string ReportPage(const RunResults& results);

// The main-effects plot of `results` as an SVG file of its own (with its
// XML declaration).
std::string EffectsSvgFile(const RunResults& results);

// Writes the report page to paths.html and the plot to paths.effects_svg,
// each only when its path is not empty (the other paths are not looked at),
// each with outputs.Write (atomically, from the folder the program was
// started in).
// Returns the first failure; the page is written before the plot.
Status WritePageOutputs(const RunResults& results, const OutputPaths& paths,
                        OutputFiles& outputs);

}  // namespace l8
