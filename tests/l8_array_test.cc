// The built-in L8 array and its coded form.
#include "design/l8_array.h"

#include <gtest/gtest.h>

#include "design/experiment_design.h"

namespace l8 {
namespace {

TEST(L8ArrayTest, BuiltInRowsAndCodedForm) {
  L8Array array;
  LoadArray(&array);
  const int run8[] = {2, 2, 1, 2, 1, 1, 2};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(Level(array, 8, c), run8[c - 1]) << "column " << c;
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(Level(array, r, 4), r % 2 == 1 ? 1 : 2) << "run " << r;
  // Every column has four runs at each level; every pair of columns shows
  // each level combination in exactly two runs.
  for (int a = 1; a <= 7; ++a) {
    for (int b = a + 1; b <= 7; ++b) {
      int combos[3][3] = {};
      for (int r = 1; r <= 8; ++r) ++combos[Level(array, r, a)][Level(array, r, b)];
      for (int x = 1; x <= 2; ++x) {
        for (int y = 1; y <= 2; ++y) EXPECT_EQ(combos[x][y], 2) << a << "," << b;
      }
    }
  }
  EXPECT_EQ(array.L8LEV[0][0], 0.0f);
  EXPECT_EQ(array.L8LEV[9][9], 0.0f);
  ExperimentDesign design;
  design.LEVNAME[3][2] = "8MIN  ";
  BuildCodedArray(design, &array);
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(array.L8CODE[1][c], -1.0f);
  EXPECT_EQ(array.L8CODE[8][1], 0.0f);
  EXPECT_EQ(array.LOGLEVNAME[3][2], "8MIN  ");
}

}  // namespace
}  // namespace l8
