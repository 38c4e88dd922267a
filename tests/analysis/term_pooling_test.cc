// The pooling rules as the analysis applies them, told apart on experiments
// built from chosen effects: the percent rule pools a term whose share 100
// SS / T lies below 5 % or below 30 / (number of terms) %, whichever is
// larger, unless the term is significant before pooling; pooling up pools
// the smallest mean square while its p-value exceeds the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/array_analysis.h"
#include "doe/catalogue.h"
#include "doe/term.h"

namespace l8 {
namespace {

// An experiment on the two-level array `array` whose run r has the one
// value mu + sum over the columns c of (-effect[c] at level 1, +effect[c]
// at level 2); factors A, B, ... stand in the first `factors` columns, the
// others carry no factor. The columns being orthogonal, a column's sum of
// squares is N effect[c]^2 and T is N times the sum of the squares.
ArrayExperiment ChosenEffects(const char* array, int factors, const std::vector<double>& effect) {
  const OrthogonalArray& a = *FindArray(array);
  ArrayExperiment e;
  for (int f = 0; f < factors; ++f) {
    const std::string letter(1, static_cast<char>('A' + f));
    e.factors.push_back({letter, letter, {"1", "2"}, f + 1});
  }
  for (int r = 0; r < a.Runs(); ++r) {
    ArrayRun run;
    run.run = r + 1;
    double value = 50;
    for (std::size_t c = 0; c < effect.size(); ++c) {
      value += (a.rows[r][c] == 1 ? -1 : 1) * effect[c];
    }
    for (int f = 0; f < factors; ++f) run.levels.push_back(a.rows[r][f]);
    run.observations = {value};
    e.runs.push_back(run);
  }
  return e;
}

TEST(TermPoolingTest, ThePercentRulePoolsBelowFivePercentOrBelowThirtyOverTheTerms) {
  // In every case B's effect 3 gives 9 of the 200 (L8: 72 of T = 1600;
  // L16: 144 of 3200) or of the 160 (L8 with five factors: 72 of 1280).
  const struct {
    const char* what;
    const char* array;
    int factors;
    std::vector<double> effect;  // per column, the factors' columns first
    double b_percent;            // B's share of T
    std::vector<Term> pooled;
    int error_dof;    // after pooling
    double error_ss;  // after pooling
  } kPercentRuleCases[] = {
      // Seven terms: 30 / 7 = 4.29 %, so the 5 % bound pools B at 4.5 %.
      // Saturated: no error before pooling, so B has no p-value.
      {"seven factors on the L8", "L8", 7, {1, 3, 4, 5, 6, 7, 8}, 4.5, {MainEffectTerm(0), MainEffectTerm(1)}, 2, 8 + 72},
      // The same seven terms with eight error columns of effects 1 and 2
      // (320 of the 3200): F of B = 144 / (320 / 8) = 3.6 on 1 and 8 dof,
      // p = 0.094; the 5 % bound still pools B at 4.5 %.
      {"seven factors on the L16",
       "L16",
       7,
       {1, 3, 4, 4, 5, 7, 8, 1, 1, 1, 1, 2, 2, 2, 2},
       4.5,
       {MainEffectTerm(0), MainEffectTerm(1)},
       8 + 2,
       320 + 16 + 144},
      // Five terms: 30 / 5 = 6 %, so B at 5.625 % is pooled although it
      // lies above 5 %. Error columns 6 and 7 (effects 2 and 6: 320 of the
      // 1280) give F of B = 72 / 160 = 0.45 on 1 and 2 dof.
      {"five factors on the L8", "L8", 5, {1, 3, 5, 6, 7, 2, 6}, 5.625, {MainEffectTerm(0), MainEffectTerm(1)}, 2 + 2,
       320 + 8 + 72},
  };
  for (const auto& c : kPercentRuleCases) {
    SCOPED_TRACE(c.what);
    ArrayAnalysisOptions options;
    options.sn_type = ArraySnType::kRaw;
    options.pooling.kind = PoolingRule::Kind::kPercent;
    const Result<ArrayAnalysis> result =
        AnalyseArray(ChosenEffects(c.array, c.factors, c.effect), options);
    ASSERT_TRUE(result.ok()) << result.status().message();
    const VarianceAnalysis& anova = result.value().anova;
    // The case stands as built: B's share, and no p-value that calls it
    // significant.
    const TermTest& b = anova.before_pooling.terms.at(1);
    ASSERT_TRUE(b.percent_raw.has_value());
    EXPECT_NEAR(*b.percent_raw, c.b_percent, 1e-12);
    if (b.p_value) {
      EXPECT_GT(*b.p_value, 0.05);
    }
    EXPECT_EQ(anova.pooled, c.pooled);
    EXPECT_EQ(anova.after_pooling.error_dof, c.error_dof);
    EXPECT_NEAR(anova.after_pooling.error_ss, c.error_ss, 1e-9);
  }
}

// A small share does not pool a term that is significant against the error
// before pooling (p <= 0.05), nor one of positive mean square against an
// error mean square of 0; the reasons name the rule's figures.
TEST(TermPoolingTest, ThePercentRuleKeepsWhatIsSignificantBeforePooling) {
  const struct {
    const char* what;
    std::vector<double> effect;  // the L16's columns, factors A to G first
    std::vector<Term> pooled;
  } kGuardCases[] = {
      // B's share 9 / 180.08 = 4.998 % and A's 0.56 %, but the error columns
      // of effect 0.1 give V_e = 0.16: F = 900 and 100, so both stay.
      {"a small error", {1, 3, 4, 4, 5, 7, 8, .1, .1, .1, .1, .1, .1, .1, .1}, {}},
      // Error columns without effect: V_e = 0, and A and B have a mean square.
      {"no error at all", {1, 3, 4, 4, 5, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
      // Error columns of effect 2: V_e = 64, F of A = 0.25 and of B = 2.25
      // (p = 0.17), so both are pooled on their shares.
      {"a large error", {1, 3, 4, 4, 5, 7, 8, 2, 2, 2, 2, 2, 2, 2, 2}, {MainEffectTerm(0), MainEffectTerm(1)}},
  };
  for (const auto& c : kGuardCases) {
    SCOPED_TRACE(c.what);
    ArrayAnalysisOptions options;
    options.sn_type = ArraySnType::kRaw;
    const Result<ArrayAnalysis> result = AnalyseArray(ChosenEffects("L16", 7, c.effect), options);
    ASSERT_TRUE(result.ok()) << result.status().message();
    EXPECT_EQ(result.value().anova.pooled, c.pooled);
    const std::vector<PoolingReason>& reasons = result.value().anova.after_pooling.pooled_because;
    ASSERT_EQ(reasons.size(), c.pooled.size());
    for (const PoolingReason& reason : reasons) {
      EXPECT_NE(reason.reason.find("is above 0.05"), std::string::npos) << reason.reason;
    }
  }
}

// Pooling up on the L8 with y = a + b + c/2 (factors A to D on columns 1 to
// 4, D without effect): the error before pooling (columns 5 to 7) is
// exactly 0, D's mean square is 0 and is pooled, and then A, B and C, of
// positive mean square against that error of 0, are kept.
TEST(TermPoolingTest, PoolingUpPoolsAZeroMeanSquareAndStopsAtAZeroError) {
  ArrayExperiment e = ChosenEffects("L8", 4, {});
  for (ArrayRun& run : e.runs) {
    run.observations = {run.levels[0] + run.levels[1] + 0.5 * run.levels[2]};
  }
  ArrayAnalysisOptions options;
  options.sn_type = ArraySnType::kRaw;
  options.pooling.kind = PoolingRule::Kind::kUp;
  const Result<ArrayAnalysis> result = AnalyseArray(e, options);
  ASSERT_TRUE(result.ok()) << result.status().message();
  EXPECT_EQ(result.value().anova.pooled, std::vector<Term>{MainEffectTerm(3)});
  ASSERT_EQ(result.value().anova.after_pooling.pooled_because.size(), 1u);
  EXPECT_EQ(result.value().anova.after_pooling.pooled_because[0].reason, "its mean square is 0");
  EXPECT_EQ(PoolingRuleText(options.pooling, e), "up=0.1");
  options.pooling.alpha = 0.25;
  EXPECT_EQ(PoolingRuleText(options.pooling, e), "up=0.25");
}

}  // namespace
}  // namespace l8
