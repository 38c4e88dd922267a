// The shortest decimal text of a double reads back to the same double and
// has no digit more than it needs.
#include "base/shortest_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace l8 {
namespace {

TEST(ShortestDecimalTest, ShortestTextThatReadsBackExactly) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {100.0, "100"},  // an integer without a point
      {-2.5, "-2.5"},
      {1.0 / 3.0, "0.3333333333333333"},
      {static_cast<double>(0.1f), "0.10000000149011612"},  // the double of a single, not 0.1
      {1e21, "1e+21"},
      {123456789012.0, "123456789012"},
      {5e-324, "5e-324"},  // the smallest subnormal
      {-2.2250738585072014e-308, "-2.2250738585072014e-308"},  // the longest form
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {0.0, "0"},
      {-0.0, "-0"},
  };
  for (const Case& c : cases) {
    const std::string text = ShortestDecimal(c.value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text;
  }
}

TEST(ShortestDecimalTest, ValuesThatAreNotFiniteGiveAWord) {
  EXPECT_EQ(ShortestDecimal(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(ShortestDecimal(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(ShortestDecimal(std::nan("")), "nan");
}

}  // namespace
}  // namespace l8
