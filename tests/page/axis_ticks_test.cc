// Round tick values for the plot's dB axis.
#include "page/axis_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace l8 {
namespace {

// One joined string lets a single comparison check the number of labels, their order and their
// decimals, trailing zeros included.
std::string Joined(const std::vector<std::string>& labels) {
  std::string out;
  for (const std::string& l : labels) out += (out.empty() ? "" : " ") + l;
  return out;
}

TEST(AxisTicksTest, StepsOfOneTwoTwoAndAHalfOrFive) {
  struct Case {
    double low, high;
    // A wish, not a count: 0.12 to 0.93 with target 4 spans 0.81, and 0.81 / 4 = 0.2025 goes up to
    // the step 0.25, which gives five labels.
    int target;
    const char* labels;
  } cases[] = {
      {-6.145, -1.753, 5, "-7 -6 -5 -4 -3 -2 -1"},
      {-1.753, -6.145, 5, "-7 -6 -5 -4 -3 -2 -1"},  // either order
      {0.12, 0.93, 4, "0.00 0.25 0.50 0.75 1.00"},
      {10, 47, 4, "10 20 30 40 50"},
      {-21.3, 3.2, 5, "-25 -20 -15 -10 -5 0 5"},
      {0.0011, 0.0019, 4, "0.0010 0.0012 0.0014 0.0016 0.0018 0.0020"},
      {5, 5, 4, "4.0 4.5 5.0 5.5 6.0"},  // one value: widened by one unit
      {2, 4, 5, "2.0 2.5 3.0 3.5 4.0"},  // ends already on ticks
  };
  for (const Case& c : cases) {
    AxisTicks t = RoundTicks(c.low, c.high, c.target);
    EXPECT_EQ(Joined(t.Labels()), c.labels) << c.low << " to " << c.high;
    // The ticks must enclose the data; min and max are needed because one row passes its ends
    // reversed.
    EXPECT_LE(t.low, std::min(c.low, c.high));
    EXPECT_GE(t.high, std::max(c.low, c.high));
  }
}

TEST(AxisTicksTest, ValuesThatAreNotFiniteGiveZeroToOne) {
  // One NaN end is enough to discard the finite 3 as well.
  AxisTicks t = RoundTicks(NAN, 3, 5);
  EXPECT_EQ(t.low, 0);
  EXPECT_EQ(t.high, 1);
}

}  // namespace
}  // namespace l8
