// The design's column assignment: the greedy pass, the search when it
// fails, the refusals, the hand assignment and the choice of `auto`.
#include "sheet/column_assignment.h"

#include <gtest/gtest.h>

#include "doe/catalogue.h"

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
      // Greedy puts C on 3 and then D*E meets A, B or C wherever E goes;
      // the first assignment in lexicographic order moves C to 4.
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
      {TwoLevelFactors(8, {{0, 1}}), "L16", {1, 2, 4, 5, 6, 7, 8, 9}},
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

TEST(ColumnAssignmentTest, InteractionNamesUseTheFactorLetters) {
  EXPECT_EQ(InteractionName({1, 27}), "B*AB");
}

}  // namespace
}  // namespace l8
