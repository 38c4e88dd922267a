// L8Array: the standard L8 orthogonal array (eight runs, seven two-level
// columns), built into the program, and the design constants taken from it.
#pragma once

#include <array>
#include <string>

namespace l8 {

struct ExperimentDesign;

inline constexpr int kRuns = 8;
inline constexpr int kColumns = 7;

// Design constants of the analysis.
inline constexpr float NRUNS = 8.0f;     // runs of the experiment
inline constexpr float LEVRUNS = 4.0f;   // runs at each level of a column
inline constexpr float DOFFACT = 1.0f;   // degrees of freedom of a column
inline constexpr float CONFRUNS = 4.0f;  // confirmation runs of a prediction

struct L8Array {
  // Levels 1 and 2 by run 1 to 8 and column 1 to 7; every other entry 0.
  float L8LEV[10][10] = {};
  // Truth-value form: -1 where L8LEV is 1, 0 where it is 2 (runs 1 to 8,
  // columns 1 to 7).
  float L8CODE[9][8] = {};
  // Level number 1 or 2 per run and column, derived from L8CODE for the
  // tables.
  float LEVNUM[9][8] = {};
  // Copy of the level names 1 to 3 of columns 1 to 7, taken for the
  // experimenter's log when the coded array is built.
  std::array<std::array<std::string, 4>, 8> LOGLEVNAME;
};

// Fills L8LEV from the built-in rows.
void LoadArray(L8Array* array);
// Fills L8CODE and the log's copy of the level names.
void BuildCodedArray(const ExperimentDesign& design, L8Array* array);
// Level(r, c) of the array, r = 1 to 8, c = 1 to 7.
inline int Level(const L8Array& array, int run, int column) {
  return static_cast<int>(array.L8LEV[run][column]);
}

}  // namespace l8
