// The files of a run that no other output of it may replace.
#pragma once

#include <vector>

#include "classic/report_set.h"
#include "classic/run_state.h"

namespace l8 {

// The files of the run that no output may replace, in the run's FileSystem:
// the parameter file, the measurement file, the nine reports and, when the
// run draws the plot, the saved picture.
std::vector<NamedFile> GuardedFiles(const RunState& state);

}  // namespace l8
