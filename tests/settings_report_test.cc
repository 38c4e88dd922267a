// The settings block and the prediction lines of every S/N type, on the
// console and in the run log, with Pn = 20 dB, Po = 26 dB and a band of
// 3 dB (R = 10^(3/20)).
#include "report/settings_report.h"
#include "support/lines_sink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace l8 {
namespace {

// Turns each space into a tilde so that a failed comparison shows padding and trailing blanks that
// can be counted. The string is taken by value, so the caller's line keeps its spaces. Expected
// texts hold no tilde of their own, so no other character is confused with a space.
std::string Visible(std::string s) {
  for (char& c : s) {
    if (c == ' ') c = '~';
  }
  return s;
}

// Compares a sink's whole output with the expected lines, blank lines and padding included. The
// parameter `what` names the stream in the failure message.
void ExpectLines(const std::vector<std::string>& actual,
                 const std::vector<std::string>& expected, const std::string& what) {
  // A size mismatch ends this helper before the loop can index past the shorter vector. ASSERT_EQ
  // returns from the helper only, so the calling test still goes on to its next check.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Visible(actual[i]), Visible(expected[i])) << what << ", line " << i + 1;
  }
}

// The name and the unit are each padded to 12 characters. The padding is printed as it stands,
// which is why the expected lines below have wide gaps and end in blanks.
const std::string Q = "  DIAMETER  ";
const std::string U = " MM         ";
constexpr float kPn = 20.0f;
constexpr float kPo = 26.0f;
constexpr float kOvmean = 23.0f;
// The division is done in single precision and only then widened for pow; the result, about
// 1.41254, is narrowed again. One end of the predicted range is the prediction divided by this
// factor, the other the prediction multiplied by it.
const float kR = static_cast<float>(std::pow(10.0, static_cast<double>(3.0f / 20.0f)));

// Runs one report on construction and keeps both outputs and the status for the test to inspect.
// The sinks are declared before the streams because members are initialised in declaration order
// and each stream is given its sink's address.
struct Report {
  LinesSink console_sink;
  LinesSink file_sink;
  OutputStream console{&console_sink, 80};
  OutputStream file{&file_sink, 0};
  Status status;

  Report(int16_t type, float yideal, float ymax, float ymin, float pn = kPn, float po = kPo,
         float r = kR) {
    status = ReportSettingsPrediction(console, file, type, yideal, ymax, ymin, pn, po, kOvmean,
                                      Q, U, RATIOUNITS, r);
  }
};

// The deviation is d = 10^(-dB/20), and with the ideal above the data the printed value is YIDEAL
// - d. For 26 dB, d = 0.050118 and 1 - 0.050118 gives .949881. The range starts at the smaller
// deviation, 1 - 0.035481 = .964518, so its first figure is the larger one.
TEST(SettingsReportTest, SmallerTheBetterIdealAbove) {
  Report r(1, 1.0f, 0.9f, 0.2f);
  ASSERT_TRUE(r.status.ok());
  ExpectLines(r.console_sink.lines(),
              {"  DIAMETER   FOR NOMINAL =  .9      MM         ",
               "  DIAMETER   FOR OPTIMUM =  .949881 MM         ",
               "                 RANGE ==> (  .964518 -TO- .929205 )  MM         ",
               "",
               " IMPROVEMENT = OPTIMUM-NOMINAL =     0.05 MM         ",
               "",
               " MEAN   DIAMETER   =    0.93 MM         "},
              "console");
  // The run log has its own layout: one more leading blank on the name lines, the word PREDICTION
  // in the optimum line and wider gaps before some units. The two expectations can't be merged
  // into one list.
  ExpectLines(r.file_sink.lines(),
              {"   DIAMETER   FOR NOMINAL =  .9       MM         ",
               "   DIAMETER   PREDICTION FOR OPTIMUM =  .949881  MM         ",
               "                 RANGE ==> (  .964518 -TO- .929205 )  MM         ",
               "",
               " IMPROVEMENT = OPTIMUM-NOMINAL =     0.05  MM         ",
               "",
               " MEAN   DIAMETER   =    0.93 MM         "},
              "run log");
}

// With the ideal below the data the deviation is added to YIDEAL, here 0 + 0.1 and 0 + 0.050118. A
// smaller value is now better, so the improvement is nominal minus optimum and stays positive.
TEST(SettingsReportTest, SmallerTheBetterIdealBelow) {
  Report r(1, 0.0f, 5.0f, 0.0f);
  ASSERT_TRUE(r.status.ok());
  ExpectLines(r.console_sink.lines(),
              {"  DIAMETER   FOR NOMINAL =  .1      MM         ",
               "  DIAMETER   FOR OPTIMUM =  .050118 MM         ",
               "                 RANGE ==> (  .035481 -TO- .070794 )  MM         ",
               "",
               " IMPROVEMENT = NOMINAL-OPTIMUM =     0.05 MM         ",
               "",
               " MEAN   DIAMETER   =    0.07 MM         "},
              "console");
  ExpectLines(r.file_sink.lines(),
              {"   DIAMETER   FOR NOMINAL =  .1       MM         ",
               "   DIAMETER   PREDICTION FOR OPTIMUM =  .050118  MM         ",
               "                 RANGE ==> (  .035481 -TO- .070794 )  MM         ",
               "",
               " IMPROVEMENT = NOMINAL-OPTIMUM =     0.05  MM         ",
               "",
               " MEAN   DIAMETER   =    0.07 MM         "},
              "run log");
}

TEST(SettingsReportTest, SmallerTheBetterIdealEqualToBothEndsIsAbove) {
  // YIDEAL = YMAX = YMIN: the ideal-above form, |0 - d| = d and the mean
  // 0 - d(OVMEAN).
  Report r(1, 0.0f, 0.0f, 0.0f);
  ASSERT_TRUE(r.status.ok());
  ASSERT_EQ(r.console_sink.lines().size(), 7u);
  EXPECT_EQ(r.console_sink.lines()[1], "  DIAMETER   FOR OPTIMUM =  .050118 MM         ");
  EXPECT_EQ(r.console_sink.lines()[4], " IMPROVEMENT = OPTIMUM-NOMINAL =     0.05 MM         ");
  // The mean keeps its sign, 0 - 0.0708, while the optimum line above shows a magnitude.
  EXPECT_EQ(r.console_sink.lines()[6], " MEAN   DIAMETER   =   -0.07 MM         ");
  EXPECT_EQ(r.file_sink.lines()[4], " IMPROVEMENT = OPTIMUM-NOMINAL =     0.05  MM         ");
}

TEST(SettingsReportTest, LargerTheBetter) {
  // 10 and 19.95, improvement 9.95, range 14.13 to 28.18.
  Report r(2, 0.0f, 5.0f, 1.0f);
  ASSERT_TRUE(r.status.ok());
  ExpectLines(r.console_sink.lines(),
              {"  DIAMETER   FOR NOMINAL =  10      MM         ",
               "  DIAMETER   FOR OPTIMUM =  19.9526 MM         ",
               "                 RANGE ==> (  14.1254 -TO- 28.1838 )  MM         ",
               "",
               " IMPROVEMENT = OPTIMUM-NOMINAL =     9.95 MM         ",
               "",
               " MEAN   DIAMETER   =   14.13 MM         "},
              "console");
  // The log prints the nominal value with two fixed decimals, 10.00, where the console prints 10.
  // The range line also has a wider gap before the unit than in the type 1 log.
  ExpectLines(r.file_sink.lines(),
              {"   DIAMETER   FOR NOMINAL =    10.00  MM         ",
               "   DIAMETER   FOR OPTIMUM =  19.9526 MM         ",
               "                 RANGE ==> (  14.1254 -TO- 28.1838 )   MM         ",
               "",
               " IMPROVEMENT = OPTIMUM-NOMINAL =     9.95  MM         ",
               "",
               " MEAN   DIAMETER   =   14.13  MM         "},
              "run log");
}

// The ratio is the nominal variation divided by the predicted one, 0.1 / 0.050118 = 1.995, so a
// value above 1 means less variation. The range line still ends in the plain unit, and no blank
// line follows it.
TEST(SettingsReportTest, NominalTheBest) {
  // Fractional variations 0.100 and 0.050, range 0.035 to 0.071, ratio 1.995.
  Report r(3, 0.0f, 5.0f, 1.0f);
  ASSERT_TRUE(r.status.ok());
  ExpectLines(r.console_sink.lines(),
              {"  DIAMETER   FRACTIONAL VARIATION FOR NOMINAL =  .1       stdev/u RATIO",
               "  DIAMETER   FRACTIONAL VARIATION FOR OPTIMUM =  .050118  stdev/u RATIO",
               "                 RANGE ==> (  .035481 -TO- .070794 )  MM         ",
               " IMPROVEMENT IN RATIO = OPTIMUM / NOMINAL =       2.00 TIMES ",
               "",
               " MEAN FRACTIONAL VARIATION IN   DIAMETER   = 0.0707946  stdev/u RATIO"},
              "console");
  ExpectLines(r.file_sink.lines(),
              {"   DIAMETER   FRACTIONAL VARIATION FOR NOMINAL =  0.1000000   stdev/u RATIO",
               "   DIAMETER   FRACTIONAL VARIATION FOR OPTIMUM =  .050118  stdev/u RATIO",
               "                 RANGE ==> (  .035481 -TO- .070794 )  MM         ",
               "  IMPROVEMENT IN RATIO = OPTIMUM / NOMINAL =       2.00  TIMES ",
               " ",
               "  MEAN FRACTIONAL VARIATION IN   DIAMETER   = 0.0707946   stdev/u RATIO"},
              "run log");
}

// Values here are 10^(dB/10): 20 dB gives 100 and 26 dB gives 398.107. The band factor stays
// 1.41254, so the range is 398.107 / 1.41254 = 281.838 to 562.341. The mean, 10^2.3 = 199.53, no
// longer matches an end of it.
TEST(SettingsReportTest, Mean) {
  // 100 and about 398.1; the band keeps its /20 form.
  Report r(4, 0.0f, 5.0f, 1.0f);
  ASSERT_TRUE(r.status.ok());
  ExpectLines(r.console_sink.lines(),
              {"  DIAMETER   FOR NOMINAL =   100.00 MM         ",
               "  DIAMETER   FOR OPTIMUM =  398.107 MM         ",
               "                 RANGE ==> (  281.838 -TO- 562.341 )  MM         ",
               "",
               " IMPROVEMENT = OPTIMUM-NOMINAL =   298.11 MM         ",
               "",
               " MEAN   DIAMETER   =  199.53 MM         "},
              "console");
  // The separator lines in this log hold one blank, whereas the console's are empty. Visible shows
  // that difference as a tilde.
  ExpectLines(r.file_sink.lines(),
              {"   DIAMETER   FOR NOMINAL =   100.00  MM         ",
               "   DIAMETER   FOR OPTIMUM =  398.107 MM         ",
               "                 RANGE ==> (  281.838 -TO- 562.341 )  MM         ",
               " ",
               "  IMPROVEMENT = OPTIMUM-NOMINAL =   298.11  MM         ",
               " ",
               "  MEAN   DIAMETER   =  199.53  MM         "},
              "run log");
}

// Equal S/N values of 21.5 dB must give a difference of exactly zero, or a ratio of one for type
// 3. With YIDEAL equal to YMIN and below YMAX, type 1 takes the ideal-below wording.
TEST(SettingsReportTest, SameSettingsGiveNoImprovement) {
  struct Case {
    int16_t type;
    // Zero-based index of the improvement line. It is 3 for type 3, which has no blank line
    // between the range and the improvement.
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
    Report r(c.type, 0.0f, 5.0f, 0.0f, 21.5f, 21.5f);
    ASSERT_TRUE(r.status.ok()) << "type " << c.type;
    ASSERT_GT(r.console_sink.lines().size(), c.line) << "type " << c.type;
    EXPECT_EQ(r.console_sink.lines()[c.line], c.text) << "type " << c.type;
  }
}

TEST(SettingsReportTest, CaseFiveWritesNothing) {
  Report r(5, 0.0f, 5.0f, 1.0f);
  EXPECT_TRUE(r.status.ok());
  EXPECT_TRUE(r.console_sink.lines().empty());
  EXPECT_TRUE(r.file_sink.lines().empty());
}

// Each case spoils one input so that a particular step of the calculation fails. Both sinks must
// stay empty even when a late value such as the improvement ratio fails, so all values have to be
// computed and checked before the first line is written.
TEST(SettingsReportTest, ValuesThatAreNotFiniteEndWithAnErrorAndNoLines) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int16_t type;
    float pn, po, r;
    const char* line;
  };
  // The powers are held in single precision: 10^50 exceeds its largest value, about 3.4e38, and
  // 10^-50 is below its smallest subnormal and becomes 0. An infinite R leaves the low end at
  // 398.107 / inf = 0, which is finite, so the high end is reported.
  const Case cases[] = {
      // 10^(-PREDNOM/20) overflows the single range.
      {1, -1000.0f, kPo, kR, "l8static: the nominal deviation 10^(-PREDNOM/20) is not a finite number"},
      // 10^(-PREDNEW/20) underflows to 0: 1/0.
      {2, kPn, 1000.0f, kR,
       "l8static: division by zero in the predicted value for the trial settings"},
      {3, kPn, kPo, 0.0f, "l8static: division by zero in the low end of the predicted range"},
      {3, kPn, 1000.0f, kR, "l8static: division by zero in the improvement ratio"},
      {4, 500.0f, kPo, kR, "l8static: the predicted value for the nominal settings is not a finite number"},
      {4, kPn, kPo, inf, "l8static: the high end of the predicted range is not a finite number"},
      {2, nan, kPo, kR, "l8static: 10^(-PREDNOM/20) is not a finite number"},
  };
  for (const Case& c : cases) {
    Report r(c.type, 0.0f, 5.0f, 1.0f, c.pn, c.po, c.r);
    EXPECT_EQ(r.status.exit_status(), 2) << c.line;
    // Exactly one message is expected, and the check also protects the index in the next line.
    ASSERT_EQ(r.status.lines().size(), 1u) << c.line;
    EXPECT_EQ(r.status.lines()[0], c.line);
    EXPECT_TRUE(r.console_sink.lines().empty()) << c.line;
    EXPECT_TRUE(r.file_sink.lines().empty()) << c.line;
  }
}

TEST(SettingsReportTest, SettingsBlock) {
  LinesSink sink;
  OutputStream out(&sink, 0);
  WriteSettingsBlock(out, "A1 B1 C1 D1 E1 ", "A2 B0 C1 D2 E0 ", "A2 B1 C1 D2 E1 ");
  // The settings strings keep their trailing blank, which therefore shows before each closing
  // parenthesis. The line after the asterisks holds one blank, while the first and last lines are
  // empty.
  ExpectLines(sink.lines(),
              {"", " *******", " ", " NOMINAL = (A1 B1 C1 D1 E1 )",
               " OPTIMUM = (A2 B0 C1 D2 E0 )", " NEW SETTINGS = (A2 B1 C1 D2 E1 )", ""},
              "block");
}

}  // namespace
}  // namespace l8
