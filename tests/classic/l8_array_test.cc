// The forms the classic analysis derives from the L8 array.
#include "classic/l8_array.h"

#include <gtest/gtest.h>

#include "classic/experiment_design.h"

namespace l8 {
namespace {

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
