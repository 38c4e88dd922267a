// Level averages and analysis of variance of the eight S/N ratios: the
// average SN per factor and level, the overall average, the sums of squares,
// the error term and its degrees of freedom, the additivity verdict and each
// factor's percentage contribution. Pure computation in single precision;
// the run phases write the lines.
#pragma once

#include <array>
#include <cstdint>

#include "base/status.h"
#include "classic/anova_result.h"
#include "classic/experiment_design.h"
#include "classic/l8_array.h"  // LevelRuns, NRUNS, LEVRUNS, DOFFACT, CONFRUNS

namespace l8 {

// Sum of values[runs[0..count-1]] added in list order into a single that
// starts at 0, divided by n.
float AverageOverRuns(const std::array<float, 9>& values, const int* runs, int count, float n);

// Level averages: MEANFACT of all seven columns from SN, LEVELS (NLEVELS for
// factors 1 to NFACT, 3 for the columns beyond), OVMEAN as the mean of the
// factors' level averages, MEANFACT(i, 0) = OVMEAN, and every level of a
// column beyond NFACT set to OVMEAN. Fails when a control factor does not
// have two levels (the analysis is defined for two-level factors only).
Status ComputeLevelAverages(const ExperimentDesign& design, AnovaResult* anova);

// TOTSUMSQ, FACTSQ, MEANSQFACT, TOTFACTSQ, DOFUSED, DOFERR, ERRSQ, MEANSQERR
// and ERRRATIO for factors 1 to nfact. REQUIRES: the level averages are in.
// Fails when TOTFACTSQ is 0 (the divisor of ERRRATIO) or a result is not
// finite.
Status ComputeVarianceAnalysis(int nfact, AnovaResult* anova);

// The additivity verdict by the size of ERRRATIO (single-precision limits
// 0.1 and 0.25, both inclusive from below).
enum class Additivity {
  kExcellent,  // ERRRATIO <= 0.1: error very low
  kPoor,       // 0.1 < ERRRATIO <= 0.25: error rather high
  kFailure,    // ERRRATIO > 0.25: error too high, the run ends
};
Additivity JudgeAdditivity(float ERRRATIO);

// The error in percent cut to one decimal: INT(ERRRATIO * 1000) / 10, INT
// rounding down (0.0537 gives 5.3, 0.2999 gives 29.9).
float ErrorPercent(float ERRRATIO);

// PCTFACT(i) = FACTSQ(i) * 100 / TOTSUMSQ rounded halves to even, i = 1 to
// nfact. Fails when TOTSUMSQ is 0 or a percentage does not fit 16 bits.
Status ComputeContributions(int nfact, AnovaResult* anova);

// The F ratio of factor i: MEANSQFACT(i) / MEANSQERR rounded halves to
// even. Fails when MEANSQERR is 0 or the ratio does not fit 16 bits.
Status ComputeFRatio(const AnovaResult& anova, int i, int16_t* fratio);

// FRATIO(i) for factors 1 to nfact, as Tables 4.6 and 4.9 print them: by
// ComputeFRatio when DOFERR > 0, else 0 (the tables then print none).
// REQUIRES: pooling is done (it changes DOFERR and MEANSQERR). Fails as
// ComputeFRatio does, naming the first factor that fails.
Status ComputeFRatios(int nfact, AnovaResult* anova);

}  // namespace l8
