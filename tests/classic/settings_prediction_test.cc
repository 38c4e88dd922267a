// PredictSettings and the settings text.
#include "classic/settings_prediction.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

// Level averages of seven factors about OVMEAN = 10: factor f lies f/8
// above the mean at level 1 and 2f/8 below it at level 2 (exact in binary,
// so every sum below is exact and the expectations need no rounding).
AnovaResult SevenFactorAnova() {
  AnovaResult anova;
  anova.OVMEAN = 10.0f;
  for (int f = 1; f <= 7; ++f) {
    anova.MEANFACT[f][0] = anova.OVMEAN;
    anova.MEANFACT[f][1] = anova.OVMEAN + f / 8.0f;
    anova.MEANFACT[f][2] = anova.OVMEAN - 2.0f * f / 8.0f;
    anova.MEANFACT[f][3] = anova.OVMEAN;
  }
  return anova;
}

TEST(PredictSettingsTest, AllZeroLevelsGiveOverallMean) {
  AnovaResult anova = SevenFactorAnova();
  anova.OVMEAN = 13.37f;
  for (int f = 1; f <= 7; ++f) anova.MEANFACT[f][0] = anova.OVMEAN;
  for (int nfact : {5, 6, 7}) {
    EXPECT_EQ(PredictSettings(anova, nfact, LevelSet{}), 13.37f) << "nfact " << nfact;
  }
}

TEST(PredictSettingsTest, EachFactorUsesItsOwnColumn) {
  const AnovaResult anova = SevenFactorAnova();
  // Only factor f at level 1 or 2: the prediction moves by that factor's
  // own effect, the seventh factor included.
  for (int f = 1; f <= 7; ++f) {
    LevelSet levels{};
    levels[f] = 1;
    EXPECT_EQ(PredictSettings(anova, 7, levels), 10.0f + f / 8.0f) << "factor " << f;
    levels[f] = 2;
    EXPECT_EQ(PredictSettings(anova, 7, levels), 10.0f - 2.0f * f / 8.0f) << "factor " << f;
  }
  // Factors beyond nfact are not read.
  LevelSet levels{};
  levels[7] = 1;
  EXPECT_EQ(PredictSettings(anova, 6, levels), 10.0f);
  // All seven at level 1: the sum of the seven effects (28/8).
  levels = {0, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(PredictSettings(anova, 7, levels), 13.5f);
}

TEST(PredictSettingsTest, PooledFactorNeverChangesThePrediction) {
  AnovaResult anova = SevenFactorAnova();
  // Pooling sets every level average of factor 3 to OVMEAN.
  for (int j = 0; j <= 3; ++j) anova.MEANFACT[3][j] = anova.OVMEAN;
  LevelSet levels = {0, 1, 2, 0, 1, 2, 0, 0};
  const float base = PredictSettings(anova, 5, levels);
  for (int16_t level : {1, 2}) {
    levels[3] = level;
    EXPECT_EQ(PredictSettings(anova, 5, levels), base) << "level " << level;
  }
}

TEST(PredictSettingsTest, AccumulatesInFactorOrderInSinglePrecision) {
  // Effects whose single-precision sum depends on the order: 1e8 first,
  // then 1 and -1e8; added in factor order the 1 (and OVMEAN) are lost
  // against 1e8, where the exact sum would be 1.5.
  AnovaResult anova;
  anova.OVMEAN = 0.5f;
  anova.MEANFACT[1][1] = 1e8f + 0.5f;
  anova.MEANFACT[2][1] = 1.5f;
  anova.MEANFACT[3][1] = -1e8f + 0.5f;
  for (int f = 4; f <= 5; ++f) anova.MEANFACT[f][0] = 0.5f;
  const LevelSet levels = {0, 1, 1, 1, 0, 0, 0, 0};
  float expected = (anova.MEANFACT[1][1] - 0.5f) + 0.5f;
  expected = expected + (anova.MEANFACT[2][1] - 0.5f);
  expected = expected + (anova.MEANFACT[3][1] - 0.5f);
  EXPECT_EQ(PredictSettings(anova, 5, levels), expected);
  EXPECT_EQ(expected, 0.0f);
}

TEST(SettingsTextTest, LetterAndLastDigitOfEachLevel) {
  ExperimentDesign design;
  const char* letters = "ABCDEFG";
  for (int f = 1; f <= 7; ++f) design.FACTCHAR[f] = std::string(1, letters[f - 1]);
  struct Case {
    int nfact;
    LevelSet levels;
    const char* text;
  };
  const Case cases[] = {
      {5, {0, 1, 2, 1, 2, 1, 0, 0}, "A1 B2 C1 D2 E1 "},
      {7, {0, 1, 2, 1, 2, 1, 2, 1}, "A1 B2 C1 D2 E1 F2 G1 "},
      {6, {0, 0, 10, -1, 2, 1, 1, 9}, "A0 B0 C1 D2 E1 F1 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsText(design, c.nfact, c.levels), c.text) << c.text;
  }
}

}  // namespace
}  // namespace l8
