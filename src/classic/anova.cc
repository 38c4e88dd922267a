// Level averages, sums of squares, error term, verdict and contributions.
#include "classic/anova.h"

#include <cmath>
#include <string>

#include "classic/number_text.h"

namespace l8 {

namespace {

// Arithmetic failures are said in words: the user knows the quantities of
// the analysis by what they are, not by their names.
Status Failure(const std::string& words) { return Status::Error("l8static: " + words); }

// The quantity opens the sentence after the program prefix, so callers pass a lower-case phrase
// with its article.
Status NotFinite(const char* quantity) {
  return Failure(std::string(quantity) + " is too large for single precision");
}

Status BeyondWholeNumbers(const char* quantity, int i) {
  return Failure(std::string(quantity) + " of factor " + std::to_string(i) +
                 " is beyond the range of whole numbers (-32768 to 32767)");
}

}  // namespace

// The order of the list matters, because single-precision addition rounds at every step and
// another order can change the last digits. The entries of runs index values directly, and n is
// the divisor whatever count is.
float AverageOverRuns(const std::array<float, 9>& values, const int* runs, int count, float n) {
  float sum = 0.0f;
  for (int k = 0; k < count; ++k) sum = sum + values[runs[k]];
  return sum / n;
}

Status ComputeLevelAverages(const ExperimentDesign& design, AnovaResult* anova) {
  AnovaResult& a = *anova;
  const int nfact = design.NFACT;
  for (int i = 1; i <= nfact; ++i) {
    // All factors are checked before anything is written, so a refused design leaves *anova
    // unchanged.
    if (design.NLEVELS[i] != 2) {
      return Status::Error("l8static: control factor " + std::to_string(i) +
                           " has " + std::to_string(design.NLEVELS[i]) +
                           " levels; the analysis needs two");
    }
  }
  // All seven columns are averaged here, with or without a factor; those beyond nfact are
  // overwritten with OVMEAN further down, once it is known.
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
  a.OVMEAN = sum / count;
  if (!std::isfinite(a.OVMEAN)) return NotFinite("the overall mean of the S/N ratios");
  for (int i = 1; i <= nfact; ++i) a.MEANFACT[i][0] = a.OVMEAN;
  // A column without a control factor carries no effect.
  for (int i = nfact + 1; i <= 7; ++i) {
    a.LEVELS[i] = 3;
    // With every level equal to the overall mean, the deviation from the mean in such a column is
    // 0.
    for (int j = 0; j <= 3; ++j) a.MEANFACT[i][j] = a.OVMEAN;
  }
  return Status::Ok();
}

Status ComputeVarianceAnalysis(int nfact, AnovaResult* anova) {
  AnovaResult& a = *anova;
  float squares = 0.0f;
  for (int r = 1; r <= 8; ++r) squares = squares + a.SN[r] * a.SN[r];
  // Uses OVMEAN from ComputeLevelAverages. Subtracting two sums of similar size loses digits, so
  // the result carries rounding error that passes on to ERRSQ.
  a.TOTSUMSQ = squares - a.OVMEAN * a.OVMEAN * NRUNS;

  for (int i = 1; i <= nfact; ++i) {
    float factsq = 0.0f;
    for (int j = 1; j <= a.LEVELS[i]; ++j) {
      const float d = a.MEANFACT[i][j] - a.OVMEAN;
      // Each level counts with its number of runs: averages of 21 and 19 about a mean of 20 add
      // LEVRUNS * 1 twice.
      factsq = factsq + LEVRUNS * (d * d);
    }
    a.FACTSQ[i] = factsq;
    a.MEANSQFACT[i] = a.FACTSQ[i] / DOFFACT;
  }

  a.TOTFACTSQ = 0.0f;
  // Starts at 1 because the overall mean uses one degree of freedom; each factor then adds
  // DOFFACT.
  a.DOFUSED = 1;
  for (int i = 1; i <= nfact; ++i) {
    a.TOTFACTSQ = a.TOTFACTSQ + a.FACTSQ[i];
    a.DOFUSED = static_cast<int16_t>(RoundHalfEven(a.DOFUSED + DOFFACT));
  }
  a.DOFERR = static_cast<int16_t>(RoundHalfEven(NRUNS - a.DOFUSED));
  a.ERRSQ = a.TOTSUMSQ - a.TOTFACTSQ;
  // These checks must precede the divisions: a NaN is not equal to 0 and would slip past the
  // TOTFACTSQ test below.
  if (!std::isfinite(a.TOTSUMSQ)) return NotFinite("the total sum of squares of the S/N ratios");
  if (!std::isfinite(a.TOTFACTSQ)) return NotFinite("the sum of squares of the factors");
  if (!std::isfinite(a.ERRSQ)) return NotFinite("the error sum of squares");

  // The magnitude keeps the ratio from going negative when rounding takes ERRSQ below 0;
  // JudgeAdditivity would call any negative ratio excellent.
  const float magnitude = std::fabs(a.ERRSQ);
  // With no degrees of freedom for error the magnitude stands undivided. Otherwise an ERRSQ of 6
  // with DOFERR 3 gives 2, and a TOTFACTSQ of 40 then gives the ratio 0.05.
  a.MEANSQERR = a.DOFERR <= 0 ? magnitude : magnitude / static_cast<float>(a.DOFERR);
  if (a.TOTFACTSQ == 0.0f) {
    return Failure("the sum of squares of the factors is 0 (each level average equals the "
                   "overall mean), so the error ratio needs a division by 0");
  }
  a.ERRRATIO = a.MEANSQERR / a.TOTFACTSQ;
  if (!std::isfinite(a.ERRRATIO)) return NotFinite("the error ratio");
  return Status::Ok();
}

Additivity JudgeAdditivity(float ERRRATIO) {
  if (ERRRATIO <= 0.1f) return Additivity::kExcellent;
  if (ERRRATIO <= 0.25f) return Additivity::kPoor;
  return Additivity::kFailure;
}

float ErrorPercent(float ERRRATIO) {
  const float permille = ERRRATIO * 1000.0f;
  // Cutting at the permille keeps one decimal: 0.2567 becomes 256.7, then 256, then 25.6.
  return std::floor(permille) / 10.0f;
}

Status ComputeContributions(int nfact, AnovaResult* anova) {
  AnovaResult& a = *anova;
  if (a.TOTSUMSQ == 0.0f) {
    return Failure("all experiments have the same S/N ratio, so the percentage contributions "
                   "need a division by a total sum of squares of 0");
  }
  for (int i = 1; i <= nfact; ++i) {
    // The base is the total including error, so the percentages need not add up to 100. A factor
    // with 30 of a total of 40 gets 75.
    const float pct = a.FACTSQ[i] * 100.0f / a.TOTSUMSQ;
    if (!ToInt16(pct, &a.PCTFACT[i])) {
      return BeyondWholeNumbers("the percentage contribution", i);
    }
  }
  return Status::Ok();
}

Status ComputeFRatio(const AnovaResult& anova, int i, int16_t* fratio) {
  // Only an exact 0 is refused here; a tiny error mean square that makes the ratio too large is
  // caught by ToInt16 below.
  if (anova.MEANSQERR == 0.0f) {
    return Failure("the error mean square is 0, so the F ratios need a division by 0");
  }
  const float ratio = anova.MEANSQFACT[i] / anova.MEANSQERR;
  if (!ToInt16(ratio, fratio)) {
    return BeyondWholeNumbers("the F ratio", i);
  }
  return Status::Ok();
}

Status ComputeFRatios(int nfact, AnovaResult* anova) {
  // Clearing the whole table first leaves 0 in the columns beyond nfact and in every column when
  // the next line returns early.
  anova->FRATIO = {};
  if (anova->DOFERR <= 0) return Status::Ok();
  for (int i = 1; i <= nfact; ++i) {
    L8_RETURN_IF_ERROR(ComputeFRatio(*anova, i, &anova->FRATIO[i]));
  }
  return Status::Ok();
}

}  // namespace l8
