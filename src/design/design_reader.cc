#include "design/experiment_design.h"
namespace l8 {
Status ReadDesign(ItemCursor&, bool, ConsoleSession&, ExperimentDesign*, DesignOutcome* o) { *o = DesignOutcome::kRead; return Status::Ok(); }
}
