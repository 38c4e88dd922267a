// Whether two factors show each pair of levels in proportion to their
// levels' counts, on factors held as bits and on factors counted run by run,
// and the counts of the levels.
#include "doe/level_incidence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace l8 {
namespace {

// An experiment of two factors whose levels per run are `a` and `b`, with
// `levels_a` and `levels_b` levels.
ArrayExperiment TwoFactors(const std::vector<int>& a, int levels_a, const std::vector<int>& b,
                           int levels_b) {
  ArrayExperiment e;
  e.factors = {{"A", "A", std::vector<std::string>(levels_a), {}},
               {"B", "B", std::vector<std::string>(levels_b), {}}};
  for (std::size_t r = 0; r < a.size(); ++r) {
    ArrayRun run;
    run.run = static_cast<int>(r + 1);
    run.levels = {a[r], b[r]};
    e.runs.push_back(run);
  }
  return e;
}

// Factor a's levels repeated `times` over, each run once per repetition.
std::vector<int> Repeated(const std::vector<int>& levels, int times) {
  std::vector<int> all;
  for (int k = 0; k < times; ++k) all.insert(all.end(), levels.begin(), levels.end());
  return all;
}

// The full factorial of s_a by s_b levels, `times` over: A slow, B fast.
ArrayExperiment LevelsFactorial(int sa, int sb, int times) {
  std::vector<int> a, b;
  for (int k = 0; k < times; ++k) {
    for (int i = 1; i <= sa; ++i) {
      for (int j = 1; j <= sb; ++j) a.push_back(i), b.push_back(j);
    }
  }
  return TwoFactors(a, sa, b, sb);
}

struct ProportionalCase {
  const char* what;
  ArrayExperiment experiment;
  bool proportional;
};

TEST(LevelIncidenceTest, FindsFactorsOrthogonalByTheirCounts) {
  // A two-level factor against a three-level one in unequal counts that are
  // still proportional: A = 1 in 2/3 of the runs at every level of B.
  const std::vector<int> a_unequal = {1, 1, 2, 1, 1, 2, 1, 1, 2};
  const std::vector<int> b_unequal = {1, 1, 1, 2, 2, 2, 3, 3, 3};
  std::vector<int> a_off = a_unequal, b_off = b_unequal;
  a_off[0] = 2, a_off[5] = 1;  // the same counts of A, out of proportion with B
  const ProportionalCase cases[] = {
      {"two by two", LevelsFactorial(2, 2, 1), true},
      {"two by two repeated", LevelsFactorial(2, 2, 25000), true},
      {"a level pair twice, another never",
       TwoFactors({1, 1, 2, 2}, 2, {1, 2, 1, 1}, 2), false},
      {"in proportion but not equal", TwoFactors(a_unequal, 2, b_unequal, 3), true},
      {"out of proportion", TwoFactors(a_off, 2, b_off, 3), false},
      {"many levels, counted run by run", LevelsFactorial(12, 30, 2), true},
      {"many levels out of proportion",
       TwoFactors(Repeated({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2), 10,
                  Repeated({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2), 10),
       false},
      {"one factor as bits, the other counted", LevelsFactorial(2, 40, 3), true},
      {"more pairs of levels than runs", TwoFactors({1, 2, 3}, 3, {1, 2, 3}, 3), false},
      {"a level of each in no run", TwoFactors({1, 2, 1, 2}, 3, {1, 1, 2, 2}, 3), true},
  };
  for (const ProportionalCase& c : cases) {
    const LevelIncidence incidence(c.experiment);
    EXPECT_EQ(incidence.Proportional(0, 1), c.proportional) << c.what;
    EXPECT_EQ(incidence.Proportional(1, 0), c.proportional) << c.what;
  }
}

TEST(LevelIncidenceTest, CountsTheRunsAtEachLevel) {
  const LevelIncidence incidence(TwoFactors({1, 2, 2, 2, 3}, 3, {4, 4, 1, 2, 3}, 12));
  EXPECT_EQ(incidence.Count(0, 1), 1);
  EXPECT_EQ(incidence.Count(0, 2), 3);
  EXPECT_EQ(incidence.Count(0, 3), 1);
  EXPECT_EQ(incidence.Count(1, 4), 2);
  EXPECT_EQ(incidence.Count(1, 12), 0);
}

}  // namespace
}  // namespace l8
