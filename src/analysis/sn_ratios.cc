// Per-run statistics and the S/N ratio of one run.
#include "analysis/sn_ratios.h"

#include <cassert>
#include <cmath>
#include <string>

namespace l8 {
namespace {

// The name of a ratio in an error line.
const char* RatioName(int sn_kind) {
  switch (sn_kind) {
    case kSmallerTheBetter: return "the smaller-the-better ratio";
    case kLargerTheBetter: return "the larger-the-better ratio";
    case kNominalTheBest: return "the nominal-the-best ratio";
    case kMean: return "the ratio of the mean";
    default: return "the ratio of case 5";
  }
}

// An arithmetic failure of run `run`, said in words: the user knows the run
// as an experiment and the quantities by what they are, not by a name.
Status ArithmeticError(int run, const std::string& what) {
  return Status::Error("l8static: experiment " + std::to_string(run) + ": " + what);
}

// `what` (a quantity of the run, in words) left the range of single precision.
Status OutOfRange(int run, const std::string& what) {
  return ArithmeticError(run, what + " is too large for single precision");
}

// The logarithm of `x`, which is `what`, or the error that it cannot be
// taken; `zero` says why x is 0.
Status CheckedLog10(int run, int sn_kind, const std::string& what, const std::string& zero,
                    float x, float* out) {
  const std::string ratio = RatioName(sn_kind);
  if (x == 0.0f) return ArithmeticError(run, zero + ", so " + ratio + " needs the logarithm of 0");
  if (x < 0.0f) {
    return ArithmeticError(run, what + " is negative, so " + ratio +
                                    " needs the logarithm of a negative number");
  }
  if (!std::isfinite(x)) return OutOfRange(run, what);
  *out = LOG10(x);
  return Status::Ok();
}

bool AllZero(const std::vector<float>& row) {
  for (std::size_t k = 1; k < row.size(); ++k) {
    if (row[k] != 0.0f) return false;
  }
  return true;
}

// Step 4: the ratio of the chosen characteristic from the statistics of
// the run.
Status RatioOfRun(const std::vector<float>& row, float nobs, int sn_kind, int run,
                  const AnovaResult& anova, float* sn) {
  float logarithm = 0;
  switch (sn_kind) {
    case kSmallerTheBetter:
      L8_RETURN_IF_ERROR(CheckedLog10(
          run, sn_kind, "the mean square of the observations",
          AllZero(row) ? "all observations are 0"
                       : "the mean square of the observations is 0 in single precision",
          anova.YSQMEAN[run], &logarithm));
      *sn = -10.0f * logarithm;
      return Status::Ok();
    case kLargerTheBetter:
      L8_RETURN_IF_ERROR(CheckedLog10(
          run, sn_kind, "the mean of the reciprocal squares of the observations",
          "the observations are so large that the mean of their reciprocal squares is 0",
          anova.YINVSQMEAN[run], &logarithm));
      *sn = -10.0f * logarithm;
      return Status::Ok();
    case kNominalTheBest: {
      if (anova.YVAR[run] == 0.0f) {
        return ArithmeticError(
            run, nobs == 1.0f
                     ? "there is one observation per experiment, so the nominal-the-best ratio "
                       "has no variance to divide by"
                     : "all observations are equal, so the nominal-the-best ratio needs a "
                       "division by their variance of 0");
      }
      const float square = anova.YMEAN[run] * anova.YMEAN[run];
      const float quotient = square / anova.YVAR[run];
      L8_RETURN_IF_ERROR(CheckedLog10(
          run, sn_kind, "the squared mean of the observations over their variance",
          "the mean of the observations is 0", quotient, &logarithm));
      *sn = 10.0f * logarithm;
      return Status::Ok();
    }
    case kMean:
      L8_RETURN_IF_ERROR(CheckedLog10(run, sn_kind, "the mean of the observations",
                                      "the mean of the observations is 0", anova.YMEAN[run],
                                      &logarithm));
      *sn = 10.0f * logarithm;
      return Status::Ok();
    default:  // kCaseFive
      L8_RETURN_IF_ERROR(CheckedLog10(run, sn_kind,
                                      "the mean of the reciprocals of the observations",
                                      "the mean of the reciprocals of the observations is 0",
                                      anova.YINVMEAN[run], &logarithm));
      *sn = -10.0f * logarithm;
      return Status::Ok();
  }
}

}  // namespace

float LOG10(float x) {
  return static_cast<float>(std::log(static_cast<double>(x)) / std::log(10.0));
}

Status ComputeSnRatio(const ObservationTable& table, int sn_kind, int run, AnovaResult* anova) {
  const std::vector<float>& row = table.YOBS.at(run);
  assert(row.size() >= 1 && static_cast<double>(row.size() - 1) == table.NOBS);
  const std::size_t count = row.size() - 1;
  const float nobs = table.NOBS;

  // 1. Mean and mean square.
  float sum = 0;
  float sumsq = 0;
  for (std::size_t k = 1; k <= count; ++k) {
    sum += row[k];
    sumsq += row[k] * row[k];
  }
  anova->YMEAN[run] = sum / nobs;
  anova->YSQMEAN[run] = sumsq / nobs;
  if (!std::isfinite(anova->YMEAN[run])) return OutOfRange(run, "the mean of the observations");
  if (!std::isfinite(anova->YSQMEAN[run])) {
    return OutOfRange(run, "the mean square of the observations");
  }

  // 2. Reciprocal means, for larger-the-better and the fifth case.
  if (sn_kind != 1 && sn_kind != 3 && sn_kind != 4) {
    float suminv = 0;
    float suminvsq = 0;
    for (std::size_t k = 1; k <= count; ++k) {
      const float y = row[k];
      const float square = y * y;
      if (y == 0.0f || square == 0.0f) {
        const std::string which = "observation " + std::to_string(k);
        return ArithmeticError(
            run, (y == 0.0f ? which + " is 0" : which + " is so small that its square is 0") +
                     ", so " + RatioName(sn_kind) + " needs a division by 0");
      }
      suminv += 1.0f / y;
      suminvsq += 1.0f / square;
    }
    anova->YINVSQMEAN[run] = suminvsq / nobs;
    anova->YINVMEAN[run] = suminv / nobs;
    if (!std::isfinite(anova->YINVSQMEAN[run])) {
      return OutOfRange(run, "the mean of the reciprocal squares of the observations");
    }
    if (!std::isfinite(anova->YINVMEAN[run])) {
      return OutOfRange(run, "the mean of the reciprocals of the observations");
    }
  }

  // 3. Sample variance about the mean.
  float sumdev = 0;
  for (std::size_t k = 1; k <= count; ++k) {
    const float d = row[k] - anova->YMEAN[run];
    sumdev += d * d;
  }
  if (nobs != 1.0f) {
    anova->YVAR[run] = sumdev / (nobs - 1.0f);
    if (!std::isfinite(anova->YVAR[run])) return OutOfRange(run, "the variance of the observations");
  }

  // 4. The ratio of the chosen characteristic.
  float sn = 0;
  L8_RETURN_IF_ERROR(RatioOfRun(row, nobs, sn_kind, run, *anova, &sn));
  if (!std::isfinite(sn)) return OutOfRange(run, "the S/N ratio");
  anova->SN[run] = sn;
  return Status::Ok();
}

}  // namespace l8
