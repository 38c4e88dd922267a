// The run sheet's rows: the header, the level texts on each factor's
// column, the empty responses, and the shuffled order of a seed.
#include "sheet/run_sheet.h"

#include <gtest/gtest.h>

#include "doe/catalogue.h"

namespace l8 {
namespace {

using RunSheetTable = std::vector<std::vector<std::string>>;

TEST(RunSheetTest, StandardOrderWithLevelTextsAndEmptyResponses) {
  const OrthogonalArray& l4 = *FindArray("L4");
  const std::vector<PlannedFactor> factors = {{"Temp", {"low", "high"}}, {"Time", {"5", "10"}}};
  // B on column 3 of the L4 (1, 2, 2, 1), A on column 1 (1, 1, 2, 2).
  const RunSheetTable expected = {{"run", "order", "Temp", "Time", "y1", "y2"},
                              {"1", "1", "low", "5", "", ""},
                              {"2", "2", "low", "10", "", ""},
                              {"3", "3", "high", "10", "", ""},
                              {"4", "4", "high", "5", "", ""}};
  EXPECT_EQ(RunSheetRows(l4, factors, {1, 3}, 2, std::nullopt), expected);
}

TEST(RunSheetTest, ASeedShufflesTheRunsAndOrderCountsThem) {
  // The first three draws of std::mt19937_64(7) are 13915952638675311015,
  // 17511516338625233250 and 2165911192842364878; mod 4, 3 and 2 they are
  // 3, 0 and 0. From 1 2 3 4: i = 3 swaps with 3 (no change), i = 2 with 0
  // (3 2 1 4), i = 1 with 0 (2 3 1 4).
  EXPECT_EQ(RunOrder(4, 7), (std::vector<int>{2, 3, 1, 4}));
  // Larger cases from an independent implementation of the engine.
  EXPECT_EQ(RunOrder(8, 42), (std::vector<int>{8, 1, 6, 2, 3, 5, 4, 7}));
  EXPECT_EQ(RunOrder(9, 2026), (std::vector<int>{6, 4, 8, 7, 5, 3, 2, 1, 9}));
  EXPECT_EQ(RunOrder(3, std::nullopt), (std::vector<int>{1, 2, 3}));

  const OrthogonalArray& l4 = *FindArray("L4");
  const RunSheetTable rows = RunSheetRows(l4, {{"A", {"a1", "a2"}}}, {2}, 1, 7);
  const RunSheetTable expected = {{"run", "order", "A", "y1"},
                              {"2", "1", "a2", ""},
                              {"3", "2", "a1", ""},
                              {"1", "3", "a1", ""},
                              {"4", "4", "a2", ""}};
  EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace l8
