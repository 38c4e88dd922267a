// The lines of the observations: the one odd line of a layout of one run a
// line is found, and no other layout names a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/value_lines.h"

namespace l8 {
namespace {

TEST(ValueLinesTest, FindsTheOneOddLineOfEightRunLines) {
  struct Case {
    const char* what;
    std::vector<long long> per_line;  // values on lines 4, 5, ...
    std::string odd;                  // empty: no line named
  } cases[] = {
      {"every line full", {3, 3, 3, 3, 3, 3, 3, 3}, ""},
      {"one too many", {4, 3, 3, 3, 3, 3, 3, 3}, "line 4 holds 4 values, but experiment 1 takes 3"},
      {"one too few", {3, 3, 3, 3, 3, 2, 3, 3}, "line 9 holds 2 values, but experiment 6 takes 3"},
      {"one value on the last line", {3, 3, 3, 3, 3, 3, 3, 1},
       "line 11 holds 1 value, but experiment 8 takes 3"},
      {"two odd lines", {4, 2, 3, 3, 3, 3, 3, 3}, ""},
      {"a run line missing", {3, 3, 3, 3, 3, 3, 3}, ""},
      {"a ninth line", {3, 3, 3, 3, 3, 3, 3, 3, 1}, ""},
      {"one value a line", std::vector<long long>(24, 1), ""},
  };
  for (const Case& c : cases) {
    ValueLines lines;
    std::size_t line = 4;
    for (long long values : c.per_line) {
      for (long long v = 0; v < values; ++v) lines.Add(line);
      ++line;
    }
    const std::optional<OddLine> odd = lines.FindOddLine(3);
    EXPECT_EQ(odd ? DescribeOddLine(*odd) : "", c.odd) << c.what;
  }
}

}  // namespace
}  // namespace l8
