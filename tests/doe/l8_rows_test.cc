// The built-in L8 array and the catalogue's array built from it.
#include "doe/l8_rows.h"

#include <gtest/gtest.h>

#include "doe/orthogonal_array.h"

namespace l8 {
namespace {

TEST(L8RowsTest, TheTableIsOrthogonal) {
  const int run8[] = {2, 2, 1, 2, 1, 1, 2};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(L8Level(8, c), run8[c - 1]) << "column " << c;
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(L8Level(r, 4), r % 2 == 1 ? 1 : 2) << "run " << r;
  // Every column has four runs at each level; every pair of columns shows
  // each level combination in exactly two runs.
  for (int a = 1; a <= 7; ++a) {
    for (int b = a + 1; b <= 7; ++b) {
      int combos[3][3] = {};
      for (int r = 1; r <= 8; ++r) ++combos[L8Level(r, a)][L8Level(r, b)];
      for (int x = 1; x <= 2; ++x) {
        for (int y = 1; y <= 2; ++y) EXPECT_EQ(combos[x][y], 2) << a << "," << b;
      }
    }
  }
}

TEST(L8RowsTest, TheOrthogonalArrayIsTheSameTable) {
  const OrthogonalArray& array = L8OrthogonalArray();
  EXPECT_EQ(array.name, "L8");
  ASSERT_EQ(array.Runs(), 8);
  ASSERT_EQ(array.Columns(), 7);
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(array.levels[c - 1], 2);
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(array.Level(r, c), L8Level(r, c)) << r << "," << c;
  }
}

}  // namespace
}  // namespace l8
