// The analysis of variance, pooling and the optimum (to be written).
#include "run/run_phases.h"

namespace l8 {

Status RunAnalysisPhase(RunState&, ConsoleSession&, ReportSet&) { return Status::Ok(); }

}  // namespace l8
