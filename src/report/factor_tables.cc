// Tables 4.1 and 4.2 (to be written).
#include "report/factor_tables.h"

namespace l8 {

// Needs L8CODE filled first. The comparison is exact and any entry other than -1 gives level 2;
// indexes start at 1, so row 0 and column 0 are left alone.
void DeriveLevels(L8Array* array) {
  for (int r = 1; r <= kRuns; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      array->LEVNUM[r][c] = array->L8CODE[r][c] == -1.0f ? 1.0f : 2.0f;
    }
  }
}

void WriteTable41(const ExperimentDesign&, OutputStream&) {}
void WriteTable42Header(const ExperimentDesign&, OutputStream&) {}
void WriteTable42Row(const L8Array&, int, OutputStream&) {}
void WriteTable42Closing(OutputStream&) {}

}  // namespace l8
