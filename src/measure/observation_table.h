// ObservationTable: what was measured on the eight runs, and the reader of
// the measurement file. The header phase (name and units) runs right after
// the file is opened; the data phase (counts, ideal value, observations run
// by run, consistency check) runs after the report headers are written.
#pragma once

#include <string>
#include <vector>

#include "report/input_items.h"
#include "run/status.h"

namespace l8 {

class ConsoleSession;
class OutputStream;

struct ObservationTable {
  std::string QCNAME;   // quality-characteristic name, centred, 12 characters
  std::string QCUNITS;  // a blank and the units, padded to 12 characters
  float NOBS = 0;       // observations per run: a whole number from 1 up
  float YIDEALIN = 0;   // the ideal value as read
  float YIDEAL = 0;     // ideal value in force: YIDEALIN for smaller-the-better, else 0
  // YOBS[r][k], r = 1 to 8, k = 1 to NOBS: |YIDEAL - measured value|. Row 0
  // and entry 0 of each row are unused; each row grows as its values are read.
  std::vector<std::vector<float>> YOBS = std::vector<std::vector<float>>(9);
  float YMAX = 0;  // largest measured value (before the deviation is formed)
  float YMIN = 0;  // smallest measured value
};

// Header phase: reads the name and units of the quality characteristic
// (empty fields before each are skipped) into QCNAME and QCUNITS.
Status ReadMeasurementHeader(ItemCursor& file, ObservationTable* table);

}  // namespace l8
