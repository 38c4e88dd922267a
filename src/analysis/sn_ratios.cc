// Per-run statistics and the S/N ratio of one run.
#include "analysis/sn_ratios.h"

#include <cassert>
#include <cmath>
#include <string>
#include <vector>

namespace l8 {
namespace {

Status ArithmeticError(int run, const std::string& what) {
  return Status::Error("Arithmetic error in run " + std::to_string(run) + ": " + what);
}

Status NotFinite(int run, const char* name) {
  return ArithmeticError(run, std::string(name) + " is not a finite number");
}

// The logarithm of `x` named `name`, or the error that it cannot be taken.
Status CheckedLog10(int run, const char* name, float x, float* out) {
  // Zero is tested apart from other bad values so that the message can say which logarithm failed.
  // On each error path *out is left as it was.
  if (x == 0.0f) {
    return ArithmeticError(run, std::string("logarithm of ") + name + " = 0");
  }
  if (!std::isfinite(x) || x < 0.0f) return NotFinite(run, name);
  *out = LOG10(x);
  return Status::Ok();
}

// The observations of one run, entries 1 to count.
struct RunValues {
  const std::vector<float>& row;
  // Equal to row.size() - 1, since entry 0 of the row is not an observation.
  std::size_t count;
  // The same number as count, kept as a float for the divisions below.
  float nobs;
};

// YMEAN and YSQMEAN of the run.
Status MeanAndMeanSquare(const RunValues& v, int run, AnovaResult* anova) {
  float sum = 0;
  float sumsq = 0;
  for (std::size_t k = 1; k <= v.count; ++k) {
    sum += v.row[k];
    sumsq += v.row[k] * v.row[k];
  }
  anova->YMEAN[run] = sum / v.nobs;
  anova->YSQMEAN[run] = sumsq / v.nobs;
  // Overflow shows up here and not in the sums: a reading of 1e20 squares to 1e40, past the range
  // of float, so YSQMEAN becomes infinite and the run fails.
  if (!std::isfinite(anova->YMEAN[run])) return NotFinite(run, "YMEAN");
  if (!std::isfinite(anova->YSQMEAN[run])) return NotFinite(run, "YSQMEAN");
  return Status::Ok();
}

// YINVMEAN and YINVSQMEAN, for larger-the-better and the fifth case.
Status ReciprocalMeans(const RunValues& v, int run, AnovaResult* anova) {
  float suminv = 0;
  float suminvsq = 0;
  for (std::size_t k = 1; k <= v.count; ++k) {
    const float y = v.row[k];
    const float square = y * y;
    // The square needs its own test because it can underflow when y does not: 1e-30 squared is 0
    // in float. The message then names the reading with "^2".
    if (y == 0.0f || square == 0.0f) {
      const std::string name = "YOBS(" + std::to_string(run) + "," + std::to_string(k) + ")";
      return ArithmeticError(run, "division by " + name + (y == 0.0f ? "" : "^2") + " = 0");
    }
    suminv += 1.0f / y;
    suminvsq += 1.0f / square;
  }
  // Readings 2 and 4 give YINVSQMEAN (0.25 + 0.0625) / 2 = 0.15625 and YINVMEAN (0.5 + 0.25) / 2 =
  // 0.375.
  anova->YINVSQMEAN[run] = suminvsq / v.nobs;
  anova->YINVMEAN[run] = suminv / v.nobs;
  if (!std::isfinite(anova->YINVSQMEAN[run])) return NotFinite(run, "YINVSQMEAN");
  if (!std::isfinite(anova->YINVMEAN[run])) return NotFinite(run, "YINVMEAN");
  return Status::Ok();
}

// YVAR, the sample variance about YMEAN, when there is more than one value.
Status SampleVariance(const RunValues& v, int run, AnovaResult* anova) {
  float sumdev = 0;
  for (std::size_t k = 1; k <= v.count; ++k) {
    // Reads the YMEAN that MeanAndMeanSquare stored, so that function has to run first.
    const float d = v.row[k] - anova->YMEAN[run];
    sumdev += d * d;
  }
  // One observation would divide by 0, so YVAR[run] is then not written and keeps the value the
  // caller's result already held, which RatioOf reads for nominal-the-best.
  if (v.nobs != 1.0f) {
    anova->YVAR[run] = sumdev / (v.nobs - 1.0f);
    if (!std::isfinite(anova->YVAR[run])) return NotFinite(run, "YVAR");
  }
  return Status::Ok();
}

// SN of the run for the chosen characteristic, from its statistics.
Status RatioOf(int sn_kind, int run, float nobs, AnovaResult* anova) {
  float logarithm = 0;
  float sn = 0;
  switch (sn_kind) {
    case kSmallerTheBetter:
      L8_RETURN_IF_ERROR(CheckedLog10(run, "YSQMEAN", anova->YSQMEAN[run], &logarithm));
      sn = -10.0f * logarithm;
      break;
    case kLargerTheBetter:
      L8_RETURN_IF_ERROR(CheckedLog10(run, "YINVSQMEAN", anova->YINVSQMEAN[run], &logarithm));
      sn = -10.0f * logarithm;
      break;
    case kNominalTheBest: {
      // Tested before the division so that equal readings give this message, not an infinite
      // quotient.
      if (anova->YVAR[run] == 0.0f) {
        return ArithmeticError(run, nobs == 1.0f ? "division by YVAR = 0 (one observation per run)"
                                                 : "division by YVAR = 0");
      }
      const float square = anova->YMEAN[run] * anova->YMEAN[run];
      // Readings 9, 10 and 11 have mean 10 and variance 1, so the quotient is 100 and the ratio
      // 20.
      const float quotient = square / anova->YVAR[run];
      L8_RETURN_IF_ERROR(CheckedLog10(run, "YMEAN^2/YVAR", quotient, &logarithm));
      sn = 10.0f * logarithm;
      break;
    }
    case kMean:
      L8_RETURN_IF_ERROR(CheckedLog10(run, "YMEAN", anova->YMEAN[run], &logarithm));
      sn = 10.0f * logarithm;
      break;
    // Takes every kind not named above, which matches the test in ComputeSnRatio that decides when
    // YINVMEAN is filled.
    default:  // kCaseFive
      L8_RETURN_IF_ERROR(CheckedLog10(run, "YINVMEAN", anova->YINVMEAN[run], &logarithm));
      sn = -10.0f * logarithm;
      break;
  }
  if (!std::isfinite(sn)) return NotFinite(run, "SN");
  // Stored only after every check has passed; the means and variance are already in the result
  // even when the ratio fails.
  anova->SN[run] = sn;
  return Status::Ok();
}

}  // namespace

float LOG10(float x) {
  return static_cast<float>(std::log(static_cast<double>(x)) / std::log(10.0));
}

// Fills the run's statistics first and derives the ratio from them last, stopping at the first
// error. The row must hold NOBS observations after its unused entry 0.
Status ComputeSnRatio(const ObservationTable& table, int sn_kind, int run, AnovaResult* anova) {
  const std::vector<float>& row = table.YOBS.at(run);
  assert(row.size() >= 1 && static_cast<double>(row.size() - 1) == table.NOBS);
  const RunValues values{row, row.size() - 1, table.NOBS};
  L8_RETURN_IF_ERROR(MeanAndMeanSquare(values, run, anova));
  // Written as an exclusion so that an unlisted kind, which RatioOf treats as the fifth case, also
  // gets its reciprocal means.
  if (sn_kind != kSmallerTheBetter && sn_kind != kNominalTheBest && sn_kind != kMean) {
    L8_RETURN_IF_ERROR(ReciprocalMeans(values, run, anova));
  }
  L8_RETURN_IF_ERROR(SampleVariance(values, run, anova));
  return RatioOf(sn_kind, run, table.NOBS, anova);
}

}  // namespace l8
