// Tables 4.1 (factors and their levels, channel 1) and 4.2 (the L8 array
// and factor assignment, channel 2).
#pragma once

#include "classic/experiment_design.h"
#include "classic/l8_array.h"
#include "classic/output_stream.h"

namespace l8 {

void WriteTable41(const ExperimentDesign& design, OutputStream& out);
void WriteTable42Header(const ExperimentDesign& design, OutputStream& out);
// Row of run r (1 to 8).
void WriteTable42Row(const L8Array& array, int run, OutputStream& out);
void WriteTable42Closing(OutputStream& out);

}  // namespace l8
