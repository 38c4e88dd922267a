// Catalogue identification: which candidate array and which of its columns
// a sheet's factors are, or none.
#include "sheet/array_identity.h"

#include <gtest/gtest.h>

#include "doe/factor_letter.h"
#include "sheet/sheet_reader.h"

namespace l8 {
namespace {

const OrthogonalArray kIdentityL4{"L4", {2, 2, 2}, {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}}};
const OrthogonalArray kIdentityL9{"L9",
                                  {3, 3, 3, 3},
                                  {{1, 1, 1, 1},
                                   {1, 2, 2, 2},
                                   {1, 3, 3, 3},
                                   {2, 1, 2, 3},
                                   {2, 2, 3, 1},
                                   {2, 3, 1, 2},
                                   {3, 1, 3, 2},
                                   {3, 2, 1, 3},
                                   {3, 3, 2, 1}}};
// Four runs whose columns 2 and 3 are the same, to show that a factor takes
// the first unused column.
const OrthogonalArray kIdentityTwin{"Twin", {2, 2, 2}, {{1, 1, 1}, {1, 2, 2}, {2, 1, 1}, {2, 2, 2}}};

// An experiment of the given factor columns (levels per run, standard order).
ArrayExperiment IdentityExperiment(const std::vector<std::vector<int>>& factor_columns) {
  ArrayExperiment experiment;
  for (std::size_t f = 0; f < factor_columns.size(); ++f) {
    experiment.factors.push_back({FactorLetter(static_cast<int>(f)), "f", {}, {}});
  }
  for (std::size_t r = 0; r < factor_columns[0].size(); ++r) {
    ArrayRun run;
    run.run = static_cast<int>(r) + 1;
    for (const auto& column : factor_columns) run.levels.push_back(column[r]);
    experiment.runs.push_back(run);
  }
  return experiment;
}

// "name:c,c,..." or "none".
std::string DumpIdentity(const std::optional<ArrayIdentity>& identity) {
  if (!identity) return "none";
  std::string dump = identity->name + "@" + std::to_string(identity->candidate) + ":";
  for (std::size_t i = 0; i < identity->columns.size(); ++i) {
    dump += (i > 0 ? "," : "") + std::to_string(identity->columns[i]);
  }
  return dump;
}

TEST(ArrayIdentityTest, FindsTheFirstArrayHoldingEveryFactor) {
  const std::vector<OrthogonalArray> candidates = {L8OrthogonalArray(), kIdentityL4, kIdentityTwin,
                                                   kIdentityL9};
  const struct {
    std::vector<std::vector<int>> factor_columns;
    std::string identity;
  } kIdentityCases[] = {
      // L8 columns 1, 2 and 4, then 7, 3 (letters keep their own column).
      {{{1, 1, 1, 1, 2, 2, 2, 2}, {1, 1, 2, 2, 1, 1, 2, 2}, {1, 2, 1, 2, 1, 2, 1, 2}}, "L8@0:1,2,4"},
      {{{1, 2, 2, 1, 2, 1, 1, 2}, {1, 1, 2, 2, 2, 2, 1, 1}}, "L8@0:7,3"},
      // Every column of the L8 at once.
      {{{1, 1, 1, 1, 2, 2, 2, 2},
        {1, 1, 2, 2, 1, 1, 2, 2},
        {1, 1, 2, 2, 2, 2, 1, 1},
        {1, 2, 1, 2, 1, 2, 1, 2},
        {1, 2, 1, 2, 2, 1, 2, 1},
        {1, 2, 2, 1, 1, 2, 2, 1},
        {1, 2, 2, 1, 2, 1, 1, 2}},
       "L8@0:1,2,3,4,5,6,7"},
      // Balanced, orthogonal to nothing in particular, but no L8 column.
      {{{1, 1, 1, 2, 2, 2, 1, 2}}, "none"},
      // Four runs: the L8 has the wrong run count; the L4 comes before the
      // twin columns that would fit as well.
      {{{1, 2, 1, 2}, {1, 2, 2, 1}}, "L4@1:2,3"},
      // The L4 has the first pair once only; the twin array has it twice.
      {{{1, 2, 1, 2}, {1, 2, 1, 2}}, "Twin@2:2,3"},
      // Three-level factors on the L9's columns 4 and 1.
      {{{1, 2, 3, 3, 1, 2, 2, 3, 1}, {1, 1, 1, 2, 2, 2, 3, 3, 3}}, "L9@3:4,1"},
      // A two-level factor in nine runs fits no column.
      {{{1, 1, 1, 1, 2, 2, 2, 2, 2}}, "none"},
      {{{1, 2, 3, 1, 2, 3, 1, 2, 3}, {1, 2, 3, 1, 2, 3, 1, 2, 3}}, "none"},
  };
  for (const auto& c : kIdentityCases) {
    EXPECT_EQ(DumpIdentity(IdentifyArray(IdentityExperiment(c.factor_columns), candidates)),
              c.identity)
        << ::testing::PrintToString(c.factor_columns);
  }
  EXPECT_EQ(DumpIdentity(IdentifyArray(IdentityExperiment({{1, 2, 1, 2}}), {})), "none");
}

TEST(ArrayIdentityTest, AReadSheetIsIdentifiedWhateverItsLevelTexts) {
  // The L9 on columns 2 and 3, with levels whose first appearance is not
  // their order of size; rows shuffled by their run numbers.
  const std::string sheet =
      "run,Pressure,Feed,y1\n"
      "9,high,low,9\n1,mid,mid,1\n2,low,low,2\n3,high,high,3\n4,mid,low,4\n"
      "5,low,high,5\n6,high,mid,6\n7,mid,high,7\n8,low,mid,8\n";
  Result<ArrayExperiment> reading = ReadSheet(sheet, {});
  ASSERT_TRUE(reading.ok()) << reading.status().message();
  const std::optional<ArrayIdentity> identity =
      IdentifyArray(reading.value(), {kIdentityL4, kIdentityL9});
  ASSERT_EQ(DumpIdentity(identity), "L9@1:2,3");
  ApplyArrayIdentity(*identity, &reading.value());
  EXPECT_EQ(reading.value().array_name, "L9");
  EXPECT_EQ(reading.value().factors[0].column, 2);
  EXPECT_EQ(reading.value().factors[1].column, 3);
}

}  // namespace
}  // namespace l8
