// The column vectors of the regular arrays, fitted to the rows, and the
// running word counts checked against words found from the rows alone.
#include "doe/column_vectors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "doe/catalogue.h"
#include "support/row_words.h"

namespace l8 {
namespace {

TEST(ColumnVectorsTest, TheRegularArraysAndTheirUnitColumns) {
  const struct {
    const char* array;
    std::vector<int> units;  // empty: not regular
  } cases[] = {
      {"L4", {1, 2}},         {"L8", {1, 2, 4}}, {"L16", {1, 2, 4, 8}},
      {"L32", {1, 2, 4, 8, 16}}, {"L9", {1, 2}},    {"L27", {1, 2, 5}},
      {"L12", {}},            {"L16b", {}},      {"L18", {}},
      {"L36", {}},
  };
  for (const auto& c : cases) {
    const OrthogonalArray& array = *FindArray(c.array);
    const std::optional<ColumnVectors> vectors = RegularColumnVectors(array);
    if (c.units.empty()) {
      EXPECT_FALSE(vectors) << c.array;
      continue;
    }
    ASSERT_TRUE(vectors) << c.array;
    EXPECT_EQ(vectors->unit_columns, c.units) << c.array;
    const int p = vectors->prime;
    ASSERT_EQ(vectors->codes.size(), array.levels.size());
    for (int column = 1; column <= array.Columns(); ++column) {
      const int code = vectors->codes[static_cast<std::size_t>(column - 1)];
      // On two levels the vector, read as a binary number, is the column's
      // number: the interaction of columns i and j is column i XOR j.
      if (p == 2) {
        EXPECT_EQ(code, column) << c.array;
      }
      // s*(level - 1) - c.x is the same in every run for a scale s of 1 to
      // p - 1, x the unit columns' levels - 1 (the vector is scaled so that
      // its first non-zero entry is 1).
      int first = code;
      while (first % p == 0) first /= p;
      EXPECT_EQ(first % p, 1) << c.array << " column " << column;
      std::size_t offsets_found = 0;
      for (int scale = 1; scale < p; ++scale) {
        std::set<int> offsets;
        for (int r = 1; r <= array.Runs(); ++r) {
          int dot = 0, digits = code;
          for (int unit : c.units) {
            dot += (digits % p) * (array.Level(r, unit) - 1);
            digits /= p;
          }
          offsets.insert(((scale * (array.Level(r, column) - 1) - dot) % p + p) % p);
        }
        if (offsets.size() == 1) ++offsets_found;
      }
      EXPECT_EQ(offsets_found, 1u) << c.array << " column " << column;
    }
  }
}

// Columns added and taken back at random: the tally's rank, its words and
// the gain of every free column against the rows.
TEST(ColumnVectorsTest, TheTallyAgreesWithTheWordsOfTheRows) {
  for (const char* name : {"L8", "L16", "L32", "L9", "L27"}) {
    const OrthogonalArray& array = *FindArray(name);
    const std::optional<ColumnVectors> vectors = RegularColumnVectors(array);
    ASSERT_TRUE(vectors) << name;
    const RowWords rows(array);
    WordTally tally(*vectors);
    std::vector<int> placed;
    std::mt19937 random(7);
    for (int step = 0; step < 60; ++step) {
      const bool add = placed.empty() ||
                       (static_cast<int>(placed.size()) < array.Columns() && random() % 3 != 0);
      if (add) {
        std::vector<int> free;
        for (int c = 1; c <= array.Columns(); ++c) {
          if (std::find(placed.begin(), placed.end(), c) == placed.end()) free.push_back(c);
        }
        for (int c : free) {
          const WordGain gain = tally.GainOf(c);
          std::vector<int> with = placed;
          with.push_back(c);
          int runs = 1;
          for (int k = 0; k < gain.rank; ++k) runs *= vectors->prime;
          EXPECT_EQ(runs, rows.DistinctRuns(with)) << name << " column " << c;
          EXPECT_EQ(std::make_pair(gain.words3, gain.words4), rows.Added(placed, c))
              << name << " column " << c;
        }
        const int column = free[random() % free.size()];
        tally.Add(column);
        placed.push_back(column);
      } else {
        tally.RemoveLast();
        placed.pop_back();
      }
      EXPECT_EQ(std::make_pair(tally.words3(), tally.words4()), rows.Counts(placed)) << name;
    }
  }
}

}  // namespace
}  // namespace l8
