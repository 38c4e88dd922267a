// The header phase of the measurement-file reader: the name and units of
// the quality characteristic, read right after the file is opened.
#pragma once

#include "base/status.h"
#include "classic/input_items.h"
#include "classic/observation_table.h"

namespace l8 {

// Header phase: reads the name and units of the quality characteristic
// (empty fields before each are skipped) into QCNAME and QCUNITS, cut to
// their report cells, and whole into QCNAME_WHOLE and QCUNITS_WHOLE. Fails with
// an error naming the file and the item when the file ends first.
Status ReadMeasurementHeader(ItemCursor& file, ObservationTable* table);

}  // namespace l8
