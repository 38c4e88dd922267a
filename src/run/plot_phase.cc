// The main-effects plot (to be written).
#include "run/run_phases.h"

namespace l8 {

Status RunPlotPhase(RunState&, ConsoleSession&, ReportSet&, FileSystem&) { return Status::Ok(); }

}  // namespace l8
