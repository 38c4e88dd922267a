// Tables 4.1 (factors and their levels, channel 1) and 4.2 (the L8 array
// and factor assignment, channel 2), and the level numbers LEVNUM that the
// tables share.
#pragma once

#include "design/experiment_design.h"
#include "design/l8_array.h"
#include "base/output_stream.h"

namespace l8 {

// Fills LEVNUM from L8CODE: 1 where the coded entry is -1, 2 where it is 0.
void DeriveLevels(L8Array* array);

void WriteTable41(const ExperimentDesign& design, OutputStream& out);
void WriteTable42Header(const ExperimentDesign& design, OutputStream& out);
// Row of run r (1 to 8).
void WriteTable42Row(const L8Array& array, int run, OutputStream& out);
void WriteTable42Closing(OutputStream& out);

}  // namespace l8
