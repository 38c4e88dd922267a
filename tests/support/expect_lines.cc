// Visible, ExpectLines and Row.
#include "support/expect_lines.h"

#include <gtest/gtest.h>

namespace l8 {

std::string Visible(const std::string& line) {
  std::string out = line;
  for (char& c : out) {
    if (c == ' ') c = '~';
  }
  return out;
}

void ExpectLines(const std::vector<std::string>& actual,
                 const std::vector<std::string>& expected, const std::string& what) {
  EXPECT_EQ(actual.size(), expected.size()) << what << ": line count";
  // Only the common length is compared here; of the two loops below, at most one then runs, for
  // whichever list is longer.
  for (std::size_t k = 0; k < actual.size() && k < expected.size(); ++k) {
    EXPECT_EQ(Visible(actual[k]), Visible(expected[k])) << what << ", line " << k + 1;
  }
  for (std::size_t k = expected.size(); k < actual.size(); ++k) {
    ADD_FAILURE() << what << ": extra line " << k + 1 << ": " << Visible(actual[k]);
  }
  for (std::size_t k = actual.size(); k < expected.size(); ++k) {
    ADD_FAILURE() << what << ": missing line " << k + 1 << ": " << Visible(expected[k]);
  }
}

std::string Row(const std::vector<std::pair<int, std::string>>& items) {
  std::string line;
  for (const auto& [column, text] : items) {
    // Columns count from 1, so a text at column 5 allows at most 4 characters before it.
    EXPECT_LE(line.size(), static_cast<std::size_t>(column - 1))
        << "text " << text << " overlaps at column " << column;
    // Pads up to the column: "ab" at 1 and "c" at 5 give "ab  c". After a failed check above, this
    // cuts the earlier text short instead.
    line.resize(column - 1, ' ');
    line += text;
  }
  return line;
}

}  // namespace l8
