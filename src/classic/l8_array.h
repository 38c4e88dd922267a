// The forms the classic analysis derives from the L8 array (its rows are
// doe/l8_rows.h) and the design constants of that analysis.
#pragma once

#include <array>
#include <string>

#include "doe/l8_rows.h"

namespace l8 {

struct ExperimentDesign;

// The coded (truth-value) form of an entry: -1 for level 1, 0 for level 2.
constexpr float L8Coded(int run, int column) {
  return L8Level(run, column) == 1 ? -1.0f : 0.0f;
}

// The four runs at level j (1 or 2) of column c (1 to 7), in run order.
constexpr std::array<int, 4> LevelRuns(int column, int level) {
  std::array<int, 4> runs{};
  int n = 0;
  for (int r = 1; r <= kRuns; ++r) {
    if (L8Level(r, column) == level) runs[n++] = r;
  }
  return runs;
}

// Design constants of the analysis.
inline constexpr float NRUNS = 8.0f;     // runs of the experiment
inline constexpr float LEVRUNS = 4.0f;   // runs at each level of a column
inline constexpr float DOFFACT = 1.0f;   // degrees of freedom of a column
inline constexpr float CONFRUNS = 4.0f;  // confirmation runs of a prediction

// What the tables print of the array for one design.
struct L8Array {
  // Level number 1 or 2 per run 1 to 8 and column 1 to 7, derived from the
  // coded form (1 where it is -1, else 2), as the tables print it; row and
  // column 0 unused.
  float LEVNUM[kRuns + 1][kColumns + 1] = {};
  // Copy of the level names 1 to 3 of columns 1 to 7, taken for the
  // experimenter's log.
  std::array<std::array<std::string, 4>, kColumns + 1> LOGLEVNAME;
};

// Fills the level numbers and the log's copy of the level names.
void BuildCodedArray(const ExperimentDesign& design, L8Array* array);

}  // namespace l8
