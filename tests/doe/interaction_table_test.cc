// The interaction tables derived from the catalogue's rows.
#include "doe/interaction_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "doe/catalogue.h"

namespace l8 {
namespace {

// A helper that returns a value cannot use ASSERT_NE, so an unknown name is recorded as a failure
// and yields an empty table instead of a null dereference.
std::vector<ColumnInteraction> TableOf(const char* name) {
  const OrthogonalArray* array = FindArray(name);
  EXPECT_NE(array, nullptr) << name;
  return array == nullptr ? std::vector<ColumnInteraction>{} : InteractionTable(*array);
}

TEST(InteractionTableTest, KnownPairs) {
  const struct {
    const char* array;
    int first;
    int second;
    // Compared whole, so order counts. In L9 a pair of three-level columns has 2 x 2 = 4 degrees
    // of freedom and a column holds 2, hence two carriers.
    std::vector<int> carried_by;
    // Checked apart from the list, since an empty list occurs with both values: true for L18 1x2,
    // false for L18 2x3.
    bool clean;
  } kKnownInteractions[] = {
      {"L4", 1, 2, {3}, true},
      {"L8", 1, 2, {3}, true},
      {"L8", 3, 5, {6}, true},
      {"L9", 1, 2, {3, 4}, true},
      {"L9", 3, 4, {1, 2}, true},
      {"L12", 1, 2, {}, false},
      {"L12", 10, 11, {}, false},
      {"L16b", 1, 2, {3, 4, 5}, true},
      {"L18", 1, 2, {}, true},
      {"L18", 2, 3, {}, false},
      {"L18", 1, 8, {}, false},
      {"L27", 1, 2, {3, 4}, true},
      {"L27", 1, 5, {6, 7}, true},
      {"L36", 1, 2, {}, false},
  };
  for (const auto& known : kKnownInteractions) {
    const std::vector<ColumnInteraction> table = TableOf(known.array);
    // The reference points into `table`, which therefore has to be a named local that outlives it.
    const ColumnInteraction& entry = Interaction(table, known.first, known.second);
    EXPECT_EQ(entry.carried_by, known.carried_by)
        << known.array << " " << known.first << "x" << known.second;
    EXPECT_EQ(entry.clean, known.clean) << known.array << " " << known.first << "x" << known.second;
  }
}

// In the two-level arrays built from a full factorial, the interaction of
// columns i and j is the column numbered i XOR j, and nothing else.
TEST(InteractionTableTest, TwoLevelSeriesCarryTheXorColumn) {
  for (const char* name : {"L4", "L8", "L16", "L32"}) {
    for (const ColumnInteraction& entry : TableOf(name)) {
      // For columns 3 and 5, binary 011 XOR 101 gives 110, column 6.
      EXPECT_EQ(entry.carried_by, std::vector<int>{entry.first ^ entry.second})
          << name << " " << entry.first << "x" << entry.second;
      EXPECT_TRUE(entry.clean) << name << " " << entry.first << "x" << entry.second;
    }
  }
}

TEST(InteractionTableTest, EveryPairOnceInOrder) {
  for (const OrthogonalArray& array : Catalogue()) {
    const std::vector<ColumnInteraction> table = InteractionTable(array);
    const int n = array.Columns();
    // Fatal, because the loops below index the table unchecked; seven columns give 7 * 6 / 2 = 21
    // entries.
    ASSERT_EQ(static_cast<int>(table.size()), n * (n - 1) / 2) << array.name;
    std::size_t at = 0;
    for (int i = 1; i <= n; ++i) {
      // `at` runs on across rows: with seven columns, 1x7 is entry 5 and 2x3 entry 6.
      for (int j = i + 1; j <= n; ++j, ++at) {
        EXPECT_EQ(table[at].first, i) << array.name;
        EXPECT_EQ(table[at].second, j) << array.name;
      }
    }
  }
}

TEST(InteractionTableTest, LookupInEitherOrderAndOutsideTheTable) {
  const std::vector<ColumnInteraction> table = TableOf("L8");
  // Comparing addresses shows that both orders reach one stored entry, not equal copies.
  EXPECT_EQ(&Interaction(table, 2, 4), &Interaction(table, 4, 2));
  EXPECT_EQ(Interaction(table, 6, 4).carried_by, std::vector<int>{2});
  // L8 has columns 1 to 7: a column with itself, then numbers below and above that range.
  for (auto [i, j] : {std::pair{1, 1}, {0, 2}, {1, 8}, {-1, 3}}) {
    EXPECT_THROW(Interaction(table, i, j), std::out_of_range) << i << "," << j;
  }
}

}  // namespace
}  // namespace l8
