// TranslateSettingsPrediction: one function per S/N type, with the checks
// that stop a division by zero or a value that is not finite.
#include "classic/settings_translation.h"

#include <cmath>
#include <string>

namespace l8 {
namespace {

// 10 raised to a single-precision power: computed in double, rounded once.
float Pow10(float exponent) {
  return static_cast<float>(std::pow(10.0, static_cast<double>(exponent)));
}

// Collects the first failure among the checks of one translation.
class Checks {
 public:
  float Finite(float value, const char* name) {
    if (status_.ok() && !std::isfinite(value)) {
      status_ = Status::Error(std::string("l8static: ") + name + " is beyond the range of numbers");
    }
    return value;
  }
  float Divide(float dividend, float divisor, const char* name) {
    if (status_.ok() && divisor == 0) {
      status_ = Status::Error(std::string("l8static: ") + name + " needs a division by 0");
      return 0;
    }
    return Finite(dividend / divisor, name);
  }
  const Status& status() const { return status_; }

 private:
  Status status_;
};

// What every translation starts from.
struct Inputs {
  float PREDNOM, PREDNEW, OVMEAN;
  float R;  // the band ratio SDPREDRATIO
};

// The range v(new) / R to v(new) * R of types 2 to 4.
void PlainRange(Checks& checks, float R, CharacteristicValues* v) {
  v->low = checks.Divide(v->predicted, R, "the low end of the predicted range");
  v->high = checks.Finite(R * v->predicted, "the high end of the predicted range");
}

// Type 1: the deviations d(P) = 10^(-P/20) from the ideal value, taken on
// the side of the ideal away from the data.
CharacteristicValues SmallerTheBetter(Checks& checks, const Inputs& in, float YIDEAL,
                                      bool ideal_above) {
  const float dn = checks.Finite(Pow10(-in.PREDNOM / 20.0f), "the deviation from the ideal value predicted for the nominal settings");
  const float dt = checks.Finite(Pow10(-in.PREDNEW / 20.0f), "the deviation from the ideal value predicted for the trial settings");
  const float dm = checks.Finite(Pow10(-in.OVMEAN / 20.0f), "the deviation from the ideal value at the overall mean");
  const float dt_low = checks.Divide(dt, in.R, "the low end of the predicted range");
  const float dt_high = in.R * dt;
  CharacteristicValues v;
  if (ideal_above) {
    v.nominal = std::fabs(YIDEAL - dn);
    v.predicted = std::fabs(YIDEAL - dt);
    v.low = std::fabs(YIDEAL - dt_low);
    v.high = std::fabs(YIDEAL - dt_high);
    v.mean = YIDEAL - dm;
  } else {
    v.nominal = std::fabs(YIDEAL + dn);
    v.predicted = std::fabs(YIDEAL + dt);
    v.low = std::fabs(YIDEAL + dt_low);
    v.high = std::fabs(YIDEAL + dt_high);
    v.mean = dm + YIDEAL;
  }
  v.improvement = dn - dt;
  return v;
}

// Type 2: v(P) = 1 / 10^(-P/20).
CharacteristicValues LargerTheBetter(Checks& checks, const Inputs& in) {
  const float dn = checks.Finite(Pow10(-in.PREDNOM / 20.0f), "the reciprocal of the value predicted for the nominal settings");
  const float dt = checks.Finite(Pow10(-in.PREDNEW / 20.0f), "the reciprocal of the value predicted for the trial settings");
  const float dm = checks.Finite(Pow10(-in.OVMEAN / 20.0f), "the reciprocal of the value at the overall mean");
  CharacteristicValues v;
  v.nominal = checks.Divide(1.0f, dn, "the predicted value for the nominal settings");
  v.predicted = checks.Divide(1.0f, dt, "the predicted value for the trial settings");
  v.mean = checks.Divide(1.0f, dm, "the mean value");
  PlainRange(checks, in.R, &v);
  v.improvement = v.predicted - v.nominal;
  return v;
}

// Type 3: the fractional variation v(P) = 10^(-P/20).
CharacteristicValues NominalTheBest(Checks& checks, const Inputs& in) {
  CharacteristicValues v;
  v.nominal = Pow10(-in.PREDNOM / 20.0f);
  v.predicted = Pow10(-in.PREDNEW / 20.0f);
  v.mean = Pow10(-in.OVMEAN / 20.0f);
  PlainRange(checks, in.R, &v);
  v.improvement = checks.Divide(v.nominal, v.predicted, "the improvement ratio");
  return v;
}

// Type 4: v(P) = 10^(P/10); the band ratio keeps its /20 form.
CharacteristicValues Mean(Checks& checks, const Inputs& in) {
  CharacteristicValues v;
  v.nominal = Pow10(in.PREDNOM / 10.0f);
  v.predicted = Pow10(in.PREDNEW / 10.0f);
  v.mean = Pow10(in.OVMEAN / 10.0f);
  PlainRange(checks, in.R, &v);
  v.improvement = v.predicted - v.nominal;
  return v;
}

// Every value must be finite before any of them is written.
void CheckAllFinite(Checks& checks, const CharacteristicValues& v) {
  checks.Finite(v.nominal, "the predicted value for the nominal settings");
  checks.Finite(v.predicted, "the predicted value for the trial settings");
  checks.Finite(v.low, "the low end of the predicted range");
  checks.Finite(v.high, "the high end of the predicted range");
  checks.Finite(v.improvement, "the predicted improvement");
  checks.Finite(v.mean, "the mean value");
}

}  // namespace

Status TranslateSettingsPrediction(int16_t sn_kind, const ObservationTable& obs,
                                   const AnovaResult& anova, float PREDNOM, float PREDNEW,
                                   std::optional<CharacteristicValues>* values) {
  values->reset();
  const Inputs in{PREDNOM, PREDNEW, anova.OVMEAN, anova.SDPREDRATIO};
  Checks checks;
  CharacteristicValues v;
  switch (sn_kind) {
    case kSmallerTheBetter:
      v = SmallerTheBetter(checks, in, obs.YIDEAL, IdealAtOrAboveData(obs));
      break;
    case kLargerTheBetter: v = LargerTheBetter(checks, in); break;
    case kNominalTheBest: v = NominalTheBest(checks, in); break;
    case kMean: v = Mean(checks, in); break;
    default: return Status::Ok();
  }
  CheckAllFinite(checks, v);
  L8_RETURN_IF_ERROR(checks.status());
  *values = v;
  return Status::Ok();
}

}  // namespace l8
