// Pooling of error: which factors qualify and what pooling changes.
#include "classic/pooling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace l8 {
namespace {

// Builds an AnovaResult by hand for each case, passes it to PoolErrors and checks both the
// returned decision and the changed copy of the analysis. Factors whose percentage is below 30
// divided by the factor count give their sum of squares and one degree of freedom each to the
// error. The expected values are worked out beside the input, in the same loop, so the two must
// stay in step.
struct PoolCase {
  const char* what;
  std::vector<int16_t> pct;     // PCTFACT of factors 1 to NFACT
  std::vector<bool> pooled;     // expected POOLFLAG
  int16_t doferr_after;
  int16_t nactive;
};

TEST(PoolingTest, QualificationAndUpdatedError) {
  const PoolCase cases[] = {
      {"five factors 40/30/20/5/3", {40, 30, 20, 5, 3}, {0, 0, 0, 1, 1}, 4, 3},
      {"six factors, one at exactly 5 %", {30, 25, 20, 10, 10, 5}, {0, 0, 0, 0, 0, 0}, 1, 6},
      {"seven factors, one at 4 %", {30, 20, 16, 15, 10, 5, 4}, {0, 0, 0, 0, 0, 0, 1}, 1, 6},
      {"seven factors, none below", {20, 20, 15, 15, 10, 10, 10}, {0, 0, 0, 0, 0, 0, 0}, 0, 7},
      {"six factors, none below", {20, 20, 20, 15, 15, 10}, {0, 0, 0, 0, 0, 0}, 1, 6},
      {"five factors, all below", {3, 4, 5, 2, 0}, {1, 1, 1, 1, 1}, 7, 0},
  };
  for (const PoolCase& c : cases) {
    const int nfact = static_cast<int>(c.pct.size());
    AnovaResult a;
    a.OVMEAN = -20.0f;
    a.ERRSQ = -0.5f;  // slightly negative: its magnitude is used
    a.DOFERR = static_cast<int16_t>(7 - nfact);
    // No case expects 99, so a mean square that is not recomputed shows up even where nothing is
    // pooled.
    a.MEANSQERR = 99.0f;
    // Starts at the magnitude of ERRSQ and gains FACTSQ of each pooled factor. In the first case
    // factors 4 and 5 give 0.5 + 1.0 + 1.25 = 2.75.
    float pooled_sq = 0.5f;
    int pooled_count = 0;
    for (int i = 1; i <= nfact; ++i) {
      a.PCTFACT[i] = c.pct[i - 1];
      a.FACTSQ[i] = 0.25f * i;  // dyadic, so POOLSQ is exact
      a.MEANSQFACT[i] = a.FACTSQ[i];
      a.MEANFACT[i][1] = -21.0f;
      a.MEANFACT[i][2] = -19.0f;
      a.OPTLEV[i] = 2;
      if (c.pooled[i - 1]) {
        pooled_sq += a.FACTSQ[i];
        ++pooled_count;
      }
    }
    const PooledAnalysis result = PoolErrors(nfact, a);
    const PoolingDecision& p = result.decision;

    SCOPED_TRACE(c.what);
    // The analysis before pooling stays as it was.
    EXPECT_EQ(a.DOFERR, 7 - nfact);
    EXPECT_EQ(a.MEANSQERR, 99.0f);
    for (int i = 1; i <= nfact; ++i) {
      EXPECT_EQ(a.MEANFACT[i][1], -21.0f) << "factor " << i;
      EXPECT_EQ(a.OPTLEV[i], 2) << "factor " << i;
    }
    const AnovaResult& pooled_analysis = result.analysis;
    for (int i = 1; i <= nfact; ++i) {
      EXPECT_EQ(p.POOLFLAG[i], c.pooled[i - 1]) << "factor " << i;
      const bool pooled = c.pooled[i - 1];
      EXPECT_EQ(pooled_analysis.MEANFACT[i][1], pooled ? -20.0f : -21.0f) << "factor " << i;
      EXPECT_EQ(pooled_analysis.MEANFACT[i][2], pooled ? -20.0f : -19.0f) << "factor " << i;
      if (pooled) {
        // The input sets only levels 1 and 2; pooling puts the overall mean in entries 0 and 3 as
        // well.
        EXPECT_EQ(pooled_analysis.MEANFACT[i][0], -20.0f);
        EXPECT_EQ(pooled_analysis.MEANFACT[i][3], -20.0f);
      }
      // Level 0 marks a factor without an optimum level.
      EXPECT_EQ(pooled_analysis.OPTLEV[i], pooled ? 0 : 2) << "factor " << i;
      // What the tables print of a pooled factor stays as it was.
      EXPECT_EQ(pooled_analysis.FACTSQ[i], 0.25f * i);
      EXPECT_EQ(pooled_analysis.PCTFACT[i], c.pct[i - 1]);
    }
    EXPECT_EQ(p.POOLABLE, pooled_count > 0);
    EXPECT_EQ(p.POOLED, pooled_count > 0);
    EXPECT_EQ(p.NACTIVE, c.nactive);
    EXPECT_EQ(pooled_analysis.DOFERR, c.doferr_after);
    EXPECT_EQ(p.POOLSQ, pooled_sq);
    // Seven factors without pooling leave no degrees of freedom, so the sum itself stands in for
    // the quotient. In the first case 2.75 / 4 gives 0.6875.
    const float meansqerr = c.doferr_after <= 0 ? 0.5f : pooled_sq / c.doferr_after;
    EXPECT_EQ(pooled_analysis.MEANSQERR, meansqerr);
    for (int i = 1; i <= nfact; ++i) EXPECT_EQ(p.SDFACT[i], std::sqrt(meansqerr / 4.0f));
  }
}

TEST(PoolingTest, LimitByFactorCount) {
  // At most 5 % with five factors (30/5 = 6), at most 4 % with six or seven.
  const struct {
    int nfact;
    int16_t pct;
    bool qualifies;
  } cases[] = {
      {5, 5, true}, {5, 6, false}, {6, 4, true}, {6, 5, false},
      {7, 4, true}, {7, 5, false}, {5, -1, true},
  };
  // 30/7 is about 4.29, so 4 % qualifies with seven factors; a quotient cut to 4 under the strict
  // comparison would refuse it. A negative percentage qualifies too.
  for (const auto& c : cases) {
    EXPECT_EQ(QualifiesForPooling(c.pct, c.nfact), c.qualifies)
        << c.pct << " % with " << c.nfact << " factors";
  }
}

}  // namespace
}  // namespace l8
