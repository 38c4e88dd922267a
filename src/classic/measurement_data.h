// The data phase of the measurement-file reader: the counts and the ideal
// value, then the observations run by run (after the report headers are
// written). The reader has no console: it fills the table and returns the
// console lines and fatal stops; the run shows them, writes the run log and
// checks the consistency of the data.
#pragma once

#include "base/status.h"
#include "classic/input_items.h"
#include "classic/observation_table.h"
#include "classic/shown_line.h"
#include "classic/value_lines.h"

namespace l8 {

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
//
// With `lines` (the same record for all eight runs, then for
// CheckNoValuesLeft), the line of each value is noted; when the file ends
// early and the values lie one run a line but for one line, the error names
// that line instead:
//   "R.DAT line 4 holds 2 values, but experiment 1 takes 3"
Status ReadMeasurementRun(ItemCursor& file, int run, ObservationTable* table,
                          ValueLines* lines = nullptr);

// After observation NOBS of run 8: reads the rest of the file. Empty items
// and texts are passed over; each further item that reads wholly as a
// number is a value left over, and any such value is a fatal stop:
//   "  2 VALUES ARE LEFT AFTER OBSERVATION 3 OF EXPERIMENT 8"
//   "  LINE 4 HOLDS 4 VALUES, BUT EXPERIMENT 1 TAKES 3"  (when `lines`, as
//                    filled by the eight runs, finds the one odd line)
//   "  PLEASE CORRECT IT IN THE .DAT INPUT FILE"
// with the reason "R.DAT line 4 holds 4 values, but experiment 1 takes 3",
// or without an odd line "R.DAT: 2 values are left after observation 3 of
// experiment 8".
Status CheckNoValuesLeft(ItemCursor& file, const ObservationTable& table,
                         ValueLines* lines = nullptr);

}  // namespace l8
