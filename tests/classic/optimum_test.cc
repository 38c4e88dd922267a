// Optimum levels, the optimum-settings text and the prediction band.
#include "classic/optimum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/analysis_fixture.h"

namespace l8 {
namespace {

// Checks three steps that follow the analysis of variance: choosing the better level of each
// factor, writing the chosen levels as text, and working out the prediction band. Each test fills
// the result and pooling structures by hand, so no step depends on another's output.
TEST(OptimumTest, LargerAverageWinsAndPooledFactorsStayAtZero) {
  AnovaResult a;
  PoolingDecision p;
  const float averages[5][2] = {{-23, -17}, {-18, -22}, {-20, -20}, {-20, -20}, {-1, -2}};
  for (int i = 1; i <= 5; ++i) {
    a.LEVELS[i] = 2;
    a.MEANFACT[i][1] = averages[i - 1][0];
    a.MEANFACT[i][2] = averages[i - 1][1];
  }
  p.POOLFLAG[4] = true;  // pooling left OPTLEV(4) at 0
  ChooseOptimumLevels(5, p, &a);
  const int16_t optlev[6] = {0, 2, 1, 1, 0, 1};  // equal averages: the lower level
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(a.OPTLEV[i], optlev[i]) << "factor " << i;
    for (int j = 1; j <= 2; ++j) {
      // A pooled factor has no star at either level; the others have one, at the chosen level.
      const bool marked = !p.POOLFLAG[i] && j == optlev[i];
      EXPECT_EQ(a.OPTMARK[i][j], marked ? "*" : " ") << "factor " << i << " level " << j;
    }
  }
}

TEST(OptimumTest, SettingTextByFactorCount) {
  const struct {
    int nfact;
    const char* text;
  } cases[] = {
      {5, "A1 B2 C1 D2 E1 "},
      {6, "A1 B2 C1 D2 E1 F0 "},
      {7, "A1 B2 C1 D2 E1 F0 G1"},
  };
  for (const auto& c : cases) {
    AnovaResult a;
    // Factor 6 has level 0, which is still written, as "F0".
    const int16_t levels[8] = {0, 1, 2, 1, 2, 1, 0, 1};
    for (int i = 1; i <= 7; ++i) a.OPTLEV[i] = levels[i];
    EXPECT_EQ(OptimumSettingText(SampleDesign(c.nfact), a), c.text) << c.nfact << " factors";
  }
}

TEST(OptimumTest, PredictionErrorFigures) {
  const struct {
    const char* what;
    int16_t nactive;
    float meansqerr;
    float neff, predvar;
  } cases[] = {
      {"five factors, none pooled", 5, 2.0f, 1.0f / 0.75f, 2.0f},
      {"five factors, two pooled", 3, 2.0f, 2.0f, 1.5f},
      {"all pooled", 0, 2.0f, 8.0f, 0.75f},
      {"seven factors, none pooled", 7, 2.0f, 1.0f, 2.5f},
  };
  for (const auto& c : cases) {
    AnovaResult a;
    PoolingDecision p;
    p.NACTIVE = c.nactive;
    a.MEANSQERR = c.meansqerr;
    ASSERT_TRUE(ComputePredictionError(p, &a).ok());
    SCOPED_TRACE(c.what);
    // The expected figures fit NEFF = 8 / (1 + NACTIVE): three active factors give 2.
    EXPECT_EQ(a.NEFF, c.neff);
    // These fit MEANSQERR * (1 / NEFF + 1 / 4): 2 * (0.5 + 0.25) = 1.5 for three active factors.
    EXPECT_EQ(a.PREDVAR, c.predvar);
    EXPECT_EQ(a.SDPRED, 2.0f * std::sqrt(c.predvar));
    EXPECT_EQ(a.SDPREDRATIO,
              static_cast<float>(std::pow(10.0, static_cast<double>(a.SDPRED / 20.0f))));
  }
  // A band of 6 dB (PREDVAR 9 with three active factors) is a ratio of about 1.995.
  AnovaResult a;
  PoolingDecision p;
  p.NACTIVE = 3;
  // With NEFF 2 this gives 12 * 0.75 = 9, so the band is 2 * 3 = 6 and the ratio 10^(6/20).
  a.MEANSQERR = 12.0f;
  ASSERT_TRUE(ComputePredictionError(p, &a).ok());
  EXPECT_EQ(a.SDPRED, 6.0f);
  EXPECT_NEAR(a.SDPREDRATIO, 1.99526f, 1e-5f);
}

}  // namespace
}  // namespace l8
