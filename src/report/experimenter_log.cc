// Table 4.3 (to be written).
#include "report/experimenter_log.h"

namespace l8 {

void WriteLogHeader(const ExperimentDesign&, OutputStream&) {}
void WriteLogRows(const ExperimentDesign&, const L8Array&, int, OutputStream&) {}
void WriteLogClosing(const ExperimentDesign&, OutputStream&) {}

}  // namespace l8
