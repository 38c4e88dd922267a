// The catalogue of orthogonal arrays: the shape of each array, its balance
// and strength two, a few rows against the printed library, the lookup by
// name and the free degrees of freedom.
#include "doe/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "doe/l8_rows.h"

namespace l8 {
namespace {

struct CatalogueShape {
  const char* name;
  int runs;
  // Consecutive groups of columns: {how many columns, their level count}.
  std::vector<std::pair<int, int>> column_groups;
  int free_dof;
};

const CatalogueShape kCatalogueShapes[] = {
    {"L4", 4, {{3, 2}}, 0},
    {"L8", 8, {{7, 2}}, 0},
    {"L9", 9, {{4, 3}}, 0},
    {"L12", 12, {{11, 2}}, 0},
    {"L16", 16, {{15, 2}}, 0},
    {"L16b", 16, {{5, 4}}, 0},
    {"L18", 18, {{1, 2}, {7, 3}}, 2},
    {"L27", 27, {{13, 3}}, 0},
    {"L32", 32, {{31, 2}}, 0},
    {"L36", 36, {{11, 2}, {12, 3}}, 0},
};

TEST(CatalogueTest, ArraysInOrderWithTheirShapes) {
  const std::vector<OrthogonalArray>& arrays = Catalogue();
  ASSERT_EQ(arrays.size(), std::size(kCatalogueShapes));
  for (std::size_t a = 0; a < arrays.size(); ++a) {
    const CatalogueShape& shape = kCatalogueShapes[a];
    const OrthogonalArray& array = arrays[a];
    EXPECT_EQ(array.name, shape.name);
    EXPECT_EQ(array.Runs(), shape.runs) << shape.name;
    std::vector<int> levels;
    for (auto [count, level] : shape.column_groups) levels.insert(levels.end(), count, level);
    EXPECT_EQ(array.levels, levels) << shape.name;
    for (const std::vector<int>& row : array.rows) {
      EXPECT_EQ(row.size(), levels.size()) << shape.name;
    }
    EXPECT_EQ(FreeDof(array), shape.free_dof) << shape.name;
  }
}

// Every column shows each of its levels equally often, and every pair of
// columns each pair of levels equally often (strength two).
TEST(CatalogueTest, EveryArrayIsBalancedAndOfStrengthTwo) {
  for (const OrthogonalArray& array : Catalogue()) {
    const int n = array.Runs();
    for (int a = 1; a <= array.Columns(); ++a) {
      const int sa = array.levels[a - 1];
      std::map<int, int> counts;
      for (int r = 1; r <= n; ++r) ++counts[array.Level(r, a)];
      ASSERT_EQ(static_cast<int>(counts.size()), sa) << array.name << " column " << a;
      for (auto [level, count] : counts) {
        EXPECT_EQ(count * sa, n) << array.name << " column " << a << " level " << level;
      }
      for (int b = a + 1; b <= array.Columns(); ++b) {
        const int sb = array.levels[b - 1];
        std::map<std::pair<int, int>, int> pairs;
        for (int r = 1; r <= n; ++r) ++pairs[{array.Level(r, a), array.Level(r, b)}];
        ASSERT_EQ(static_cast<int>(pairs.size()), sa * sb) << array.name << " " << a << "," << b;
        for (const auto& [levels, count] : pairs) {
          EXPECT_EQ(count * sa * sb, n) << array.name << " " << a << "," << b;
        }
      }
    }
  }
}

// A few runs as the library prints them; the L18's six-level first column
// split into columns 1 and 2.
TEST(CatalogueTest, RowsAsPrinted) {
  const struct {
    const char* name;
    int run;
    std::vector<int> levels;
  } kPrintedRows[] = {
      {"L4", 3, {2, 1, 2}},
      {"L9", 9, {3, 3, 2, 1}},
      {"L12", 12, {2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 1}},
      {"L16", 16, {2, 2, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 2, 2, 1}},
      {"L16b", 8, {2, 4, 3, 2, 1}},
      {"L18", 1, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"L18", 6, {1, 2, 3, 3, 1, 1, 2, 2}},   // printed 2 3 3 1 1 2 2
      {"L18", 10, {2, 1, 1, 3, 3, 2, 2, 1}},  // printed 4 1 3 3 2 2 1
      {"L18", 18, {2, 3, 3, 2, 1, 2, 3, 1}},  // printed 6 3 2 1 2 3 1
      {"L27", 27, {3, 3, 2, 1, 3, 2, 1, 2, 1, 3, 1, 3, 2}},
      {"L32", 32, {2, 2, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 2, 2, 1, 2,
                   1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2, 1, 1, 2}},
      {"L36", 36, {2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 1, 3, 2, 3, 1, 2, 1, 2, 3, 1, 1, 2, 3}},
  };
  for (const auto& printed : kPrintedRows) {
    const OrthogonalArray* array = FindArray(printed.name);
    ASSERT_NE(array, nullptr) << printed.name;
    EXPECT_EQ(array->rows[printed.run - 1], printed.levels) << printed.name << " run " << printed.run;
  }
}

TEST(CatalogueTest, TheL8IsTheClassicTable) {
  const OrthogonalArray* l8 = FindArray("L8");
  ASSERT_NE(l8, nullptr);
  for (int r = 1; r <= kRuns; ++r) {
    for (int c = 1; c <= kColumns; ++c) EXPECT_EQ(l8->Level(r, c), L8Level(r, c));
  }
}

TEST(CatalogueTest, FindArrayInAnyCase) {
  const struct {
    const char* asked;
    const char* found;  // nullptr: none
  } kCatalogueLookups[] = {
      {"L4", "L4"},    {"l4", "L4"},    {"L16b", "L16b"}, {"L16B", "L16b"}, {"l16b", "L16b"},
      {"l36", "L36"},  {"L16", "L16"},  {"L5", nullptr},  {"", nullptr},    {"L1", nullptr},
      {"L16bb", nullptr}, {" L8", nullptr}, {"L8 ", nullptr}, {"L", nullptr},
  };
  for (const auto& lookup : kCatalogueLookups) {
    const OrthogonalArray* array = FindArray(lookup.asked);
    if (lookup.found == nullptr) {
      EXPECT_EQ(array, nullptr) << "'" << lookup.asked << "'";
    } else {
      ASSERT_NE(array, nullptr) << "'" << lookup.asked << "'";
      EXPECT_EQ(array->name, lookup.found) << "'" << lookup.asked << "'";
    }
  }
  EXPECT_EQ(FindArray("l12"), &Catalogue()[3]);
}

TEST(CatalogueTest, FreeDofOfASmallerSet) {
  OrthogonalArray columns = *FindArray("L9");
  columns.levels.pop_back();  // three columns of an L9 leave two degrees
  for (auto& row : columns.rows) row.pop_back();
  EXPECT_EQ(FreeDof(columns), 2);
}

}  // namespace
}  // namespace l8
