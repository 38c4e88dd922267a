// The catalogue for people: the line of each array, and one array's rows
// and interaction lines.
#include "cli/catalogue_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "doe/catalogue.h"

namespace l8 {
namespace {

std::vector<std::string> CatalogueTextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

CatalogueEntry TextEntryOf(const char* name) {
  const OrthogonalArray* array = FindArray(name);
  EXPECT_NE(array, nullptr) << name;
  return {array, FreeDof(*array), InteractionTable(*array)};
}

TEST(CatalogueTextTest, ALinePerArray) {
  std::vector<CatalogueEntry> entries;
  for (const OrthogonalArray& array : Catalogue()) entries.push_back(TextEntryOf(array.name.c_str()));
  const std::string text = CatalogueText(entries);
  std::vector<std::string> names;
  for (const std::string& line : CatalogueTextLines(text)) {
    if (line.rfind("  L", 0) == 0) names.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"L4", "L8", "L9", "L12", "L16", "L16b", "L18", "L27",
                                             "L32", "L36"}));
  for (const char* line : {"  L4        4  3 x 2 levels                      0\n",
                           "  L18      18  1 x 2, 7 x 3 levels               2\n",
                           "  L36      36  11 x 2, 12 x 3 levels             0\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  }
}

TEST(CatalogueTextTest, OneArrayShowsItsRowsAndInteractions) {
  const std::string text = ArrayText(TextEntryOf("L8"));
  const std::vector<std::string> lines = CatalogueTextLines(text);
  EXPECT_EQ(lines.front(), "L8: 8 runs, 7 columns (7 x 2 levels), 0 free degrees of freedom");
  const auto rows_at = std::find(lines.begin(), lines.end(), "  run  1  2  3  4  5  6  7");
  ASSERT_NE(rows_at, lines.end()) << text;
  EXPECT_EQ(*(rows_at + 1), "    1  1  1  1  1  1  1  1");
  EXPECT_EQ(*(rows_at + 8), "    8  2  2  1  2  1  1  2");
  const auto pairs_at = std::find(lines.begin(), lines.end(), "  columns  carried by  interaction");
  ASSERT_NE(pairs_at, lines.end()) << text;
  ASSERT_EQ(lines.end() - pairs_at, 1 + 21);
  EXPECT_EQ(*(pairs_at + 1), "   1 x 2   3           clean");
  EXPECT_EQ(lines.back(), "   6 x 7   1           clean");
  const struct {
    const char* array;
    const char* line;
  } kPairLines[] = {
      {"L9", "\n   1 x 2   3,4         clean\n"},
      {"L12", "\n   1 x 2   none        not clean\n"},
      {"L32", "\n  30 x 31  1           clean\n"},
      {"L18", "\n   1 x 2   none        clean\n"},
  };
  for (const auto& pair : kPairLines) {
    const std::string shown = ArrayText(TextEntryOf(pair.array));
    EXPECT_NE(shown.find(pair.line), std::string::npos) << pair.array << "\n" << shown;
  }
}

}  // namespace
}  // namespace l8
