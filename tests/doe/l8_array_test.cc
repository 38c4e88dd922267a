// The built-in L8 array and the forms derived from it.
#include "doe/l8_array.h"

#include <gtest/gtest.h>

#include "doe/experiment_design.h"
#include "doe/orthogonal_array.h"

namespace l8 {
namespace {

TEST(L8ArrayTest, TheTableIsOrthogonal) {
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

TEST(L8ArrayTest, TheOrthogonalArrayIsTheSameTable) {
  const OrthogonalArray& array = L8OrthogonalArray();
  EXPECT_EQ(array.name, "L8");
  ASSERT_EQ(array.Runs(), 8);
  ASSERT_EQ(array.Columns(), 7);
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(array.levels[c - 1], 2);
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(array.Level(r, c), L8Level(r, c)) << r << "," << c;
  }
}

TEST(L8ArrayTest, DerivedForms) {
  // The runs at each level, as the level averages take them.
  const std::array<int, 4> level_runs[8][3] = {
      {},
      {{}, {1, 2, 3, 4}, {5, 6, 7, 8}},
      {{}, {1, 2, 5, 6}, {3, 4, 7, 8}},
      {{}, {1, 2, 7, 8}, {3, 4, 5, 6}},
      {{}, {1, 3, 5, 7}, {2, 4, 6, 8}},
      {{}, {1, 3, 6, 8}, {2, 4, 5, 7}},
      {{}, {1, 4, 5, 8}, {2, 3, 6, 7}},
      {{}, {1, 4, 6, 7}, {2, 3, 5, 8}},
  };
  for (int c = 1; c <= 7; ++c) {
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(LevelRuns(c, j), level_runs[c][j]) << c << "," << j;
  }
  EXPECT_EQ(L8Coded(1, 1), -1.0f);
  EXPECT_EQ(L8Coded(8, 1), 0.0f);

  ExperimentDesign design;
  design.LEVNAME[3][2] = "8MIN  ";
  L8Array array;
  BuildCodedArray(design, &array);
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 7; ++c) {
      EXPECT_EQ(array.LEVNUM[r][c], static_cast<float>(L8Level(r, c))) << r << "," << c;
    }
  }
  EXPECT_EQ(array.LOGLEVNAME[3][2], "8MIN  ");
}

}  // namespace
}  // namespace l8
