// The translation of the predicted S/N ratios into the characteristic: the
// values of every type, the empty result of type 5, and the checks that
// stop a division by zero or a value that is not finite.
#include "classic/settings_translation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace l8 {
namespace {

// The division is done in single precision and the power in double, then rounded back to single.
// The 3 dB are the distance of the test's 20 dB and 26 dB from the 23 dB mean, so R = 10^0.15 =
// 1.4125375.
const float kTranslationR = static_cast<float>(std::pow(10.0, static_cast<double>(3.0f / 20.0f)));

struct Translated {
  Status status;
  std::optional<CharacteristicValues> values;
};

// OVMEAN 23 dB; the data lie between YMIN and YMAX = 5 unless said.
Translated Translate(int16_t type, float pn, float po, float r = kTranslationR, float yideal = 0.0f,
                     float ymax = 5.0f) {
  ObservationTable obs;
  obs.YIDEAL = yideal;
  obs.YMAX = ymax;
  AnovaResult anova;
  anova.OVMEAN = 23.0f;
  anova.SDPREDRATIO = r;
  Translated t;
  // Starting from a filled result makes a call that leaves its output untouched fail the tests
  // that expect no values.
  t.values = CharacteristicValues{1, 1, 1, 1, 1, 1};  // must be replaced
  t.status = TranslateSettingsPrediction(type, obs, anova, pn, po, &t.values);
  return t;
}

// Types 1 and 3 use the deviation d(x) = 10^(-x/20), type 2 its reciprocal and type 4 the power
// 10^(x/10). The predicted value is divided and multiplied by R for the ends of its range: for
// type 4, 398.10718 / 1.4125375 = 281.83829. The improvement is a difference except for type 3,
// where it is the ratio 0.1 / 0.0501187 = 1.9952623.
TEST(SettingsTranslationTest, ValuesOfEveryType) {
  struct Case {
    int16_t type;
    float yideal, ymax;
    CharacteristicValues expected;
  };
  // Pn = 20 dB, Po = 26 dB, OVMEAN = 23 dB: d(20) = 0.1, d(26) = 0.0501187,
  // d(23) = 0.0707946; R = 1.4125375.
  const Case cases[] = {
      {1, 1.0f, 0.9f, {0.9f, 0.9498813f, 0.9645185f, 0.9292051f, 0.0498813f, 0.9292054f}},
      {1, 0.0f, 5.0f, {0.1f, 0.0501187f, 0.0354813f, 0.0707946f, 0.0498813f, 0.0707946f}},
      {2, 0.0f, 5.0f, {10.0f, 19.952623f, 14.125375f, 28.183829f, 9.952623f, 14.125375f}},
      {3, 0.0f, 5.0f, {0.1f, 0.0501187f, 0.0354813f, 0.0707946f, 1.9952623f, 0.0707946f}},
      {4, 0.0f, 5.0f, {100.0f, 398.10718f, 281.83829f, 562.34133f, 298.10718f, 199.52623f}},
  };
  for (const Case& c : cases) {
    Translated t = Translate(c.type, 20.0f, 26.0f, kTranslationR, c.yideal, c.ymax);
    ASSERT_TRUE(t.status.ok()) << "type " << c.type;
    ASSERT_TRUE(t.values.has_value()) << "type " << c.type;
    const CharacteristicValues& v = *t.values;
    const CharacteristicValues& e = c.expected;
    // All six values share a tolerance scaled by the high end. For type 3 it is about 1.4e-7,
    // roughly one single-precision step at the improvement of 1.995.
    const float tol = 2e-6f * std::fabs(e.high);
    EXPECT_NEAR(v.nominal, e.nominal, tol) << "type " << c.type;
    EXPECT_NEAR(v.predicted, e.predicted, tol) << "type " << c.type;
    EXPECT_NEAR(v.low, e.low, tol) << "type " << c.type;
    EXPECT_NEAR(v.high, e.high, tol) << "type " << c.type;
    EXPECT_NEAR(v.improvement, e.improvement, tol) << "type " << c.type;
    EXPECT_NEAR(v.mean, e.mean, tol) << "type " << c.type;
  }
}

TEST(SettingsTranslationTest, CaseFiveAndUnknownTypesGiveNoValues) {
  // 0 and 6 lie just outside the numbered types; like type 5 they give an ok status, so callers
  // must test the optional as well as the status.
  for (int16_t type : {0, 5, 6}) {
    Translated t = Translate(type, 20.0f, 26.0f);
    EXPECT_TRUE(t.status.ok()) << "type " << type;
    EXPECT_FALSE(t.values.has_value()) << "type " << type;
  }
}

TEST(SettingsTranslationTest, ValuesThatAreNotFiniteEndWithAnErrorAndNoValues) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int16_t type;
    float pn, po, r;
    const char* line;
  };
  // Each row names the first quantity that fails. With R infinite the low end is 398.1 / inf = 0,
  // which is finite, so the high end is reported.
  const Case cases[] = {
      // 10^(-PREDNOM/20) overflows the single range.
      {1, -1000.0f, 26.0f, kTranslationR, "l8static: the deviation from the ideal value predicted for the nominal settings is beyond the range of numbers"},
      {1, 20.0f, 26.0f, 0.0f, "l8static: the low end of the predicted range needs a division by 0"},
      // 10^(-PREDNEW/20) underflows to 0: 1/0.
      {2, 20.0f, 1000.0f, kTranslationR,
       "l8static: the predicted value for the trial settings needs a division by 0"},
      {2, nan, 26.0f, kTranslationR, "l8static: the reciprocal of the value predicted for the nominal settings is beyond the range of numbers"},
      {3, 20.0f, 26.0f, 0.0f, "l8static: the low end of the predicted range needs a division by 0"},
      {3, 20.0f, 1000.0f, kTranslationR, "l8static: the improvement ratio needs a division by 0"},
      {4, 500.0f, 26.0f, kTranslationR, "l8static: the predicted value for the nominal settings is beyond the range of numbers"},
      {4, 20.0f, 26.0f, inf, "l8static: the high end of the predicted range is beyond the range of numbers"},
  };
  for (const Case& c : cases) {
    Translated t = Translate(c.type, c.pn, c.po, c.r);
    EXPECT_EQ(t.status.exit_status(), 2) << c.line;
    // The size is asserted first because the next check reads element 0.
    ASSERT_EQ(t.status.lines().size(), 1u) << c.line;
    EXPECT_EQ(t.status.lines()[0], c.line);
    EXPECT_FALSE(t.values.has_value()) << c.line;
  }
}

}  // namespace
}  // namespace l8
