// The data phase of the measurement file and the S/N pass (to be written).
#include "run/run_phases.h"

namespace l8 {

Status RunDataPhase(RunState&, ConsoleSession&, ReportSet&) { return Status::Ok(); }

}  // namespace l8
