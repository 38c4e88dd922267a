// The settings dialogue (to be written).
#include "run/run_phases.h"

namespace l8 {

Status RunSettingsDialogue(RunState&, ConsoleSession&, ReportSet&) { return Status::Ok(); }

}  // namespace l8
