// The run log's lines of the measurement file (channel 7): the echo of
// every observation as read, and the extremes line that also goes to the
// console.
#pragma once

#include "classic/observation_table.h"
#include "classic/output_stream.h"

namespace l8 {

// One line per value in row r of YMEASURED, in order:
// " ", QCNAME, "(", r, ",", k, ")=", the value (numbers with their blanks).
void WriteObservationLines(const ObservationTable& table, int run, OutputStream& log);

// " YMAX = ", YMAX, " , YMIN = ", YMIN, "  AND  YIDEAL = ", YIDEAL.
void WriteExtremesLine(const ObservationTable& table, OutputStream& out);

}  // namespace l8
