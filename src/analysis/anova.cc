// Level averages, sums of squares, error term, verdict and contributions.
#include "analysis/anova.h"

#include <cmath>
#include <string>

#include "base/number_text.h"

namespace l8 {

namespace {

Status DivisionByZero(const char* quantity) {
  return Status::Error(std::string("l8static: division by zero: ") + quantity + " is 0");
}

Status NotFinite(const char* quantity) {
  return Status::Error(std::string("l8static: arithmetic error: ") + quantity +
                       " is not a finite number");
}

}  // namespace

// The entries of runs index values directly, and run numbers start at 1, so slot 0 of the array is
// never part of an average. The sum stays in single precision in the order given, so another order
// could change its last bits.
float AverageOverRuns(const std::array<float, 9>& values, const int* runs, int count, float n) {
  float sum = 0.0f;
  for (int k = 0; k < count; ++k) sum = sum + values[runs[k]];
  return sum / n;
}

// Needs SN filled in. It sets the OVMEAN, MEANFACT and LEVELS that ComputeVarianceAnalysis reads,
// so it has to run first.
Status ComputeLevelAverages(const ExperimentDesign& design, AnovaResult* anova) {
  AnovaResult& a = *anova;
  const int nfact = design.NFACT;
  for (int i = 1; i <= nfact; ++i) {
    if (design.NLEVELS[i] != 2) {
      return Status::Error("l8static: control factor " + std::to_string(i) +
                           " has " + std::to_string(design.NLEVELS[i]) +
                           " levels; the analysis needs two");
    }
  }
  for (int c = 1; c <= 7; ++c) {
    for (int j = 1; j <= 2; ++j) {
      a.MEANFACT[c][j] = AverageOverRuns(a.SN, LevelRuns(c, j).data(), 4, LEVRUNS);
    }
  }
  float sum = 0.0f;
  float count = 0.0f;
  for (int i = 1; i <= nfact; ++i) {
    a.LEVELS[i] = design.NLEVELS[i];
    for (int j = 1; j <= a.LEVELS[i]; ++j) {
      sum = sum + a.MEANFACT[i][j];
      count = count + 1.0f;
    }
  }
  // This averages the level averages of the factors' columns, not the runs themselves. Without a
  // factor it is 0/0, a NaN that the next check turns into an error.
  a.OVMEAN = sum / count;
  if (!std::isfinite(a.OVMEAN)) return NotFinite("OVMEAN");
  for (int i = 1; i <= nfact; ++i) a.MEANFACT[i][0] = a.OVMEAN;
  // A column without a control factor carries no effect.
  for (int i = nfact + 1; i <= 7; ++i) {
    // All four slots get the overall mean, replacing the averages computed above for this column,
    // so its levels show no difference.
    a.LEVELS[i] = 3;
    for (int j = 0; j <= 3; ++j) a.MEANFACT[i][j] = a.OVMEAN;
  }
  return Status::Ok();
}

Status ComputeVarianceAnalysis(int nfact, AnovaResult* anova) {
  AnovaResult& a = *anova;
  float squares = 0.0f;
  for (int r = 1; r <= 8; ++r) squares = squares + a.SN[r] * a.SN[r];
  // Total about the mean by the shortcut formula: S/N values 1 to 8 have squares summing to 204
  // and a mean of 4.5, so 204 - 20.25 * 8 = 42.
  a.TOTSUMSQ = squares - a.OVMEAN * a.OVMEAN * NRUNS;

  for (int i = 1; i <= nfact; ++i) {
    float factsq = 0.0f;
    for (int j = 1; j <= a.LEVELS[i]; ++j) {
      const float d = a.MEANFACT[i][j] - a.OVMEAN;
      factsq = factsq + LEVRUNS * (d * d);
    }
    a.FACTSQ[i] = factsq;
    a.MEANSQFACT[i] = a.FACTSQ[i] / DOFFACT;
  }

  a.TOTFACTSQ = 0.0f;
  // The overall mean takes the first degree of freedom, before any factor.
  a.DOFUSED = 1;
  for (int i = 1; i <= nfact; ++i) {
    a.TOTFACTSQ = a.TOTFACTSQ + a.FACTSQ[i];
    a.DOFUSED = static_cast<int16_t>(RoundHalfEven(a.DOFUSED + DOFFACT));
  }
  a.DOFERR = static_cast<int16_t>(RoundHalfEven(NRUNS - a.DOFUSED));
  a.ERRSQ = a.TOTSUMSQ - a.TOTFACTSQ;
  if (!std::isfinite(a.TOTSUMSQ)) return NotFinite("TOTSUMSQ");
  if (!std::isfinite(a.TOTFACTSQ)) return NotFinite("TOTFACTSQ");
  if (!std::isfinite(a.ERRSQ)) return NotFinite("ERRSQ");

  // ERRSQ is a difference of two nearly equal sums when the factors explain almost everything, so
  // rounding can leave it just below zero; the magnitude keeps the mean square from being
  // negative.
  const float magnitude = std::fabs(a.ERRSQ);
  // With no degrees of freedom left for the error, the magnitude stands undivided instead of being
  // divided by zero.
  a.MEANSQERR = a.DOFERR <= 0 ? magnitude : magnitude / static_cast<float>(a.DOFERR);
  if (a.TOTFACTSQ == 0.0f) return DivisionByZero("TOTFACTSQ");
  a.ERRRATIO = a.MEANSQERR / a.TOTFACTSQ;
  if (!std::isfinite(a.ERRRATIO)) return NotFinite("ERRRATIO");
  return Status::Ok();
}

// Both limits belong to the better verdict: a ratio of exactly 0.25 is still kPoor.
Additivity JudgeAdditivity(float ERRRATIO) {
  if (ERRRATIO <= 0.1f) return Additivity::kExcellent;
  if (ERRRATIO <= 0.25f) return Additivity::kPoor;
  return Additivity::kFailure;
}

// Cuts to one decimal instead of rounding: 0.1239 becomes 123.9, then 123, then 12.3 percent.
float ErrorPercent(float ERRRATIO) {
  const float permille = ERRRATIO * 1000.0f;
  return std::floor(permille) / 10.0f;
}

Status ComputeContributions(int nfact, AnovaResult* anova) {
  AnovaResult& a = *anova;
  if (a.TOTSUMSQ == 0.0f) return DivisionByZero("TOTSUMSQ");
  for (int i = 1; i <= nfact; ++i) {
    const float pct = a.FACTSQ[i] * 100.0f / a.TOTSUMSQ;
    if (!ToInt16(pct, &a.PCTFACT[i])) {
      return Status::Error("l8static: overflow: PCTFACT of factor " + std::to_string(i) +
                           " does not fit 16 bits");
    }
  }
  return Status::Ok();
}

Status ComputeFRatio(const AnovaResult& anova, int i, int16_t* fratio) {
  if (anova.MEANSQERR == 0.0f) return DivisionByZero("MEANSQERR");
  const float ratio = anova.MEANSQFACT[i] / anova.MEANSQERR;
  if (!ToInt16(ratio, fratio)) {
    return Status::Error("l8static: overflow: the F ratio of factor " + std::to_string(i) +
                         " does not fit 16 bits");
  }
  return Status::Ok();
}

Status ComputeFRatios(int nfact, AnovaResult* anova) {
  // Clearing first means that a return without error degrees of freedom leaves zeros, not the
  // ratios of an earlier analysis.
  anova->FRATIO = {};
  if (anova->DOFERR <= 0) return Status::Ok();
  for (int i = 1; i <= nfact; ++i) {
    L8_RETURN_IF_ERROR(ComputeFRatio(*anova, i, &anova->FRATIO[i]));
  }
  return Status::Ok();
}

}  // namespace l8
