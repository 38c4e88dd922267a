// Per-run statistics and S/N ratios: the worked values, single-precision
// accumulation, and the zeros that stop the run.
#include "classic/sn_ratios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace l8 {
namespace {

// A table whose run 1 holds `values` (stored deviations).
ObservationTable OneRun(const std::vector<float>& values) {
  ObservationTable table;
  table.QCNAME = "  ROUGHNESS ";
  table.NOBS = static_cast<float>(values.size());
  // Slot 0 is a filler: observations are numbered from 1, so the first value goes to index 1 and
  // NOBS does not count the filler.
  table.YOBS[1].assign(1, 0.0f);
  table.YOBS[1].insert(table.YOBS[1].end(), values.begin(), values.end());
  return table;
}

// The common logarithm as the analysis defines it, written out again.
float Log10Reference(float x) {
  // The quotient of natural logarithms is taken in double and rounded to single once. Another
  // formula could differ in the last bit, and the tests compare S/N ratios for exact equality.
  return static_cast<float>(std::log(static_cast<double>(x)) / std::log(10.0));
}

TEST(SnRatiosTest, WorkedValues) {
  struct Case {
    int sn_kind;
    std::vector<float> values;
    float sn;
  };
  // Kind 1 takes the mean square, kind 2 the mean squared reciprocal, kind 4 the mean and kind 5
  // the mean reciprocal. Kind 3 divides the squared mean by the variance: for 9, 10, 11 that is
  // 100 / 1, hence 20 dB.
  const Case cases[] = {
      {1, {1, 2, 3}, -10.0f * Log10Reference(14.0f / 3.0f)},
      {2, {1, 2, 4}, -10.0f * Log10Reference((1.0f + 0.25f + 0.0625f) / 3.0f)},
      {3, {9, 10, 11}, 20.0f},
      {4, {99, 100, 101}, 20.0f},
      {5, {1, 2, 4}, -10.0f * Log10Reference((1.0f + 0.5f + 0.25f) / 3.0f)},
      {1, {1.2f, 1.4f, 1.3f}, -10.0f * Log10Reference((1.44f + 1.96f + 1.69f) / 3.0f)},
  };
  for (const Case& c : cases) {
    AnovaResult anova;
    ASSERT_TRUE(ComputeSnRatio(OneRun(c.values), c.sn_kind, 1, &anova).ok());
    EXPECT_EQ(anova.SN[1], c.sn) << "characteristic " << c.sn_kind << ", first value "
                                 << c.values[0];
  }
  // Checks the reference itself against a decimal figure, since the cases above would not notice
  // an error shared by both sides.
  EXPECT_NEAR(-10.0f * Log10Reference(14.0f / 3.0f), -6.69, 0.005);
}

// The squares 81 + 100 + 121 give 302. The variance divides by one less than the number of
// observations: (1 + 0 + 1) / 2 = 1, where dividing by 3 would give 2/3.
TEST(SnRatiosTest, StatisticsOfARun) {
  AnovaResult anova;
  ASSERT_TRUE(ComputeSnRatio(OneRun({9, 10, 11}), 3, 1, &anova).ok());
  EXPECT_EQ(anova.YMEAN[1], 10.0f);
  EXPECT_EQ(anova.YSQMEAN[1], 302.0f / 3.0f);
  EXPECT_EQ(anova.YVAR[1], 1.0f);
  EXPECT_EQ(anova.YINVMEAN[1], 0.0f);
  EXPECT_EQ(anova.YINVSQMEAN[1], 0.0f);

  ASSERT_TRUE(ComputeSnRatio(OneRun({1, 2, 4}), 2, 1, &anova).ok());
  EXPECT_EQ(anova.YINVMEAN[1], 1.75f / 3.0f);
  EXPECT_EQ(anova.YINVSQMEAN[1], 1.3125f / 3.0f);
}

TEST(SnRatiosTest, ReciprocalMeansOnlyForCharacteristicsTwoAndFive) {
  for (int kind = 1; kind <= 5; ++kind) {
    // A new record for each kind keeps reciprocal means computed for kind 2 from showing up under
    // kinds 3 and 4.
    AnovaResult anova;
    ASSERT_TRUE(ComputeSnRatio(OneRun({1, 2, 4}), kind, 1, &anova).ok()) << kind;
    const bool computed = kind == 2 || kind == 5;
    EXPECT_EQ(anova.YINVMEAN[1] != 0.0f, computed) << "characteristic " << kind;
    EXPECT_EQ(anova.YINVSQMEAN[1] != 0.0f, computed) << "characteristic " << kind;
  }
}

TEST(SnRatiosTest, SumsAreStoredInSinglePrecisionInObservationOrder) {
  // 2^24 + 1 rounds back to 2^24 in single precision, so each 1 is lost.
  AnovaResult anova;
  // The sum stays at 16777216, because each 1 is added separately to a value whose next
  // single-precision neighbour is 2 away.
  ASSERT_TRUE(ComputeSnRatio(OneRun({16777216.0f, 1.0f, 1.0f}), 4, 1, &anova).ok());
  EXPECT_EQ(anova.YMEAN[1], 16777216.0f / 3.0f);
  // In the other order the two ones add up first.
  ASSERT_TRUE(ComputeSnRatio(OneRun({1.0f, 1.0f, 16777216.0f}), 4, 1, &anova).ok());
  // 1 + 1 = 2 is exact, and 2^24 + 2 can be represented, so nothing is lost. The record is reused,
  // so the sums must also start afresh on every call.
  EXPECT_EQ(anova.YMEAN[1], 16777218.0f / 3.0f);
}

TEST(SnRatiosTest, SingleObservationLeavesTheVarianceAtZero) {
  // Kind 3 is left out because it divides by the variance and reports an error for a single
  // observation. The other kinds must not fail on a divisor of n - 1 = 0.
  for (int kind : {1, 2, 4, 5}) {
    AnovaResult anova;
    EXPECT_TRUE(ComputeSnRatio(OneRun({2.0f}), kind, 1, &anova).ok()) << kind;
    EXPECT_EQ(anova.YVAR[1], 0.0f) << kind;
  }
}

TEST(SnRatiosTest, ZeroThatReachesALogarithmOrADivisorIsAnError) {
  struct Case {
    int sn_kind;
    std::vector<float> values;
    const char* line;
  };
  // The rows also fix which check comes first. Three zeros under kind 3 have both a zero mean and
  // a zero variance, and the variance is reported. A lone value gets its own message instead of
  // the one for equal observations. In single precision 1e-30 squared becomes 0, 1e20 squared
  // overflows, and 3e38 + 3e38 overflows in the sum although the mean itself would fit.
  const Case cases[] = {
      {1, {0, 0, 0},
       "experiment 1: all observations are 0, so the smaller-the-better ratio needs the "
       "logarithm of 0"},
      {2, {1, 0, 2},
       "experiment 1: observation 2 is 0, so the larger-the-better ratio needs a division by 0"},
      {5, {0, 1, 2}, "experiment 1: observation 1 is 0, so the ratio of case 5 needs a division by 0"},
      {3, {4, 4, 4},
       "experiment 1: all observations are equal, so the nominal-the-best ratio needs a division "
       "by their variance of 0"},
      {3, {0, 0, 0},
       "experiment 1: all observations are equal, so the nominal-the-best ratio needs a division "
       "by their variance of 0"},
      {3, {2},
       "experiment 1: there is one observation per experiment, so the nominal-the-best ratio has "
       "no variance to divide by"},
      {3, {1, -1},
       "experiment 1: the mean of the observations is 0, so the nominal-the-best ratio needs the "
       "logarithm of 0"},
      {4, {0, 0},
       "experiment 1: the mean of the observations is 0, so the ratio of the mean needs the "
       "logarithm of 0"},
      {4, {-1, -2},
       "experiment 1: the mean of the observations is negative, so the ratio of the mean needs "
       "the logarithm of a negative number"},
      // The square of a tiny value is 0 in single precision.
      {1, {1e-30f},
       "experiment 1: the mean square of the observations is 0 in single precision, so the "
       "smaller-the-better ratio needs the logarithm of 0"},
      {2, {1e-30f},
       "experiment 1: observation 1 is so small that its square is 0, so the larger-the-better "
       "ratio needs a division by 0"},
      // A square beyond the single range.
      {4, {3e38f, 3e38f}, "experiment 1: the mean of the observations is too large for single precision"},
      {1, {1e20f},
       "experiment 1: the mean square of the observations is too large for single precision"},
  };
  for (const Case& c : cases) {
    AnovaResult anova;
    const Status status = ComputeSnRatio(OneRun(c.values), c.sn_kind, 1, &anova);
    std::ostringstream name;
    name << "characteristic " << c.sn_kind << ", " << c.values.size() << " values from "
         << c.values[0];
    EXPECT_EQ(status.exit_status(), 2) << name.str();
    // Comparing the whole list also proves that exactly one line is reported.
    EXPECT_EQ(status.lines(), std::vector<std::string>{std::string("l8static: ") + c.line})
        << name.str();
    // A failed run must leave its ratio at the initial 0, with no infinity or NaN stored.
    EXPECT_EQ(anova.SN[1], 0.0f) << name.str();
  }
}

TEST(SnRatiosTest, ErrorNamesTheRun) {
  ObservationTable table = OneRun({1, 2});
  // Slot 0 is again the filler, leaving two zero observations to match the NOBS of 2 set by
  // OneRun. Run 1 holds 1 and 2, which would pass, so the error can come only from run 6.
  table.YOBS[6] = {0.0f, 0.0f, 0.0f};
  AnovaResult anova;
  const Status status = ComputeSnRatio(table, 1, 6, &anova);
  EXPECT_EQ(status.lines().at(0),
            "l8static: experiment 6: all observations are 0, so the smaller-the-better ratio "
            "needs the logarithm of 0");
}

}  // namespace
}  // namespace l8
