// ObservationTable: what was measured on the eight runs, and the reader of
// the measurement file. The header phase (name and units) runs right after
// the file is opened; the data phase (counts, ideal value, observations run
// by run, consistency check) runs after the report headers are written.
#pragma once

#include <string>
#include <vector>

#include "base/input_items.h"
#include "base/status.h"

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
  // YMEASURED[r][k]: the value of observation k of run r as measured (before
  // the deviation from YIDEAL is formed), laid out as YOBS.
  std::vector<std::vector<float>> YMEASURED = std::vector<std::vector<float>>(9);
  float YMAX = 0;  // largest measured value (before the deviation is formed)
  float YMIN = 0;  // smallest measured value
};

// Header phase: reads the name and units of the quality characteristic
// (empty fields before each are skipped) into QCNAME and QCUNITS.
Status ReadMeasurementHeader(ItemCursor& file, ObservationTable* table);

// Data phase, trace lines before the counts: the experiment title, an empty
// line, " DATA FILE BEGINS" and its underline, an empty line.
void TraceDataFileBegins(const std::string& title, ConsoleSession& console);

// Data phase, counts. Reads NOBS (fields holding 0 before it are skipped)
// and YIDEALIN; sets YIDEAL (YIDEALIN for smaller-the-better, `sn_kind` 1;
// 0 for every other characteristic); prints the console summary line (with
// `trace`, the echo of the two counts after a 1-second pause instead); sets
// YMAX to -1E+15 and YMIN to +1E+15. A NOBS that is not a whole number from
// 1 up is refused at once with a fatal stop whose lines name it. Fails with
// the item reader's error when the file ends early.
Status ReadMeasurementCounts(ItemCursor& file, int sn_kind, bool trace,
                             ConsoleSession& console, ObservationTable* table);

// Data phase, run r (1 to 8). REQUIRES: the counts were read. Reads the NOBS
// observations of run r, updating YMAX and YMIN with each measured value;
// writes one echo line per observation and then a line of one blank to
// `log` (report channel 7); stores YOBS[r][1..NOBS] as the absolute
// deviations from YIDEAL (the row is replaced, sized to what was read).
// With `trace`, each value is also echoed on the console without ending the
// line (the name and " = " before the first value of the run). Fails with
// the item reader's error when the file ends early, and with an error naming
// run and observation when a deviation, or the measured value rebuilt from
// it for the tables, is beyond the single-precision range.
Status ReadMeasurementRun(ItemCursor& file, int run, bool trace, ConsoleSession& console,
                          OutputStream& log, ObservationTable* table);

// Data phase, trace lines after run 8: the open console line ended,
// " DATA FILE OVER" and its underline, an empty line, a 10-second pause.
void TraceDataFileOver(ConsoleSession& console);

// True when the data contradict the chosen characteristic: any
// characteristic but nominal-the-best (3) with YMIN < YIDEAL < YMAX.
bool DataInconsistent(const ObservationTable& table, int sn_kind);

// The extremes line " YMAX = ... , YMIN = ...  AND  YIDEAL = ..." as it is
// written to the console and to channel 7.
void WriteExtremesLine(const ObservationTable& table, OutputStream& out);

// Consistency check after run 8. Consistent data: the extremes line on the
// console and on `log`, then ok. Inconsistent data: the two warning lines
// and the extremes line on the console, a wait for a key, then a fatal stop
// carrying no lines (nothing is written to `log`).
Status CheckConsistency(const ObservationTable& table, int sn_kind, ConsoleSession& console,
                        OutputStream& log);

// The measured value shown in Tables 4.4 and 4.5 for a stored deviation v:
// |YIDEAL - v| when YIDEAL >= `ymax`, else |YIDEAL + v|, in single precision.
float ShownValue(float yideal, float ymax, float v);

}  // namespace l8
