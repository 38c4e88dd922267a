// The page outputs of a run: the report page (--html FILE) and the
// presentation main-effects plot alone (--effects-svg FILE), both drawn
// from the results record at the end of a normal or aborted run and put
// into place with the run's other outputs.
#pragma once

#include <string>

#include "cli/output_paths.h"
#include "platform/output_set.h"
#include "results/run_results.h"

namespace l8 {

// The report page of `results` with its main-effects plot inline.
std::string ReportPage(const RunResults& results);

// The main-effects plot of `results` as an SVG file of its own (with its
// XML declaration).
std::string EffectsSvgFile(const RunResults& results);

// Adds the report page (paths.html) and then the plot (paths.effects_svg)
// to `set`, each only when its path is not empty (the other paths are not
// looked at). Each is rendered when the set is committed: *results must
// outlive the commit.
void AddPageOutputs(const RunResults& results, const OutputPaths& paths, OutputSet* set);

}  // namespace l8
