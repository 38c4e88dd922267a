// The built-in L8 array and its coded form.
#include "design/l8_array.h"

#include "design/experiment_design.h"
#include "base/input_items.h"

namespace l8 {
namespace {

// One text row per run, read as numbers like any other input.
constexpr const char* kBuiltInRows[kRuns] = {
    "1, 1, 1, 1, 1, 1, 1", "1, 1, 1, 2, 2, 2, 2", "1, 2, 2, 1, 1, 2, 2",
    "1, 2, 2, 2, 2, 1, 1", "2, 1, 2, 1, 2, 1, 2", "2, 1, 2, 2, 1, 2, 1",
    "2, 2, 1, 1, 2, 2, 1", "2, 2, 1, 2, 1, 1, 2"};

}  // namespace

void LoadArray(L8Array* array) {
  std::string rows;
  for (const char* row : kBuiltInRows) rows += std::string(row) + "\r\n";
  ItemCursor cursor(rows);
  for (int r = 1; r <= kRuns; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      float level = 0;
      // The built-in rows hold exactly 56 numbers, so no read can fail.
      (void)cursor.NextSingle(&level);
      array->L8LEV[r][c] = level;
    }
  }
}

void BuildCodedArray(const ExperimentDesign& design, L8Array* array) {
  for (int r = 1; r <= kRuns; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      array->L8CODE[r][c] = array->L8LEV[r][c] == 1.0f ? -1.0f : 0.0f;
    }
  }
  for (int c = 1; c <= kColumns; ++c) {
    for (int k = 1; k <= 3; ++k) array->LOGLEVNAME[c][k] = design.LEVNAME[c][k];
  }
}

}  // namespace l8
