// Tables 4.4 (measured data at the test points, channel 4) and 4.5 (data
// summary by experiments, channel 5), and the S/N line of each run on the
// run log (channel 7). Each table is written in pieces: the header before
// the measurement file is read, one row per run, the closing lines.
#pragma once

#include "classic/anova_result.h"
#include "classic/experiment_design.h"
#include "classic/l8_array.h"
#include "classic/observation_table.h"
#include "classic/output_stream.h"

namespace l8 {

// Six lines: a blank line, the title naming QCNAME twice, the framed
// column heads of observations 1 to 8.
void WriteTable44Header(const ObservationTable& table, OutputStream& out);
// Row of run r: the run number, then the OBSCELL of every stored value
// rebuilt into a measured value with YMAX as it stands when the row is
// written, eight cells to a line (columns 11, 20, ..., 74; a ninth value
// starts a new line at column 11), the closing bar at column 83.
void WriteTable44Row(const ObservationTable& table, int run, OutputStream& out);
void WriteTable44Closing(OutputStream& out);

// Nine lines: a blank line, the title, the framed heads with QCNAME, the
// symbols of columns 1 to 7 and QCUNITS.
void WriteTable45Header(const ExperimentDesign& design, const ObservationTable& table,
                        OutputStream& out);
// Row of run r: the run number, the levels of columns 1 to 7, the mean
// rebuilt into the measured units (with the final YMAX) and SN.
void WriteTable45Row(const L8Array& array, const ObservationTable& table,
                     const AnovaResult& anova, int run, OutputStream& out);
void WriteTable45Closing(OutputStream& out);

// The run log line of run r's S/N ratio: " SN", QCNAME, "(", r, ")=" and
// the RESULTCELL of SN(r).
void WriteSnLogLine(const ObservationTable& table, const AnovaResult& anova, int run,
                    OutputStream& out);

}  // namespace l8
