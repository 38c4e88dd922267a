// Level averages, analysis of variance, the verdict and the contributions.
#include "classic/anova.h"

#include <gtest/gtest.h>

#include <cmath>

#include "classic/number_text.h"
#include "support/analysis_fixture.h"

namespace l8 {
namespace {

// Runs the three computing steps on SN for a sample design of nfact factors.
AnovaResult Analyse(int nfact, const std::array<float, 9>& sn) {
  AnovaResult a;
  a.SN = sn;
  const ExperimentDesign design = SampleDesign(nfact);
  EXPECT_TRUE(ComputeLevelAverages(design, &a).ok());
  EXPECT_TRUE(ComputeVarianceAnalysis(nfact, &a).ok());
  EXPECT_TRUE(ComputeContributions(nfact, &a).ok());
  return a;
}

// Five factors with effects 3, -2, 1.5, 0.5, -0.25 and 0.25, -0.125 in the
// two empty columns: every figure is exact and checked against the
// two-level effect formula FACTSQ = 8 * ((m2 - m1) / 2)^2 = 2 (m2 - m1)^2.
TEST(AnovaTest, FiveFactorsAgreeWithTwoLevelEffectFormula) {
  const std::array<float, 8> effect = {0, 3, -2, 1.5f, 0.5f, -0.25f, 0.25f, -0.125f};
  const AnovaResult a = Analyse(5, SnFromEffects(-20, effect));

  EXPECT_EQ(a.OVMEAN, -20.0f);
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(a.MEANFACT[c][1], -20 - effect[c]) << "column " << c;
    EXPECT_EQ(a.MEANFACT[c][2], -20 + effect[c]) << "column " << c;
    EXPECT_EQ(a.MEANFACT[c][0], -20.0f) << "column " << c;
    EXPECT_EQ(a.LEVELS[c], 2);
  }
  // By hand: 2 (m2 - m1)^2 with m2 - m1 = 6, -4, 3, 1, -0.5.
  const float factsq[6] = {0, 72, 32, 18, 2, 0.5f};
  const int16_t pct[6] = {0, 58, 26, 14, 2, 0};  // of 125.125: 57.5, 25.6, 14.4, 1.6, 0.4
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(a.FACTSQ[i], factsq[i]) << "factor " << i;
    EXPECT_EQ(a.MEANSQFACT[i], factsq[i]) << "factor " << i;
    EXPECT_EQ(a.PCTFACT[i], pct[i]) << "factor " << i;
  }
  // Columns without a factor carry three levels at OVMEAN and add nothing.
  for (int c = 6; c <= 7; ++c) {
    EXPECT_EQ(a.LEVELS[c], 3);
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(a.MEANFACT[c][j], -20.0f) << c << "," << j;
    EXPECT_EQ(a.FACTSQ[c], 0.0f);
  }
  EXPECT_EQ(a.TOTSUMSQ, 125.125f);  // 8 * sum of the seven squared effects
  EXPECT_EQ(a.TOTFACTSQ, 124.5f);
  EXPECT_EQ(a.ERRSQ, 0.625f);       // the two empty columns
  EXPECT_EQ(a.DOFUSED, 6);
  EXPECT_EQ(a.DOFERR, 2);
  EXPECT_EQ(a.MEANSQERR, 0.3125f);
  EXPECT_EQ(a.ERRRATIO, 0.3125f / 124.5f);
}

// S/N values that are not dyadic: the single-precision figures stay within
// rounding of a double-precision computation of the same formulas.
TEST(AnovaTest, RoundedFiguresFollowDoubleComputation) {
  const std::array<float, 9> sn = {0,       -12.31f, -14.07f, -9.83f, -11.2f,
                                   -15.66f, -13.01f, -10.47f, -12.9f};
  const AnovaResult a = Analyse(6, sn);
  double mean = 0;
  for (int r = 1; r <= 8; ++r) mean += sn[r] / 8.0;
  EXPECT_NEAR(a.OVMEAN, mean, 1e-5);
  double total = 0;
  for (int r = 1; r <= 8; ++r) total += (sn[r] - mean) * (sn[r] - mean);
  EXPECT_NEAR(a.TOTSUMSQ, total, 1e-2);
  for (int i = 1; i <= 6; ++i) {
    const double d = double(a.MEANFACT[i][2]) - a.MEANFACT[i][1];
    EXPECT_NEAR(a.FACTSQ[i], 2 * d * d, 1e-3) << "factor " << i;
  }
  EXPECT_EQ(a.DOFERR, 1);
  EXPECT_EQ(a.MEANSQERR, std::fabs(a.ERRSQ) / 1.0f);
}

TEST(AnovaTest, SevenFactorsLeaveNoErrorDegreesOfFreedom) {
  const std::array<float, 9> sn = {0, -3.3f, -2.1f, -4.7f, -1.9f, -3.8f, -2.6f, -4.1f, -2.2f};
  const AnovaResult a = Analyse(7, sn);
  EXPECT_EQ(a.DOFUSED, 8);
  EXPECT_EQ(a.DOFERR, 0);
  EXPECT_EQ(a.MEANSQERR, std::fabs(a.ERRSQ));
  EXPECT_LT(std::fabs(a.ERRSQ), 1e-4f);  // only rounding is left
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(a.LEVELS[c], 2);
}

TEST(AnovaTest, FactorWithEqualAveragesContributesNothing) {
  const AnovaResult a = Analyse(5, SnFromEffects(10, {0, 2, 1, 0, 1, 0.5f, 0.25f, 0.25f}));
  EXPECT_EQ(a.MEANFACT[3][1], a.MEANFACT[3][2]);
  EXPECT_EQ(a.FACTSQ[3], 0.0f);
  EXPECT_EQ(a.PCTFACT[3], 0);
}

TEST(AnovaTest, ZeroDivisorsAndOverflowEndTheRun) {
  const ExperimentDesign design = SampleDesign(5);
  {
    AnovaResult a;
    a.SN.fill(-20.0f);  // every run the same: no factor effect at all
    ASSERT_TRUE(ComputeLevelAverages(design, &a).ok());
    const Status s = ComputeVarianceAnalysis(5, &a);
    EXPECT_EQ(s.exit_status(), 2);
    EXPECT_EQ(s.lines().at(0), "l8static: the sum of squares of the factors is 0 (each level average equals the "
            "overall mean), so the error ratio needs a division by 0");
  }
  {
    AnovaResult a;
    a.FACTSQ[1] = 1.0f;
    const Status s = ComputeContributions(5, &a);  // TOTSUMSQ 0
    EXPECT_EQ(s.exit_status(), 2);
    EXPECT_EQ(s.lines().at(0), "l8static: all experiments have the same S/N ratio, so the percentage "
              "contributions need a division by a total sum of squares of 0");
  }
  {
    AnovaResult a;
    a.TOTSUMSQ = 1e-3f;
    a.FACTSQ[2] = 400.0f;  // 40000 percent
    const Status s = ComputeContributions(5, &a);
    EXPECT_EQ(s.exit_status(), 2);
    EXPECT_EQ(s.lines().at(0), "l8static: the percentage contribution of factor 2 is beyond the range of "
              "whole numbers (-32768 to 32767)");
  }
  {
    ExperimentDesign three = design;
    three.NLEVELS[4] = 3;
    AnovaResult a;
    EXPECT_EQ(ComputeLevelAverages(three, &a).exit_status(), 2);
  }
}

TEST(AnovaTest, VerdictLimitsAreInclusiveSingles) {
  const struct {
    float ratio;
    Additivity verdict;
  } cases[] = {
      {0.0f, Additivity::kExcellent},
      {0.1f, Additivity::kExcellent},
      {std::nextafter(0.1f, 1.0f), Additivity::kPoor},
      {0.25f, Additivity::kPoor},
      {std::nextafter(0.25f, 1.0f), Additivity::kFailure},
      {0.2999f, Additivity::kFailure},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JudgeAdditivity(c.ratio), c.verdict) << "ERRRATIO " << c.ratio;
  }
}

TEST(AnovaTest, ErrorPercentIsCutToOneDecimal) {
  const struct {
    float ratio;
    const char* text;  // number text of P
  } cases[] = {
      {0.0537f, " 5.3"}, {0.2999f, " 29.9"}, {0.1f, " 10"},   {0.25f, " 25"},
      {0.0f, " 0"},      {0.00251f, " .2"},  {0.0999f, " 9.9"}, {0.8f, " 80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SingleText(ErrorPercent(c.ratio)), c.text) << "ERRRATIO " << c.ratio;
  }
}

TEST(AnovaTest, FRatioRoundsHalvesToEvenAndGuardsItsDivisor) {
  const struct {
    float meansqfact, meansqerr;
    int fratio;  // -1: error
  } cases[] = {
      {2.5f, 1.0f, 2}, {3.5f, 1.0f, 4}, {92.16f, 1.0f, 92}, {1.0f, 0.0f, -1}, {40000.0f, 1.0f, -1},
  };
  for (const auto& c : cases) {
    AnovaResult a;
    a.MEANSQFACT[1] = c.meansqfact;
    a.MEANSQERR = c.meansqerr;
    int16_t f = -7;
    const Status s = ComputeFRatio(a, 1, &f);
    if (c.fratio < 0) {
      EXPECT_EQ(s.exit_status(), 2) << c.meansqfact << "/" << c.meansqerr;
    } else {
      EXPECT_TRUE(s.ok());
      EXPECT_EQ(f, c.fratio) << c.meansqfact << "/" << c.meansqerr;
    }
  }
  AnovaResult zero;
  int16_t f = 0;
  EXPECT_EQ(ComputeFRatio(zero, 1, &f).lines().at(0),
            "l8static: the error mean square is 0, so the F ratios need a division by 0");
}

TEST(AnovaTest, FRatiosOfEveryFactorOnlyWithErrorDegreesOfFreedom) {
  AnovaResult a;
  a.DOFERR = 2;
  a.MEANSQERR = 0.5f;
  a.MEANSQFACT = {0, 6.0f, 1.25f, 0.1f, 0, 0, 0, 99.0f};
  ASSERT_TRUE(ComputeFRatios(3, &a).ok());
  EXPECT_EQ(a.FRATIO, (std::array<int16_t, 8>{0, 12, 2, 0, 0, 0, 0, 0}));
  // No error degrees of freedom: no F ratios, even over a zero MEANSQERR.
  a.DOFERR = 0;
  a.MEANSQERR = 0.0f;
  ASSERT_TRUE(ComputeFRatios(3, &a).ok());
  EXPECT_EQ(a.FRATIO, (std::array<int16_t, 8>{}));
  // The first factor whose ratio does not fit 16 bits ends the analysis.
  a.DOFERR = 1;
  a.MEANSQERR = 1e-4f;
  const Status s = ComputeFRatios(3, &a);
  EXPECT_EQ(s.exit_status(), 2);
  EXPECT_EQ(s.lines().at(0), "l8static: the F ratio of factor 1 is beyond the range of whole numbers (-32768 "
            "to 32767)");
}

}  // namespace
}  // namespace l8
