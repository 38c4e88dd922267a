// Table 4.3, the experimenter's log (channel 3): one row per run, or per run
// and noise condition when noise factors are declared.
#pragma once

#include "classic/experiment_design.h"
#include "classic/l8_array.h"
#include "classic/output_stream.h"

namespace l8 {

void WriteLogHeader(const ExperimentDesign& design, OutputStream& out);
// The row or rows of run r (1 to 8), with the frame or spacer after runs 4 and 8.
void WriteLogRows(const ExperimentDesign& design, const L8Array& array, int run,
                  OutputStream& out);
void WriteLogClosing(const ExperimentDesign& design, OutputStream& out);

}  // namespace l8
