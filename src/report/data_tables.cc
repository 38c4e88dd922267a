// Tables 4.4 and 4.5 (to be written).
#include "report/data_tables.h"

namespace l8 {

void WriteTable44Header(const ObservationTable&, OutputStream&) {}
void WriteTable44Row(const ObservationTable&, int, OutputStream&) {}
void WriteTable44Closing(OutputStream&) {}
void WriteTable45Header(const ExperimentDesign&, const ObservationTable&, OutputStream&) {}
void WriteTable45Row(const L8Array&, const ObservationTable&, const AnovaResult&, int,
                     OutputStream&) {}
void WriteTable45Closing(OutputStream&) {}

}  // namespace l8
