// The level numbers and level names the tables take from the L8 array.
#include "classic/l8_array.h"

#include "classic/experiment_design.h"

namespace l8 {

static_assert(LevelRuns(1, 2) == std::array<int, 4>{5, 6, 7, 8});
static_assert(LevelRuns(7, 1) == std::array<int, 4>{1, 4, 6, 7});

void BuildCodedArray(const ExperimentDesign& design, L8Array* array) {
  for (int r = 1; r <= kRuns; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      array->LEVNUM[r][c] = L8Coded(r, c) == -1.0f ? 1.0f : 2.0f;
    }
  }
  for (int c = 1; c <= kColumns; ++c) {
    for (int k = 1; k <= 3; ++k) array->LOGLEVNAME[c][k] = design.LEVNAME[c][k];
  }
}

}  // namespace l8
