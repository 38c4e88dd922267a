// The design's column assignment: the sets of least aberration, the
// greedy pass, the search when it fails, the refusals, the hand
// assignment, the choice of `auto` and a stop during a long search.
#include "sheet/column_assignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "doe/catalogue.h"
#include "support/row_words.h"
#include "support/stop_at.h"

namespace l8 {
namespace {

const OrthogonalArray& CatalogueArrayNamed(const char* name) {
  const OrthogonalArray* array = FindArray(name);
  EXPECT_NE(array, nullptr) << name;
  return *array;
}

AssignmentNeeds TwoLevelFactors(int count, std::vector<FactorPair> interactions = {}) {
  return AssignmentNeeds{std::vector<int>(static_cast<std::size_t>(count), 2),
                         std::move(interactions)};
}

// The automatic assignment on a named array, or its refusal line.
struct AssignmentCase {
  const char* array;
  AssignmentNeeds needs;
  std::vector<int> columns;  // empty: refused with `line`
  const char* line;
};

TEST(ColumnAssignmentTest, GreedyThenSearchThenRefusal) {
  const AssignmentCase cases[] = {
      // Greedy: C skips column 3, which carries A*B.
      {"L8", TwoLevelFactors(3, {{0, 1}}), {1, 2, 4}, ""},
      {"L8", TwoLevelFactors(3, {{0, 1}, {0, 2}, {1, 2}}), {1, 2, 4}, ""},
      {"L8", TwoLevelFactors(7), {1, 2, 3, 4, 5, 6, 7}, ""},
      // Greedy puts D on 7 (the column that adds no word of length 3) and
      // then D*E meets A, B or C wherever E goes; the search moves D to 3.
      {"L8", TwoLevelFactors(5, {{3, 4}}), {1, 2, 4, 3, 5}, ""},
      // Three-level interactions take two columns each.
      {"L9", AssignmentNeeds{{3, 3}, {{0, 1}}}, {1, 2}, ""},
      {"L27", AssignmentNeeds{{3, 3, 3}, {{0, 1}}}, {1, 2, 5}, ""},
      // Mixed levels: each factor on a column of its own level count.
      {"L18", AssignmentNeeds{{3, 2, 3}, {{0, 1}}}, {2, 1, 3}, ""},
      // On the L8 A*B and C*D always share a column.
      {"L8", TwoLevelFactors(4, {{0, 1}, {2, 3}}), {},
       "no column assignment on L8 works: with A=1 B=2 C=4, factor D finds no column "
       "(A*B would be confounded with factor D (column 3))"},
      {"L12", TwoLevelFactors(2, {{0, 1}}), {},
       "no column assignment on L12 works: with A=1, factor B finds no column "
       "(A*B on columns 1 and 2 of L12 would be spread over other columns)"},
      {"L8", TwoLevelFactors(8), {}, "L8 has 7 columns of 2 levels, too few for 8 factors of 2 levels"},
      {"L8", AssignmentNeeds{{2, 3}, {}}, {}, "L8 has no column of 3 levels (factor B has 3)"},
  };
  for (const AssignmentCase& c : cases) {
    const OrthogonalArray& array = CatalogueArrayNamed(c.array);
    std::vector<int> columns;
    Status status = AssignColumns(array, InteractionTable(array), c.needs, &columns);
    if (c.columns.empty()) {
      ASSERT_FALSE(status.ok()) << c.array << " " << c.line;
      EXPECT_EQ(status.exit_status(), 2);
      EXPECT_EQ(status.lines(), std::vector<std::string>{c.line});
    } else {
      ASSERT_TRUE(status.ok()) << c.array << ": " << status.lines()[0];
      EXPECT_EQ(columns, c.columns) << c.array;
      EXPECT_TRUE(CheckColumns(array, InteractionTable(array), c.needs, columns).ok());
    }
  }
}

TEST(ColumnAssignmentTest, HandAssignmentRefusals) {
  struct HandCase {
    const char* array;
    AssignmentNeeds needs;
    std::vector<int> columns;
    const char* line;  // empty: taken
  } cases[] = {
      {"L8", TwoLevelFactors(3, {{0, 1}}), {1, 2, 4}, ""},
      {"L8", TwoLevelFactors(3, {{0, 1}}), {1, 2, 3},
       "A*B would be confounded with factor C (column 3)"},
      // The factor is placed after the interaction: the same confounding.
      {"L8", TwoLevelFactors(3, {{1, 2}}), {3, 1, 2},
       "B*C would be confounded with factor A (column 3)"},
      {"L8", TwoLevelFactors(4, {{0, 1}, {2, 3}}), {1, 2, 4, 7},
       "C*D would be confounded with A*B (column 3)"},
      // An interaction given later that the earlier one meets.
      {"L8", TwoLevelFactors(4, {{0, 3}, {1, 2}}), {1, 2, 4, 7},
       "A*D would be confounded with B*C (column 6)"},
      {"L12", TwoLevelFactors(2, {{0, 1}}), {1, 2},
       "A*B on columns 1 and 2 of L12 would be spread over other columns"},
      {"L8", TwoLevelFactors(3), {1, 2}, "3 factors need 3 columns, not 2"},
      {"L8", TwoLevelFactors(2), {1, 8}, "L8 has no column 8 (its columns are 1 to 7)"},
      {"L8", TwoLevelFactors(2), {0, 1}, "L8 has no column 0 (its columns are 1 to 7)"},
      {"L8", TwoLevelFactors(3), {1, 5, 1}, "column 1 is given to both A and C"},
      {"L18", AssignmentNeeds{{2, 3}, {}}, {1, 2}, ""},
      {"L18", AssignmentNeeds{{3, 2}, {}}, {1, 2}, "column 1 of L18 has 2 levels, factor A has 3"},
  };
  for (const HandCase& c : cases) {
    const OrthogonalArray& array = CatalogueArrayNamed(c.array);
    Status status = CheckColumns(array, InteractionTable(array), c.needs, c.columns);
    if (std::string(c.line).empty()) {
      EXPECT_TRUE(status.ok()) << c.array << ": " << status.lines()[0];
    } else {
      ASSERT_FALSE(status.ok()) << c.line;
      EXPECT_EQ(status.lines(), std::vector<std::string>{c.line});
    }
  }
}

TEST(ColumnAssignmentTest, AutoTakesTheSmallestArrayThatWorks) {
  struct AutoCase {
    AssignmentNeeds needs;
    const char* array;  // empty: refused
    std::vector<int> columns;
  } cases[] = {
      {TwoLevelFactors(3), "L4", {1, 2, 3}},
      // A*B needs the column C would take on the L4.
      {TwoLevelFactors(3, {{0, 1}}), "L8", {1, 2, 4}},
      {TwoLevelFactors(4, {{0, 1}, {2, 3}}), "L16", {1, 2, 4, 8}},
      // Eleven two-level factors fit the L12 (12 runs) before the L16.
      {TwoLevelFactors(11), "L12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      // ... but its interactions are spread, so an interaction needs the L16.
      // A on 1, B on 2; C and D on the unit columns 4 and 8; E on 15, the
      // one column that adds no word; then the fewest words of length 3,
      // then 4, then the lowest column (3 carries A*B).
      {TwoLevelFactors(8, {{0, 1}}), "L16", {1, 2, 4, 8, 15, 5, 6, 11}},
      {AssignmentNeeds{{3, 3, 3, 3}, {}}, "L9", {1, 2, 3, 4}},
      {AssignmentNeeds{{2, 3, 3}, {}}, "L18", {1, 2, 3}},
      {AssignmentNeeds{{4, 4}, {}}, "L16b", {1, 2}},
      {AssignmentNeeds{{5}, {}}, "", {}},
  };
  for (const AutoCase& c : cases) {
    const OrthogonalArray* array = nullptr;
    std::vector<int> columns;
    Status status = ChooseArray(Catalogue(), c.needs, &array, &columns);
    if (std::string(c.array).empty()) {
      ASSERT_FALSE(status.ok());
      EXPECT_EQ(status.lines(),
                std::vector<std::string>{"no array of the catalogue has a column assignment "
                                         "for 1 factor"});
      continue;
    }
    ASSERT_TRUE(status.ok()) << c.array << ": " << status.lines()[0];
    EXPECT_EQ(array->name, c.array);
    EXPECT_EQ(columns, c.columns) << c.array;
  }
}

AssignmentNeeds Factors(int count, int levels, std::vector<FactorPair> interactions = {}) {
  return AssignmentNeeds{std::vector<int>(static_cast<std::size_t>(count), levels),
                         std::move(interactions)};
}

TEST(ColumnAssignmentTest, TheRegularArraysUseTheWholeArray) {
  const struct {
    const char* array;
    AssignmentNeeds needs;
    std::vector<int> columns;
  } cases[] = {
      {"L16", Factors(3, 2), {1, 2, 4}},
      {"L16", Factors(5, 2), {1, 2, 4, 8, 15}},
      {"L16", Factors(6, 2), {1, 2, 4, 7, 8, 11}},
      {"L16", Factors(8, 2), {1, 2, 4, 7, 8, 11, 13, 14}},
      {"L16", Factors(5, 2, {{0, 1}, {0, 2}}), {1, 2, 4, 8, 15}},
      {"L8", Factors(4, 2), {1, 2, 4, 7}},
      {"L8", Factors(5, 2), {1, 2, 3, 4, 5}},
      {"L9", Factors(3, 3), {1, 2, 3}},
      {"L27", Factors(3, 3), {1, 2, 5}},
      {"L27", Factors(4, 3), {1, 2, 5, 9}},
      {"L32", Factors(10, 2), {1, 2, 4, 7, 8, 11, 16, 19, 29, 30}},
      // More sets than the search takes: the greedy pass. F on 15, the
      // lowest column that adds no word of length 3 or 4; G on 19, the
      // lowest that adds no word of length 3 and one of length 4.
      {"L32", Factors(13, 2), {1, 2, 4, 8, 16, 15, 19, 21, 25, 30, 3, 5, 23}},
  };
  for (const auto& c : cases) {
    const OrthogonalArray& array = CatalogueArrayNamed(c.array);
    std::vector<int> columns;
    Status status = AssignColumns(array, InteractionTable(array), c.needs, &columns);
    ASSERT_TRUE(status.ok()) << c.array << ": " << status.lines()[0];
    EXPECT_EQ(columns, c.columns) << c.array << " with " << c.needs.level_counts.size();
  }
}

// The least (A_3, A_4) of the sets of `chosen` and `remaining` more of
// `candidates` from `start` on, and the first such set in lexicographic
// order, by trying them with the words of the rows; a branch is left once
// its words reach the best, since words only grow.
struct LeastSet {
  std::pair<int, int> words{0, 0};
  std::vector<int> columns;  // sorted
  bool found = false;
};
void FindLeast(const RowWords& rows, const std::vector<int>& candidates, std::size_t start,
               int remaining, std::vector<int>& chosen, std::pair<int, int> words,
               LeastSet* best) {
  if (best->found && words >= best->words) return;
  if (remaining == 0) {
    *best = LeastSet{words, chosen, true};
    std::sort(best->columns.begin(), best->columns.end());
    return;
  }
  for (std::size_t i = start; i + static_cast<std::size_t>(remaining) <= candidates.size(); ++i) {
    const std::pair<int, int> added = rows.Added(chosen, candidates[i]);
    chosen.push_back(candidates[i]);
    FindLeast(rows, candidates, i + 1, remaining - 1, chosen,
              {words.first + added.first, words.second + added.second}, best);
    chosen.pop_back();
  }
}

// Every plan without interactions of at most 12 factors on the regular
// arrays: the least (A_3, A_4) over the sets that hold the unit columns,
// with the tie rule, and on the arrays small enough to try every set, the
// least over all sets of as many columns.
TEST(ColumnAssignmentTest, PlansWithoutInteractionsHaveTheLeastAberration) {
  const struct {
    const char* array;
    int levels;
    std::vector<int> units;
    bool every_set;
  } cases[] = {
      {"L8", 2, {1, 2, 4}, true},  {"L16", 2, {1, 2, 4, 8}, true}, {"L9", 3, {1, 2}, true},
      {"L27", 3, {1, 2, 5}, true}, {"L32", 2, {1, 2, 4, 8, 16}, false},
  };
  for (const auto& c : cases) {
    const OrthogonalArray& array = CatalogueArrayNamed(c.array);
    const RowWords rows(array);
    std::vector<int> others, all;
    for (int column = 1; column <= array.Columns(); ++column) {
      all.push_back(column);
      if (std::find(c.units.begin(), c.units.end(), column) == c.units.end()) {
        others.push_back(column);
      }
    }
    for (int k = 1; k <= std::min(12, array.Columns()); ++k) {
      std::vector<int> columns;
      ASSERT_TRUE(
          AssignColumns(array, InteractionTable(array), Factors(k, c.levels), &columns).ok());
      const std::string plan = std::string(c.array) + " with " + std::to_string(k);
      const int units = static_cast<int>(c.units.size());
      if (k <= units) {
        EXPECT_EQ(columns, std::vector<int>(c.units.begin(), c.units.begin() + k)) << plan;
        continue;
      }
      LeastSet with_units;
      std::vector<int> chosen = c.units;
      FindLeast(rows, others, 0, k - units, chosen, {0, 0}, &with_units);
      EXPECT_EQ(columns, with_units.columns) << plan;
      EXPECT_EQ(rows.Counts(columns), with_units.words) << plan;
      if (!c.every_set) continue;
      LeastSet any;
      chosen.clear();
      FindLeast(rows, all, 0, k, chosen, {0, 0}, &any);
      EXPECT_EQ(rows.Counts(columns), any.words) << plan;
    }
  }
}

// Seven factors on the L32 with all 21 of their interactions have no
// assignment (no 32-run plan of seven factors keeps every two-factor
// interaction apart), and the search goes on for a million placements: a
// stop ends it at the first look, after 10,000 placements.
TEST(ColumnAssignmentTest, AStopEndsALongSearch) {
  std::vector<FactorPair> every_pair;
  for (int a = 0; a < 7; ++a) {
    for (int b = a + 1; b < 7; ++b) every_pair.push_back({a, b});
  }
  const OrthogonalArray& l32 = CatalogueArrayNamed("L32");
  std::vector<int> columns;
  StopAt stop(1);
  Status status = AssignColumns(l32, InteractionTable(l32), Factors(7, 2, every_pair), &columns,
                                &stop);
  EXPECT_EQ(status.code(), Status::Code::kStopped);
  EXPECT_EQ(status.signal_number(), SIGTERM);
  EXPECT_EQ(stop.checks(), 1);
  // The search of the sets of least aberration looks at it too.
  StopAt sets_stop(1);
  status = AssignColumns(l32, InteractionTable(l32), Factors(12, 2), &columns, &sets_stop);
  EXPECT_EQ(status.code(), Status::Code::kStopped);
  EXPECT_EQ(sets_stop.checks(), 1);
  // So does auto, on the array whose search the stop meets.
  const OrthogonalArray* array = nullptr;
  StopAt auto_stop(1);
  status = ChooseArray(Catalogue(), Factors(7, 2, every_pair), &array, &columns, &auto_stop);
  EXPECT_EQ(status.code(), Status::Code::kStopped);
  EXPECT_EQ(status.exit_status(), 128 + SIGTERM);
}

TEST(ColumnAssignmentTest, InteractionNamesUseTheFactorLetters) {
  EXPECT_EQ(InteractionName({1, 27}), "B*AB");
}

}  // namespace
}  // namespace l8
