/*
 * Answers the header phase with Ok, reading no item and leaving the table unchanged.
 */
#include "measure/observation_table.h"
namespace l8 {
Status ReadMeasurementHeader(ItemCursor&, ObservationTable*) { return Status::Ok(); }
}
