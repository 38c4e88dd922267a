// The settings block and the prediction lines of every S/N type, on the
// console and in the run log, from the translated values of Pn = 20 dB and
// Po = 26 dB with OVMEAN = 23 dB and a band of 3 dB (R = 10^(3/20)).
#include "classic/settings_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "support/analysis_fixture.h"
#include "support/lines_sink.h"

namespace l8 {
namespace {

// About 1.41254. The quotient is taken in single precision, the power in double, and the result is
// narrowed again, so the last printed digits of each range depend on these steps. For
// larger-the-better, 19.9526 divided and multiplied by it gives the 14.1254 and 28.1838 of the
// range line.
const float kR = static_cast<float>(std::pow(10.0, static_cast<double>(3.0f / 20.0f)));

// The lines written for one translation, and whether there were values.
struct Written {
  // Kept apart because the two outputs differ in spacing, in number format (10 against 10.00) and,
  // for type 1, in wording (the log adds PREDICTION), so one list could not serve both.
  std::vector<std::string> console, runlog;
  bool translated = false;
};

// Translates the two predictions in dB into units of the characteristic, then writes the result to
// both outputs and returns what arrived there. The default pn and po are the values behind the
// long table below; a caller passes its own pair to test another improvement.
Written Write(int16_t type, float yideal, float ymax, float pn = 20.0f, float po = 26.0f) {
  ObservationTable obs;
  obs.QCNAME = "  DIAMETER  ";
  obs.QCUNITS = " MM         ";
  // Together with YMAX this picks the smaller-the-better form: an ideal at or above the largest
  // value has the deviation subtracted from it, 1 - 0.1 = 0.9, while a lower ideal has it added, 0
  // + 0.1 = 0.1.
  obs.YIDEAL = yideal;
  obs.YMAX = ymax;
  AnovaResult anova;
  // Source of the MEAN line. 23 dB is also 3 dB under po, so for types 1 to 3 the mean equals one
  // end of the range, as with 14.13 and 14.1254; type 4 divides by 10 instead of 20 and gives
  // 199.53, apart from its range.
  anova.OVMEAN = 23.0f;
  anova.SDPREDRATIO = kR;
  std::optional<CharacteristicValues> values;
  // Success does not imply values: type 5 returns an ok status and leaves the optional empty.
  EXPECT_TRUE(TranslateSettingsPrediction(type, obs, anova, pn, po, &values).ok());
  // Declared ahead of the streams that point to them, so the sinks are destroyed after the
  // streams.
  LinesSink console_sink, runlog_sink;
  OutputStream console(&console_sink, 80), runlog(&runlog_sink, 0);
  Written w;
  w.translated = values.has_value();
  // Called even when there are no values, with a default record in their place, so that the type 5
  // row also checks that the writer itself puts out nothing for that type.
  WriteSettingsPrediction(obs, type, values.value_or(CharacteristicValues{}), console, runlog);
  // Read while the streams still exist, so the lines must have reached the sinks without waiting
  // for a stream to be destroyed.
  w.console = console_sink.Lines();
  w.runlog = runlog_sink.Lines();
  return w;
}

// Runs each row through Write and compares both outputs in full, blank lines included, since some
// separators are empty and others hold one space.
TEST(SettingsReportTest, LinesOfEveryCharacteristic) {
  struct Case {
    const char* what;
    int16_t type;
    // Varied only in the three smaller-the-better rows, where they select the form; the other rows
    // keep 0 and 5.
    float yideal, ymax;
    std::vector<std::string> console, runlog;
  };
  // The dB values become 10^(-dB/20) for types 1 and 3, so 20 gives 0.1 and 26 gives 0.050118;
  // 10^(dB/20) for type 2, giving 10 and 19.9526; and 10^(dB/10) for type 4, giving 100 and
  // 398.107. In the first row the range prints its larger number first, because 1 - 0.035481 =
  // 0.964518 comes from the smaller deviation.
  const Case cases[] = {
      {"smaller-the-better, ideal above the data", 1, 1.0f, 0.9f,
       {"  DIAMETER   FOR NOMINAL =  .9      MM         ",
        "  DIAMETER   FOR OPTIMUM =  .949881 MM         ",
        "                 RANGE ==> (  .964518 -TO- .929205 )  MM         ",
        "",
        " IMPROVEMENT = OPTIMUM-NOMINAL =     0.05 MM         ",
        "",
        " MEAN   DIAMETER   =    0.93 MM         "},
       {"   DIAMETER   FOR NOMINAL =  .9       MM         ",
        "   DIAMETER   PREDICTION FOR OPTIMUM =  .949881  MM         ",
        "                 RANGE ==> (  .964518 -TO- .929205 )  MM         ",
        "",
        " IMPROVEMENT = OPTIMUM-NOMINAL =     0.05  MM         ",
        "",
        " MEAN   DIAMETER   =    0.93 MM         "}},
      {"smaller-the-better, ideal below the data", 1, 0.0f, 5.0f,
       {"  DIAMETER   FOR NOMINAL =  .1      MM         ",
        "  DIAMETER   FOR OPTIMUM =  .050118 MM         ",
        "                 RANGE ==> (  .035481 -TO- .070794 )  MM         ",
        "",
        " IMPROVEMENT = NOMINAL-OPTIMUM =     0.05 MM         ",
        "",
        " MEAN   DIAMETER   =    0.07 MM         "},
       {"   DIAMETER   FOR NOMINAL =  .1       MM         ",
        "   DIAMETER   PREDICTION FOR OPTIMUM =  .050118  MM         ",
        "                 RANGE ==> (  .035481 -TO- .070794 )  MM         ",
        "",
        " IMPROVEMENT = NOMINAL-OPTIMUM =     0.05  MM         ",
        "",
        " MEAN   DIAMETER   =    0.07 MM         "}},
      // YIDEAL = YMAX: the ideal-above form, |0 - d| = d, the mean 0 - d.
      {"smaller-the-better, ideal equal to the largest value", 1, 0.0f, 0.0f,
       {"  DIAMETER   FOR NOMINAL =  .1      MM         ",
        "  DIAMETER   FOR OPTIMUM =  .050118 MM         ",
        "                 RANGE ==> (  .035481 -TO- .070794 )  MM         ",
        "",
        " IMPROVEMENT = OPTIMUM-NOMINAL =     0.05 MM         ",
        "",
        " MEAN   DIAMETER   =   -0.07 MM         "},
       {"   DIAMETER   FOR NOMINAL =  .1       MM         ",
        "   DIAMETER   PREDICTION FOR OPTIMUM =  .050118  MM         ",
        "                 RANGE ==> (  .035481 -TO- .070794 )  MM         ",
        "",
        " IMPROVEMENT = OPTIMUM-NOMINAL =     0.05  MM         ",
        "",
        " MEAN   DIAMETER   =   -0.07 MM         "}},
      // 10 and 19.95, improvement 9.95, range 14.13 to 28.18.
      {"larger-the-better", 2, 0.0f, 5.0f,
       {"  DIAMETER   FOR NOMINAL =  10      MM         ",
        "  DIAMETER   FOR OPTIMUM =  19.9526 MM         ",
        "                 RANGE ==> (  14.1254 -TO- 28.1838 )  MM         ",
        "",
        " IMPROVEMENT = OPTIMUM-NOMINAL =     9.95 MM         ",
        "",
        " MEAN   DIAMETER   =   14.13 MM         "},
       {"   DIAMETER   FOR NOMINAL =    10.00  MM         ",
        "   DIAMETER   FOR OPTIMUM =  19.9526 MM         ",
        "                 RANGE ==> (  14.1254 -TO- 28.1838 )   MM         ",
        "",
        " IMPROVEMENT = OPTIMUM-NOMINAL =     9.95  MM         ",
        "",
        " MEAN   DIAMETER   =   14.13  MM         "}},
      // Fractional variations 0.100 and 0.050, range 0.035 to 0.071, ratio 1.995.
      {"nominal-the-best", 3, 0.0f, 5.0f,
       {"  DIAMETER   FRACTIONAL VARIATION FOR NOMINAL =  .1       stdev/u RATIO",
        "  DIAMETER   FRACTIONAL VARIATION FOR OPTIMUM =  .050118  stdev/u RATIO",
        "                 RANGE ==> (  .035481 -TO- .070794 )  MM         ",
        " IMPROVEMENT IN RATIO = OPTIMUM / NOMINAL =       2.00 TIMES ",
        "",
        " MEAN FRACTIONAL VARIATION IN   DIAMETER   = 0.0707946  stdev/u RATIO"},
       {"   DIAMETER   FRACTIONAL VARIATION FOR NOMINAL =  0.1000000   stdev/u RATIO",
        "   DIAMETER   FRACTIONAL VARIATION FOR OPTIMUM =  .050118  stdev/u RATIO",
        "                 RANGE ==> (  .035481 -TO- .070794 )  MM         ",
        "  IMPROVEMENT IN RATIO = OPTIMUM / NOMINAL =       2.00  TIMES ",
        " ",
        "  MEAN FRACTIONAL VARIATION IN   DIAMETER   = 0.0707946   stdev/u RATIO"}},
      // 100 and about 398.1; the band keeps its /20 form.
      {"mean", 4, 0.0f, 5.0f,
       {"  DIAMETER   FOR NOMINAL =   100.00 MM         ",
        "  DIAMETER   FOR OPTIMUM =  398.107 MM         ",
        "                 RANGE ==> (  281.838 -TO- 562.341 )  MM         ",
        "",
        " IMPROVEMENT = OPTIMUM-NOMINAL =   298.11 MM         ",
        "",
        " MEAN   DIAMETER   =  199.53 MM         "},
       {"   DIAMETER   FOR NOMINAL =   100.00  MM         ",
        "   DIAMETER   FOR OPTIMUM =  398.107 MM         ",
        "                 RANGE ==> (  281.838 -TO- 562.341 )  MM         ",
        " ",
        "  IMPROVEMENT = OPTIMUM-NOMINAL =   298.11  MM         ",
        " ",
        "  MEAN   DIAMETER   =  199.53  MM         "}},
      {"case 5", 5, 0.0f, 5.0f, {}, {}},
  };
  for (const Case& c : cases) {
    const Written w = Write(c.type, c.yideal, c.ymax);
    // Separates a translation that made no values from a writer that stayed silent; the empty
    // lists alone could not tell the two apart.
    EXPECT_EQ(w.translated, c.type != 5) << c.what;
    ExpectLines(w.console, c.console, std::string(c.what) + ", console");
    ExpectLines(w.runlog, c.runlog, std::string(c.what) + ", run log");
  }
}

// With pn equal to po both sides translate to the same number, so the difference is exactly 0 and
// the ratio of type 3 exactly 1.
TEST(SettingsReportTest, SameSettingsGiveNoImprovement) {
  struct Case {
    int16_t type;
    // Zero-based index of the improvement line: 4 where a blank line follows the range, 3 for type
    // 3, which has none there on the console.
    std::size_t line;
    const char* text;
  };
  const Case cases[] = {
      {1, 4, " IMPROVEMENT = NOMINAL-OPTIMUM =     0.00 MM         "},
      {2, 4, " IMPROVEMENT = OPTIMUM-NOMINAL =     0.00 MM         "},
      {3, 3, " IMPROVEMENT IN RATIO = OPTIMUM / NOMINAL =       1.00 TIMES "},
      {4, 4, " IMPROVEMENT = OPTIMUM-NOMINAL =     0.00 MM         "},
  };
  for (const Case& c : cases) {
    const Written w = Write(c.type, 0.0f, 5.0f, 21.5f, 21.5f);
    // Guards the index below; a failure leaves the whole test, so the remaining types are not
    // tried.
    ASSERT_GT(w.console.size(), c.line) << "type " << c.type;
    EXPECT_EQ(w.console[c.line], c.text) << "type " << c.type;
  }
}

TEST(SettingsReportTest, SettingsBlock) {
  LinesSink sink;
  OutputStream out(&sink, 0);
  // The three texts all differ, so exchanged arguments would show. Each ends in a space, which is
  // why the expected lines have one before the closing bracket.
  WriteSettingsBlock(out, "A1 B1 C1 D1 E1 ", "A2 B0 C1 D2 E0 ", "A2 B1 C1 D2 E1 ");
  ExpectLines(sink.lines(),
              {"", " *******", " ", " NOMINAL = (A1 B1 C1 D1 E1 )",
               " OPTIMUM = (A2 B0 C1 D2 E0 )", " NEW SETTINGS = (A2 B1 C1 D2 E1 )", ""},
              "block");
}

}  // namespace
}  // namespace l8
