// Per-run statistics and the S/N ratio of one run.
#include "classic/sn_ratios.h"

#include <cassert>
#include <cmath>
#include <string>
#include <vector>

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

// The observations of one run, entries 1 to count.
struct RunValues {
  const std::vector<float>& row;
  std::size_t count;
  float nobs;
};

bool AllZero(const RunValues& v) {
  for (std::size_t k = 1; k <= v.count; ++k) {
    if (v.row[k] != 0.0f) return false;
  }
  return true;
}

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
  if (!std::isfinite(anova->YMEAN[run])) return OutOfRange(run, "the mean of the observations");
  if (!std::isfinite(anova->YSQMEAN[run])) {
    return OutOfRange(run, "the mean square of the observations");
  }
  return Status::Ok();
}

// YINVMEAN and YINVSQMEAN, for larger-the-better and the fifth case.
Status ReciprocalMeans(const RunValues& v, int sn_kind, int run, AnovaResult* anova) {
  float suminv = 0;
  float suminvsq = 0;
  for (std::size_t k = 1; k <= v.count; ++k) {
    const float y = v.row[k];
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
  anova->YINVSQMEAN[run] = suminvsq / v.nobs;
  anova->YINVMEAN[run] = suminv / v.nobs;
  if (!std::isfinite(anova->YINVSQMEAN[run])) {
    return OutOfRange(run, "the mean of the reciprocal squares of the observations");
  }
  if (!std::isfinite(anova->YINVMEAN[run])) {
    return OutOfRange(run, "the mean of the reciprocals of the observations");
  }
  return Status::Ok();
}

// YVAR, the sample variance about YMEAN, when there is more than one value.
Status SampleVariance(const RunValues& v, int run, AnovaResult* anova) {
  float sumdev = 0;
  for (std::size_t k = 1; k <= v.count; ++k) {
    const float d = v.row[k] - anova->YMEAN[run];
    sumdev += d * d;
  }
  if (v.nobs != 1.0f) {
    anova->YVAR[run] = sumdev / (v.nobs - 1.0f);
    if (!std::isfinite(anova->YVAR[run])) {
      return OutOfRange(run, "the variance of the observations");
    }
  }
  return Status::Ok();
}

// The logarithm in the nominal-the-best ratio: of YMEAN^2 / YVAR.
Status NominalLogarithm(const RunValues& v, int run, const AnovaResult& anova, float* out) {
  if (anova.YVAR[run] == 0.0f) {
    return ArithmeticError(
        run, v.nobs == 1.0f
                 ? "there is one observation per experiment, so the nominal-the-best ratio has "
                   "no variance to divide by"
                 : "all observations are equal, so the nominal-the-best ratio needs a division "
                   "by their variance of 0");
  }
  const float square = anova.YMEAN[run] * anova.YMEAN[run];
  const float quotient = square / anova.YVAR[run];
  return CheckedLog10(run, kNominalTheBest,
                      "the squared mean of the observations over their variance",
                      "the mean of the observations is 0", quotient, out);
}

// SN of the run for the chosen characteristic, from its statistics.
Status RatioOf(const RunValues& v, int sn_kind, int run, AnovaResult* anova) {
  const AnovaResult& a = *anova;
  float logarithm = 0;
  float sn = 0;
  switch (sn_kind) {
    case kSmallerTheBetter:
      L8_RETURN_IF_ERROR(CheckedLog10(
          run, sn_kind, "the mean square of the observations",
          AllZero(v) ? "all observations are 0"
                     : "the mean square of the observations is 0 in single precision",
          a.YSQMEAN[run], &logarithm));
      sn = -10.0f * logarithm;
      break;
    case kLargerTheBetter:
      L8_RETURN_IF_ERROR(CheckedLog10(
          run, sn_kind, "the mean of the reciprocal squares of the observations",
          "the observations are so large that the mean of their reciprocal squares is 0",
          a.YINVSQMEAN[run], &logarithm));
      sn = -10.0f * logarithm;
      break;
    case kNominalTheBest:
      L8_RETURN_IF_ERROR(NominalLogarithm(v, run, a, &logarithm));
      sn = 10.0f * logarithm;
      break;
    case kMean:
      L8_RETURN_IF_ERROR(CheckedLog10(run, sn_kind, "the mean of the observations",
                                      "the mean of the observations is 0", a.YMEAN[run],
                                      &logarithm));
      sn = 10.0f * logarithm;
      break;
    default:  // kCaseFive
      L8_RETURN_IF_ERROR(CheckedLog10(run, sn_kind,
                                      "the mean of the reciprocals of the observations",
                                      "the mean of the reciprocals of the observations is 0",
                                      a.YINVMEAN[run], &logarithm));
      sn = -10.0f * logarithm;
      break;
  }
  if (!std::isfinite(sn)) return OutOfRange(run, "the S/N ratio");
  anova->SN[run] = sn;
  return Status::Ok();
}

}  // namespace

float LOG10(float x) {
  return static_cast<float>(std::log(static_cast<double>(x)) / std::log(10.0));
}

Status ComputeSnRatio(const ObservationTable& table, int sn_kind, int run, AnovaResult* anova) {
  const std::vector<float>& row = table.YOBS.at(run);
  assert(row.size() >= 1 && static_cast<double>(row.size() - 1) == table.NOBS);
  const RunValues values{row, row.size() - 1, table.NOBS};
  L8_RETURN_IF_ERROR(MeanAndMeanSquare(values, run, anova));
  if (sn_kind != kSmallerTheBetter && sn_kind != kNominalTheBest && sn_kind != kMean) {
    L8_RETURN_IF_ERROR(ReciprocalMeans(values, sn_kind, run, anova));
  }
  L8_RETURN_IF_ERROR(SampleVariance(values, run, anova));
  return RatioOf(values, sn_kind, run, anova);
}

}  // namespace l8
