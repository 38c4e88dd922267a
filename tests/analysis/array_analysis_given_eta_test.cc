// The analysis with each run's eta given: eta used as it is beside the
// measured means, the free columns forming the error before pooling, the
// optimum evaluated where it is given, and what it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/array_analysis.h"
#include "doe/orthogonal_array.h"

namespace l8 {
namespace {

// The L8 with factors A, B, C in columns 1 to 3 and one observation a run:
// run r measured r - 1, so run 1 holds a 0 and no run has a spread.
ArrayExperiment GivenEtaL8() {
  ArrayExperiment e;
  for (const char* letter : {"A", "B", "C"}) e.factors.push_back({letter, letter, {"1", "2"}, {}});
  const OrthogonalArray& l8 = L8OrthogonalArray();
  for (int r = 0; r < 8; ++r) {
    ArrayRun run;
    run.run = r + 1;
    run.levels = {l8.rows[r][0], l8.rows[r][1], l8.rows[r][2]};
    run.observations = {static_cast<double>(r)};
    e.runs.push_back(run);
  }
  return e;
}

// The L8 columns 4 to 7, which carry no factor above.
std::vector<std::vector<int>> GivenEtaFreeColumns() {
  std::vector<std::vector<int>> columns(4);
  for (int c = 0; c < 4; ++c) {
    for (const std::vector<int>& row : L8OrthogonalArray().rows) columns[c].push_back(row[3 + c]);
  }
  return columns;
}

// eta = mu - big on level 1 and + big on level 2 of columns 1 to 3, and
// -/+ small on columns 4 to 7.
std::vector<double> GivenEtaValues(double mu, double big, double small) {
  std::vector<double> eta;
  for (const std::vector<int>& row : L8OrthogonalArray().rows) {
    double v = mu;
    for (int c = 0; c < 7; ++c) v += (row[c] == 1 ? -1 : 1) * (c < 3 ? big : small);
    eta.push_back(v);
  }
  return eta;
}

TEST(ArrayAnalysisGivenEtaTest, UsesEtaAsGivenAndTheMeansAsMeasured) {
  // The nominal ratio is undefined in every run (one observation): given,
  // eta is not formed from the observations at all.
  ArrayAnalysisOptions options;
  options.sn_type = ArraySnType::kNominal;
  GivenRunValues given;
  given.eta = GivenEtaValues(-4, 1, 0.25);
  EXPECT_FALSE(AnalyseArray(GivenEtaL8(), options).ok());
  const Result<ArrayAnalysis> a = AnalyseArrayWithEta(GivenEtaL8(), options, given);
  ASSERT_TRUE(a.ok()) << a.status().message();
  for (std::size_t r = 0; r < 8; ++r) {
    EXPECT_EQ(a.value().runs[r].sn_db, given.eta[r]);
    EXPECT_EQ(a.value().runs[r].mean, static_cast<double>(r));
    EXPECT_FALSE(a.value().runs[r].std_dev);
  }
  // A's level 1 holds runs 1 to 4 (measured 0 to 3), level 2 runs 5 to 8.
  EXPECT_EQ(a.value().response_mean[0].levels, (std::vector<double>{1.5, 5.5}));
  EXPECT_EQ(a.value().response_sn_db[0].levels, (std::vector<double>{-5, -3}));
  EXPECT_FALSE(a.value().response_std_dev);
}

TEST(ArrayAnalysisGivenEtaTest, TheFreeColumnsFormTheErrorBeforePooling) {
  // Large effects and a small error: T less the factors' sums of squares
  // loses every digit of the error, the free columns' own sums keep them.
  // Powers of two keep every eta exact.
  const double big = std::ldexp(1.0, 20), small = std::ldexp(1.0, -10);
  ArrayAnalysisOptions options;
  options.pooling = {PoolingRule::Kind::kList, {MainEffectTerm(2)}};
  GivenRunValues given;
  given.eta = GivenEtaValues(30, big, small);
  const Result<ArrayAnalysis> subtracted = AnalyseArrayWithEta(GivenEtaL8(), options, given);
  given.free_columns = GivenEtaFreeColumns();
  const Result<ArrayAnalysis> summed = AnalyseArrayWithEta(GivenEtaL8(), options, given);
  ASSERT_TRUE(subtracted.ok() && summed.ok());
  const double error_ss = 4 * 8 * small * small;  // four columns of 8 small^2 each
  const VarianceBlock& before = summed.value().anova.before_pooling;
  EXPECT_EQ(before.error_dof, 4);
  EXPECT_NEAR(before.error_ss, error_ss, 1e-9 * error_ss);
  EXPECT_EQ(subtracted.value().anova.before_pooling.error_ss, 0.0);
  const VarianceBlock& after = summed.value().anova.after_pooling;
  EXPECT_EQ(after.error_dof, 5);
  EXPECT_NEAR(after.error_ss, error_ss + 8 * big * big, 1e-12 * 8 * big * big);
  ASSERT_EQ(after.terms.size(), 2u);
  EXPECT_NEAR(*after.terms[0].f_ratio, 8 * big * big / (after.error_ss / 5), 1e-9);
}

TEST(ArrayAnalysisGivenEtaTest, EvaluatesTheOptimumWhereItIsGiven) {
  ArrayAnalysisOptions options;
  options.predictions = {{1, 0, 2}};
  GivenRunValues given;
  given.eta = GivenEtaValues(-4, 1, 0.25);
  given.free_columns = GivenEtaFreeColumns();
  given.optimum = {1, 0, 1};  // the engine's own would be 2, 2, 2
  const Result<ArrayAnalysis> a = AnalyseArrayWithEta(GivenEtaL8(), options, given);
  ASSERT_TRUE(a.ok()) << a.status().message();
  const ArrayPrediction& optimum = a.value().optimum;
  EXPECT_EQ(optimum.levels, given.optimum);
  EXPECT_EQ(optimum.predicted_db, -4 - 1 - 1);
  EXPECT_EQ(optimum.effective_replications, 8.0 / 3);  // B at 0 left out
  ASSERT_EQ(a.value().predictions.size(), 1u);
  EXPECT_EQ(a.value().predictions[0].predicted_db, -4 - 1 + 1);
  given.optimum.clear();
  EXPECT_EQ(AnalyseArrayWithEta(GivenEtaL8(), options, given).value().optimum.levels,
            (std::vector<int>{2, 2, 2}));
}

TEST(ArrayAnalysisGivenEtaTest, RefusesGivenValuesThatDoNotFit) {
  const struct {
    std::size_t eta;
    std::vector<int> optimum;
    std::size_t free_rows;
    int free_level;
    const char* line;
  } kGivenEtaRefusals[] = {
      {7, {}, 8, 1, "l8static: the values given to analyse need one per run (8)"},
      {8, {1, 2}, 8, 1, "l8static: the optimum given needs one level per factor (3)"},
      {8, {1, 2, 3}, 8, 1, "l8static: the optimum given needs one level per factor (3)"},
      {8, {}, 7, 1, "l8static: a free column needs a level from 1 for every run"},
      {8, {}, 8, 0, "l8static: a free column needs a level from 1 for every run"},
  };
  for (const auto& c : kGivenEtaRefusals) {
    GivenRunValues given;
    given.eta.assign(c.eta, 1.0);
    given.optimum = c.optimum;
    given.free_columns = {std::vector<int>(c.free_rows, c.free_level)};
    const Result<ArrayAnalysis> a =
        AnalyseArrayWithEta(GivenEtaL8(), ArrayAnalysisOptions(), given);
    ASSERT_FALSE(a.ok()) << c.line;
    EXPECT_EQ(a.status().message(), c.line);
    EXPECT_EQ(a.status().exit_status(), 2);
  }
}

}  // namespace
}  // namespace l8
