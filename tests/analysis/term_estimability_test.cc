// The estimability check on large experiments (a hundred thousand runs, a
// thousand factors), its refusals of terms that do not span their degrees
// of freedom, and its stop.
#include "analysis/term_estimability.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "analysis/array_analysis.h"
#include "doe/factor_letter.h"
#include "support/stop_at.h"

namespace l8 {
namespace {

// An experiment with `levels[f]` levels per factor and the runs' levels in
// `rows`, one made-up observation per run.
ArrayExperiment EstimabilityExperiment(const std::vector<int>& levels,
                           const std::vector<std::vector<int>>& rows) {
  ArrayExperiment e;
  for (std::size_t f = 0; f < levels.size(); ++f) {
    const std::string letter = FactorLetter(static_cast<int>(f));
    e.factors.push_back({letter, letter, std::vector<std::string>(levels[f], "x"), {}});
  }
  e.response_names = {"y1"};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ArrayRun run;
    run.run = static_cast<int>(r + 1);
    run.levels = rows[r];
    run.observations = {10.0 + static_cast<double>((r * 7919) % 101) / 10.0};
    e.runs.push_back(run);
  }
  return e;
}

// The full factorial of `levels`, each combination `times` over.
ArrayExperiment FullFactorial(const std::vector<int>& levels, int times) {
  std::vector<std::vector<int>> rows;
  std::vector<int> row(levels.size(), 1);
  for (int k = 0; k < times; ++k) {
    std::fill(row.begin(), row.end(), 1);
    for (;;) {
      rows.push_back(row);
      std::size_t f = levels.size();
      while (f > 0 && row[f - 1] == levels[f - 1]) row[--f] = 1;
      if (f == 0) break;
      ++row[f - 1];
    }
  }
  return EstimabilityExperiment(levels, rows);
}

// The two-level array of n = 2^k runs and n - 1 columns: column c at run r
// is the parity of the bits r and c share. Column a ^ b is the interaction
// of columns a and b.
ArrayExperiment TwoLevelArray(int n) {
  std::vector<std::vector<int>> rows(n);
  for (int r = 0; r < n; ++r) {
    for (int c = 1; c < n; ++c) rows[r].push_back(1 + (__builtin_popcount(r & c) & 1));
  }
  return EstimabilityExperiment(std::vector<int>(n - 1, 2), rows);
}

std::vector<ModelTerm> TermsOf(const ArrayExperiment& e, std::vector<std::pair<int, int>> pairs) {
  return BuildModelTerms(e, pairs).value();
}

TEST(TermEstimabilityTest, AnalysesAHundredThousandRuns) {
  // 2 x 5 x 10 levels, each of the 100 combinations in 1000 runs.
  const ArrayExperiment e = FullFactorial({2, 5, 10}, 1000);
  ASSERT_EQ(e.runs.size(), 100000u);
  ArrayAnalysisOptions o;
  o.interactions = {{0, 1}, {1, 2}};
  const Result<ArrayAnalysis> a = AnalyseArray(e, o);
  ASSERT_TRUE(a.ok()) << a.status().lines()[0];
  EXPECT_EQ(a.value().anova.before_pooling.terms.size(), 5u);
  // A half fraction of 2^3, 25,000 times over: C = A * B.
  const ArrayExperiment half = EstimabilityExperiment(
      {2, 2, 2}, [] {
        std::vector<std::vector<int>> rows;
        for (int k = 0; k < 25000; ++k) {
          for (const std::vector<int>& row :
               std::vector<std::vector<int>>{{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}}) {
            rows.push_back(row);
          }
        }
        return rows;
      }());
  EXPECT_EQ(CheckEstimable(half, TermsOf(half, {{0, 1}})).lines()[0],
            "l8static: A*B is confounded with factor C, so it cannot be estimated");
}

TEST(TermEstimabilityTest, ChecksAThousandTwoLevelFactors) {
  const ArrayExperiment e = TwoLevelArray(1024);
  EXPECT_TRUE(CheckEstimable(e, TermsOf(e, {})).ok());
  // Columns 1 and 2 (A and B) interact in column 3 (C).
  EXPECT_EQ(CheckEstimable(e, TermsOf(e, {{0, 1}})).lines()[0],
            "l8static: A*B is confounded with factor C, so it cannot be estimated");
}

TEST(TermEstimabilityTest, RefusesATermThatDoesNotSpanItsDegreesOfFreedom) {
  struct SpanCase {
    const char* what;
    ArrayExperiment experiment;
    std::vector<std::pair<int, int>> interactions;
    std::string line;
  };
  const SpanCase cases[] = {
      {"a level in no run", EstimabilityExperiment({2, 3}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}), {},
       "l8static: factor B does not show each of its levels"},
      {"a pair of levels in no run",
       EstimabilityExperiment({2, 3}, {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {1, 1}, {2, 3}}),
       {{0, 1}},
       "l8static: A*B cannot be estimated: not every pair of levels of its two factors occurs "
       "in the runs"},
  };
  for (const SpanCase& c : cases) {
    const Status status = CheckEstimable(c.experiment, TermsOf(c.experiment, c.interactions));
    ASSERT_FALSE(status.ok()) << c.what;
    EXPECT_EQ(status.lines()[0], c.line) << c.what;
  }
}

TEST(TermEstimabilityTest, EndsOnAStopAtEveryCheck) {
  const ArrayExperiment e = TwoLevelArray(16);
  const std::vector<ModelTerm> terms = TermsOf(e, {{0, 1}, {3, 4}});
  StopAt never(0);
  EXPECT_FALSE(CheckEstimable(e, terms, &never).ok());
  for (int at = 1; at <= never.checks(); ++at) {
    StopAt stop(at);
    const Status status = CheckEstimable(e, terms, &stop);
    EXPECT_EQ(status.code(), Status::Code::kStopped) << at;
    EXPECT_EQ(status.signal_number(), SIGTERM) << at;
    EXPECT_EQ(stop.checks(), at);
  }
}

}  // namespace
}  // namespace l8
