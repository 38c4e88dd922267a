// The replay of the report files (to be written).
#include "run/run_phases.h"

namespace l8 {

Status RunReplay(RunState&, ConsoleSession&, ReportSet&, FileSystem&) { return Status::Ok(); }

}  // namespace l8
