// The signal-to-noise pass: per-run statistics of the stored observations
// and the S/N ratio in decibels for the chosen characteristic. No I/O; the
// run phases write the channel 7 line and the Table 4.5 row of each run.
#pragma once

#include "base/status.h"
#include "classic/anova_result.h"
#include "classic/observation_table.h"

namespace l8 {

// The common logarithm: ln(x) / ln(10) in double precision, rounded once to
// single. REQUIRES: x > 0 and finite (callers check).
float LOG10(float x);

// Computes YMEAN, YSQMEAN, YVAR (when NOBS is not 1), YINVSQMEAN and
// YINVMEAN (characteristics 2 and 5 only) and SN of run r (1 to 8) into
// *anova, every sum accumulated in single precision in observation order.
// Quantities a characteristic does not compute keep their values.
// REQUIRES: table.YOBS[run] holds NOBS values. Fails with one error line
// that says in words which experiment (run) failed and why: a zero reaching
// a logarithm or a divisor ("l8static: experiment 2: all observations are
// 0, so the smaller-the-better ratio needs the logarithm of 0"), or a result
// beyond single precision.
Status ComputeSnRatio(const ObservationTable& table, int sn_kind, int run, AnovaResult* anova);

}  // namespace l8
