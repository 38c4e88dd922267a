// ObservationTable: what was measured on the eight runs, and the reader of
// the measurement file. The header phase (name and units) runs right after
// the file is opened; the data phase (counts, ideal value, observations run
// by run) runs after the report headers are written. The reader has no
// console: it fills the table and returns the console lines and fatal
// stops; the run shows them, writes the run log and checks consistency.
#pragma once

#include <string>
#include <vector>

#include "base/input_items.h"
#include "base/shown_line.h"
#include "base/status.h"

namespace l8 {

struct ObservationTable {
  std::string QCNAME;   // quality-characteristic name, centred, 12 characters
  std::string QCUNITS;  // a blank and the units, padded to 12 characters
  float NOBS = 0;       // observations per run: a whole number from 1 up
  float YIDEALIN = 0;   // the ideal value as read
  float YIDEAL = 0;     // ideal value in force: YIDEALIN for smaller-the-better, else 0
  // YOBS[r][k], r = 1 to 8, k = 1 to NOBS: |YIDEAL - measured value|. Row 0
  // and entry 0 of each row are unused; each row grows as its values are read.
  std::vector<std::vector<float>> YOBS = std::vector<std::vector<float>>(9);
  // YMEASURED[r][k]: the value of observation k of run r as measured (before
  // the deviation from YIDEAL is formed), laid out as YOBS. When reading a
  // run fails, the row holds the values read before the failure (and the
  // value whose deviation was out of range).
  std::vector<std::vector<float>> YMEASURED = std::vector<std::vector<float>>(9);
  float YMAX = 0;  // largest measured value (before the deviation is formed)
  float YMIN = 0;  // smallest measured value
};

// Header phase: reads the name and units of the quality characteristic
// (empty fields before each are skipped) into QCNAME and QCUNITS. Fails with
// an error naming the file and the item when the file ends first.
Status ReadMeasurementHeader(ItemCursor& file, ObservationTable* table);

// The console lines of the counts.
struct CountsLines {
  // " NUMBER OF OBSERVATIONS PER EXPT =" NOBS "  YIDEAL " QCNAME " ="
  // YIDEALIN: shown when the trace is off (the value as read, also when it
  // is not in force).
  ShownLine summary;
  // The trace echo of the two counts, shown instead after a 1-second pause.
  ShownLine echo;
};

// Data phase, counts. Reads NOBS (fields holding 0 before it are skipped;
// a text reads as 0) and YIDEALIN (a text reads as 0); sets YIDEAL
// (YIDEALIN for smaller-the-better, `sn_kind` 1; 0 for every other
// characteristic), YMAX to -1E+15 and YMIN to +1E+15, and *lines. A NOBS
// that is not a whole number from 1 up is refused at once with a fatal stop
// whose lines name it. Fails with an error naming the file and the count
// when the file ends early or a count is beyond the single range.
Status ReadMeasurementCounts(ItemCursor& file, int sn_kind, ObservationTable* table,
                             CountsLines* lines);

// Data phase, run r (1 to 8). REQUIRES: the counts were read. Reads the
// NOBS observations of run r, updating YMAX and YMIN with each measured
// value; replaces row r of YMEASURED with the values and row r of YOBS with
// their absolute deviations from YIDEAL. An observation item that is empty,
// is text or holds anything after its number is refused with a fatal stop:
//   "  OBSERVATION k OF EXPERIMENT r IS NOT A NUMBER: "<the item>""
//   "  PLEASE CORRECT IT IN THE .DAT INPUT FILE"
// Fails with an error naming the file, observation and run when the file
// ends early, a value is beyond the single range, or its deviation (or the
// measured value the tables rebuild from it) is beyond the single range
// ("... is too far from the ideal value").
Status ReadMeasurementRun(ItemCursor& file, int run, ObservationTable* table);

// True when the data contradict the chosen characteristic: any
// characteristic but nominal-the-best (3) with YMIN < YIDEAL < YMAX.
bool DataInconsistent(const ObservationTable& table, int sn_kind);

// The measured value shown in Tables 4.4 and 4.5 for a stored deviation v:
// |YIDEAL - v| when YIDEAL >= `ymax`, else |YIDEAL + v|, in single precision.
float ShownValue(float yideal, float ymax, float v);

}  // namespace l8
