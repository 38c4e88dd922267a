// Fixed-decimal text: rounding half away from zero from the shortest text.
#include "base/fixed_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace l8 {
namespace {

TEST(FixedDecimalsTest, RoundsTheShortestDecimalHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {-3.9577472, 3, "-3.958"},
      {-0.77728176, 3, "-0.777"},
      // 2.0625 and 1.0005 are halves in decimal; the binary value of 1.0005
      // lies below the half, so binary rounding would give 1.000.
      {2.0625, 3, "2.063"},
      {1.0005, 3, "1.001"},
      {-1.0005, 3, "-1.001"},
      {0.1235, 3, "0.124"},
      {9.9996, 3, "10.000"},
      {-99.9995, 3, "-100.000"},
      {12, 3, "12.000"},
      {1.57, 0, "2"},
      {0.5, 0, "1"},
      {-0.0004, 3, "0.000"},  // no sign on a shown zero
      {-0.0, 2, "0.00"},
      {1e-7, 3, "0.000"},
      {123456789012.0, 1, "123456789012.0"},
      {0.035368744912045814, 4, "0.0354"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedDecimals(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
  }
  EXPECT_EQ(FixedDecimals(std::numeric_limits<double>::quiet_NaN(), 3), "");
  EXPECT_EQ(FixedDecimals(INFINITY, 3), "");
}

TEST(FixedDecimalsTest, ShortestDecimalsCountsTheDigitsAfterThePoint) {
  EXPECT_EQ(ShortestDecimals(1.57), 2);
  EXPECT_EQ(ShortestDecimals(200), 0);
  EXPECT_EQ(ShortestDecimals(201.9), 1);
  EXPECT_EQ(ShortestDecimals(1e-7), 7);
  EXPECT_EQ(ShortestDecimals(NAN), 0);
}

}  // namespace
}  // namespace l8
