// The settings block and the prediction lines of the settings dialogue:
// console and run-log forms differ in their leading blanks and formats.
#include "report/settings_report.h"

#include <cmath>

#include "analysis/anova_result.h"
#include "base/number_cells.h"

namespace l8 {
namespace {

constexpr const char* kRangeLead = "                 RANGE ==> ( ";
constexpr const char* kOptimumMinusNominal = " IMPROVEMENT = OPTIMUM-NOMINAL = ";
constexpr const char* kNominalMinusOptimum = " IMPROVEMENT = NOMINAL-OPTIMUM = ";
constexpr const char* kRatioLabel = " IMPROVEMENT IN RATIO = OPTIMUM / NOMINAL = ";
constexpr const char* kTwoDecimals = "#####.##";
constexpr const char* kWideTwoDecimals = "#######.##";
constexpr const char* kSevenDecimals = "##.#######";

// 10 raised to a single-precision power: computed in double, rounded once.
float Pow10(float exponent) {
  // An exponent such as 39 gives a power beyond the range of a float, so each result has to pass
  // through Checks::Finite before it is printed.
  return static_cast<float>(std::pow(10.0, static_cast<double>(exponent)));
}

// The values of one comparison, in the scale of the quality characteristic.
struct Translation {
  float nominal = 0;      // v(PREDNOM)
  // This is the value shown on the lines labelled OPTIMUM.
  float trial = 0;        // v(PREDNEW)
  float low = 0;          // range low end
  float high = 0;         // range high end
  float improvement = 0;  // difference, or the ratio for type 3
  float mean = 0;         // the characteristic at OVMEAN
};

// Collects the first failure among the checks of one translation.
class Checks {
 public:
  // Hands the value back even when it is not finite, so the arithmetic can run on to its end. Only
  // the first failure is kept, and the caller asks for status() once, before it prints.
  float Finite(float value, const char* name) {
    if (status_.ok() && !std::isfinite(value)) {
      status_ = Status::Error(std::string("l8static: ") + name + " is not a finite number");
    }
    return value;
  }
  float Divide(float dividend, float divisor, const char* name) {
    // A zero divisor is reported and replaced by 0 only while no failure is recorded. After that
    // the quotient no longer matters, because the first message already decides the outcome.
    if (status_.ok() && divisor == 0) {
      status_ = Status::Error(std::string("l8static: division by zero in ") + name);
      return 0;
    }
    return Finite(dividend / divisor, name);
  }
  Status status() const { return status_; }

 private:
  Status status_;
};

// Range, improvement and mean shared by types 2 to 4 from the values v(P).
void FinishPlain(Checks& checks, float R, Translation* t) {
  // Sets the two ends only; improvement and mean are left to the caller. The band is a ratio, not
  // a difference: a trial value of 50 with R = 1.25 gives 50 / 1.25 = 40 and 1.25 * 50 = 62.5.
  t->low = checks.Divide(t->trial, R, "the low end of the predicted range");
  t->high = checks.Finite(R * t->trial, "the high end of the predicted range");
}

// The closing text already ends in a blank, so blank_before_units puts a second one before the
// units. Only the run log of the larger-the-better type asks for it.
void WriteRange(OutputStream& out, const Translation& t, bool blank_before_units,
                const std::string& U) {
  out.Text(kRangeLead).Text(OBSCELL(t.low)).Text(" -TO-").Text(OBSCELL(t.high)).Text(" ) ");
  if (blank_before_units) out.Text(" ");
  out.Text(U).EndLine();
}

}  // namespace

// The three strings go between the parentheses unchanged, so the caller has to format the settings
// beforehand.
void WriteSettingsBlock(OutputStream& out, const std::string& nominal,
                        const std::string& optimum, const std::string& trial) {
  out.Line("");
  out.Line(" *******");
  out.Line(" ");
  out.Text(" NOMINAL = (").Text(nominal).Text(")").EndLine();
  out.Text(" OPTIMUM = (").Text(optimum).Text(")").EndLine();
  out.Text(" NEW SETTINGS = (").Text(trial).Text(")").EndLine();
  out.Line("");
}

// Works in two stages: the switch turns the predictions into one Translation, then the console and
// run-log forms are written from it. All checks come between the two, so a failed calculation
// returns its error with neither stream touched.
Status ReportSettingsPrediction(OutputStream& console, OutputStream& runlog,
                                int16_t sn_kind, float YIDEAL, float YMAX, float YMIN,
                                float PREDNOM, float PREDNEW, float OVMEAN,
                                const std::string& QCNAME, const std::string& QCUNITS,
                                const std::string& ratio_units, float SDPREDRATIO) {
  (void)YMIN;  // the ideal-below form is the one left when YIDEAL < YMAX
  // A kind outside this span is not an error: the call succeeds and writes nothing.
  if (sn_kind < kSmallerTheBetter || sn_kind > kMean) return Status::Ok();
  const float R = SDPREDRATIO;
  const std::string& Q = QCNAME;
  const std::string& U = QCUNITS;
  Checks checks;
  Translation t;
  // An ideal equal to YMAX counts as above. The flag matters to the smaller-the-better type only,
  // where it picks the side of the ideal on which the values lie and the improvement label.
  const bool ideal_above = YIDEAL >= YMAX;

  switch (sn_kind) {
    case kSmallerTheBetter: {
      // d(P) = 10^(-P/20), the deviation from the ideal value.
      const float dn = checks.Finite(Pow10(-PREDNOM / 20.0f), "the nominal deviation 10^(-PREDNOM/20)");
      const float dt = checks.Finite(Pow10(-PREDNEW / 20.0f), "the trial deviation 10^(-PREDNEW/20)");
      const float dm = checks.Finite(Pow10(-OVMEAN / 20.0f), "the mean deviation 10^(-OVMEAN/20)");
      // The band is applied to the deviation, before it is moved to the ideal value: dt = 4 and R
      // = 2 give deviations of 2 and 8. The product is not checked here, but a non-finite one
      // carries into t.high and is caught below.
      const float dt_low = checks.Divide(dt, R, "the low end of the predicted range");
      const float dt_high = R * dt;
      if (ideal_above) {
        t.nominal = std::fabs(YIDEAL - dn);
        t.trial = std::fabs(YIDEAL - dt);
        t.low = std::fabs(YIDEAL - dt_low);
        t.high = std::fabs(YIDEAL - dt_high);
        t.mean = YIDEAL - dm;
      } else {
        // The values lie above the ideal here: with YIDEAL = 50 and trial deviations of 2, 4 and
        // 8, the range runs from 52 to 58 around a trial value of 54.
        t.nominal = std::fabs(YIDEAL + dn);
        t.trial = std::fabs(YIDEAL + dt);
        t.low = std::fabs(YIDEAL + dt_low);
        t.high = std::fabs(YIDEAL + dt_high);
        t.mean = dm + YIDEAL;
      }
      // One difference serves both sides, as the ideal value cancels out. With dn = 10 and dt = 4
      // the result is 6, which is optimum minus nominal below an ideal and nominal minus optimum
      // above it; the label is switched to match.
      t.improvement = dn - dt;
      break;
    }
    case kLargerTheBetter: {
      // v(P) = 1 / 10^(-P/20).
      const float dn = checks.Finite(Pow10(-PREDNOM / 20.0f), "10^(-PREDNOM/20)");
      const float dt = checks.Finite(Pow10(-PREDNEW / 20.0f), "10^(-PREDNEW/20)");
      const float dm = checks.Finite(Pow10(-OVMEAN / 20.0f), "10^(-OVMEAN/20)");
      // P = 40 gives 1 / 0.01 = 100. A very large P, such as 1000, makes the power underflow to 0
      // as a float, and Divide then reports it instead of yielding infinity.
      t.nominal = checks.Divide(1.0f, dn, "the predicted value for the nominal settings");
      t.trial = checks.Divide(1.0f, dt, "the predicted value for the trial settings");
      t.mean = checks.Divide(1.0f, dm, "the mean value");
      FinishPlain(checks, R, &t);
      t.improvement = t.trial - t.nominal;
      break;
    }
    case kNominalTheBest: {
      // v(P) = 10^(-P/20), the fractional variation.
      t.nominal = Pow10(-PREDNOM / 20.0f);
      t.trial = Pow10(-PREDNEW / 20.0f);
      t.mean = Pow10(-OVMEAN / 20.0f);
      FinishPlain(checks, R, &t);
      // A smaller variation is better, so nominal goes on top and a result over 1 is a gain:
      // PREDNOM = 20 and PREDNEW = 40 give 0.1 / 0.01, or 10 times.
      t.improvement = checks.Divide(t.nominal, t.trial, "the improvement ratio");
      break;
    }
    case kMean: {
      // v(P) = 10^(P/10); the band ratio keeps its /20 form.
      t.nominal = Pow10(PREDNOM / 10.0f);
      t.trial = Pow10(PREDNEW / 10.0f);
      t.mean = Pow10(OVMEAN / 10.0f);
      FinishPlain(checks, R, &t);
      t.improvement = t.trial - t.nominal;
      break;
    }
  }
  // Catches what the cases left unchecked, such as the powers of the last two types and an
  // improvement that overflows. An earlier, more specific message is not replaced, since Checks
  // keeps the first.
  checks.Finite(t.nominal, "the predicted value for the nominal settings");
  checks.Finite(t.trial, "the predicted value for the trial settings");
  checks.Finite(t.low, "the low end of the predicted range");
  checks.Finite(t.high, "the high end of the predicted range");
  checks.Finite(t.improvement, "the predicted improvement");
  checks.Finite(t.mean, "the mean value");
  L8_RETURN_IF_ERROR(checks.status());

  // This type has its own wording, a ratio in place of a difference and ratio_units on most lines,
  // so it is written in full here and returns; the code after it serves the other three types.
  if (sn_kind == kNominalTheBest) {
    console.Text(Q).Text(" FRACTIONAL VARIATION FOR NOMINAL = ").Text(OBSCELL(t.nominal))
        .Text(ratio_units).EndLine();
    console.Text(Q).Text(" FRACTIONAL VARIATION FOR OPTIMUM = ").Text(OBSCELL(t.trial))
        .Text(ratio_units).EndLine();
    WriteRange(console, t, false, U);
    console.Text(kRatioLabel).Using(kWideTwoDecimals, t.improvement).Text(" TIMES ").EndLine();
    console.Line("");
    console.Text(" MEAN FRACTIONAL VARIATION IN ").Text(Q).Text(" =")
        .Using(kSevenDecimals, t.mean).Text(ratio_units).EndLine();

    // The log gives the nominal value in a fixed seven-decimal pattern, while the console uses
    // OBSCELL for it; the trial value uses OBSCELL in both.
    runlog.Text(" ").Text(Q).Text(" FRACTIONAL VARIATION FOR NOMINAL = ")
        .Using(kSevenDecimals, t.nominal).Text(" ").Text(ratio_units).EndLine();
    runlog.Text(" ").Text(Q).Text(" FRACTIONAL VARIATION FOR OPTIMUM = ")
        .Text(OBSCELL(t.trial)).Text(ratio_units).EndLine();
    WriteRange(runlog, t, false, U);
    // The label starts with a blank of its own, so the log line begins with two.
    runlog.Text(" ").Text(kRatioLabel).Using(kWideTwoDecimals, t.improvement).Text(" ")
        .Text(" TIMES ").EndLine();
    runlog.Line(" ");
    runlog.Text(" ").Text(" MEAN FRACTIONAL VARIATION IN ").Text(Q).Text(" =")
        .Using(kSevenDecimals, t.mean).Text(" ").Text(ratio_units).EndLine();
    return Status::Ok();
  }

  const bool type1 = sn_kind == kSmallerTheBetter;
  const bool type2 = sn_kind == kLargerTheBetter;
  const bool type4 = sn_kind == kMean;
  const char* label = type1 && !ideal_above ? kNominalMinusOptimum : kOptimumMinusNominal;

  // Console.
  console.Text(Q).Text(" FOR NOMINAL = ");
  // Only the mean type has a fixed two-decimal nominal value on the console.
  if (type4) {
    console.Using(kTwoDecimals, t.nominal);
  } else {
    console.Text(OBSCELL(t.nominal));
  }
  console.Text(U).EndLine();
  console.Text(Q).Text(" FOR OPTIMUM = ").Text(OBSCELL(t.trial)).Text(U).EndLine();
  WriteRange(console, t, false, U);
  console.Line("");
  console.Text(label).Using(kTwoDecimals, t.improvement).Text(U).EndLine();
  console.Line("");
  console.Text(" MEAN ").Text(Q).Text(" =").Using(kTwoDecimals, t.mean).Text(U).EndLine();

  // Run log.
  runlog.Text(" ").Text(Q).Text(" FOR NOMINAL = ");
  // The choice differs from the console's: here only the smaller-the-better type uses OBSCELL, so
  // a larger-the-better nominal value can look different in the two outputs.
  if (type1) {
    runlog.Text(OBSCELL(t.nominal));
  } else {
    runlog.Using(kTwoDecimals, t.nominal);
  }
  runlog.Text(" ").Text(U).EndLine();
  if (type1) {
    runlog.Text(" ").Text(Q).Text(" PREDICTION FOR OPTIMUM = ").Text(OBSCELL(t.trial))
        .Text(" ").Text(U).EndLine();
  } else {
    runlog.Text(" ").Text(Q).Text(" FOR OPTIMUM = ").Text(OBSCELL(t.trial)).Text(U).EndLine();
  }
  WriteRange(runlog, t, type2, U);
  // For the mean type the separating line holds one blank instead of being empty, and the label
  // and mean lines get an extra leading blank. Keep these when merging branches, or the log text
  // changes.
  runlog.Line(type4 ? " " : "");
  if (type4) runlog.Text(" ");
  runlog.Text(label).Using(kTwoDecimals, t.improvement).Text(" ").Text(U).EndLine();
  runlog.Line(type4 ? " " : "");
  if (type4) runlog.Text(" ");
  runlog.Text(" MEAN ").Text(Q).Text(" =").Using(kTwoDecimals, t.mean);
  // The smaller-the-better mean line has its units directly after the number, unlike its
  // improvement line above.
  if (!type1) runlog.Text(" ");
  runlog.Text(U).EndLine();
  return Status::Ok();
}

}  // namespace l8
