// Tables 4.6 and 4.9: headers, bodies and closings, line by line.
#include "classic/anova_tables.h"

#include <gtest/gtest.h>

#include "classic/number_cells.h"
#include "support/analysis_fixture.h"

namespace l8 {
namespace {

// Checks the writers of Tables 4.6 and 4.9 piece by piece, each into a captured report that is
// compared line by line. Apart from the headers, the tests fill AnovaResult and PoolingDecision by
// hand instead of computing them, so that a layout case such as an overlong F ratio or a missing
// error line can be set up directly. The factor names come from the sample design, through
// BuildFactorLabels, and go to the body writers with the figures.
const std::string kAnovaBorder46 = "|" + std::string(76, '-') + "|";
const std::string kAnovaBorder49 = "    |" + std::string(77, '-') + "|";

TEST(AnovaTablesTest, Headers) {
  StringReport t46, t49;
  WriteTable46Header(SampleObservations(), t46.out());
  WriteTable49Header(SampleObservations(), t49.out());
  ExpectLines(t46.Lines(),
              {" ",
               ".                  TABLE 4.6 ANALYSIS OF    ROUGHNESS   DATA                       ",
               kAnovaBorder46,
               "|                        Average n by                                        |",
               "|                        Factor Level     Degrees   Sum             Main-    |",
               "|                           (dB)            of       of     Mean   Effect    |",
               "|   Factor                1       2       Freedom  Squares  Square   %     F |",
               kAnovaBorder46},
              "Table 4.6 header");
  ExpectLines(t49.Lines(),
              {" ",
               " .                     TABLE 4.9 SUMMARY OF FACTOR EFFECTS                        ",
               kAnovaBorder49, Row({{1, "    |"}, {61, "  ROUGHNESS "}, {83, "|"}}),
               "    |" + std::string(77, ' ') + "|",
               "    |                                 POOLING          n      Mean     Main       |",
               "    |        Factor      Level        OF ERROR       (dB)    Squares  Effect%  F  |",
               kAnovaBorder49},
              "Table 4.9 header");
  // Labels are indexed by factor number from 1, so entry 2 is the second factor. They are padded
  // to 14 characters to keep the columns after them in place.
  EXPECT_EQ(BuildFactorLabels(SampleDesign(5))[2], "B.FEED        ");
}

// One unpooled factor with a large F ratio and one pooled factor, two
// error degrees of freedom: the F ratios push the rows past the next TAB.
struct WideRatios {
  ExperimentDesign design = SampleDesign(5);
  AnovaResult anova;
  PoolingDecision pooling;
  WideRatios() {
    // The design is made for five factors and then cut to two, so the bodies print two factors
    // while the names stay those of the sample.
    design.NFACT = 2;
    anova.DOFERR = 3;
    anova.MEANSQERR = 0.001f;
    anova.OVMEAN = -20.0f;
    anova.MEANFACT[1][1] = -25.0f;
    anova.MEANFACT[1][2] = -15.0f;
    anova.FACTSQ[1] = anova.MEANSQFACT[1] = 12.5f;     // F 12500
    anova.PCTFACT[1] = 100;
    // Both averages equal OVMEAN, as pooling leaves them for a pooled factor.
    anova.MEANFACT[2][1] = anova.MEANFACT[2][2] = -20.0f;
    anova.FACTSQ[2] = anova.MEANSQFACT[2] = 0.012f;    // F 12, pooled
    // Matches the mean squares above: 12.5 / .001 = 12500 and .012 / .001 = 12.
    anova.FRATIO[1] = 12500;
    anova.FRATIO[2] = 12;
    anova.PCTFACT[2] = 0;
    pooling.POOLFLAG[2] = true;
    pooling.POOLED = true;
    anova.OPTLEV[1] = 2;
    anova.OPTMARK[1][1] = anova.OPTMARK[2][1] = anova.OPTMARK[2][2] = " ";
    // Level 2 has the higher average, -15 against -25, which agrees with OPTLEV[1] = 2. The pooled
    // factor gets blank marks at both levels.
    anova.OPTMARK[1][2] = "*";
  }
};

TEST(AnovaTablesTest, LongRatiosMoveOntoNewLines) {
  WideRatios w;
  const auto labels = BuildFactorLabels(w.design);
  StringReport t46, t49;
  WriteTable46Body(w.design, labels, w.anova, w.pooling, t46.out());
  WriteTable49Body(w.design, labels, w.anova, w.pooling, t49.out());
  ExpectLines(t46.Lines(),
              {// PCTFACT 100 ends in column 72, so TAB(72) starts a new line;
               // the F ratio 12500 then ends in column 78 and TAB(78) does too.
               Row({{1, "|  A.SPEED       "}, {24, "-25   "}, {32, "-15   "}, {46, " 1 "},
                    {52, " 12.5 "}, {60, " 12.5 "}, {68, " 100 "}}),
               Row({{72, " 12500 "}}),
               Row({{78, "|"}}),
               kAnovaBorder46,
               // The pooled factor's F ratio 12 ends in column 75: "@" moves on.
               Row({{1, "|  B.FEED        "}, {24, "-20   "}, {32, "-20   "}, {46, " 1 "},
                    {52, " .012 "}, {60, " .012 "}, {68, " 0 "}, {72, " 12 "}}),
               Row({{75, "@"}, {78, "|"}}),
               kAnovaBorder46},
              "Table 4.6 body");
  // In this table " 100 %" ends in column 77 and leaves column 78 free, but " 12500 " then runs to
  // column 84, past the border's column 83, so the border moves to a line of its own. The pooled
  // factor prints a dash instead of its ratio and stays on one line.
  ExpectLines(t49.Lines(),
              {Row({{1, "    |  A.SPEED       "}, {25, " LOW   "}, {53, "-25   "}, {83, "|"}}),
               Row({{1, "    |  "}, {25, "*HIGH  "}, {53, "-15   "}, {62, " 12.5 "},
                    {72, " 100 %"}, {78, " 12500 "}}),
               Row({{83, "|"}}),
               Row({{1, "    |  "}, {83, "|"}}),
               Row({{1, "    |  B.FEED        "}, {25, " LOW   "}, {53, "-20   "}, {83, "|"}}),
               Row({{1, "    |  "}, {25, " HIGH  "}, {40, "POOLED"}, {53, "-20   "},
                    {62, " .012 "}, {72, " 0 %"}, {78, "-"}, {83, "|"}}),
               Row({{1, "    |  "}, {83, "|"}})},
              "Table 4.9 body");
}

TEST(AnovaTablesTest, NoErrorDegreesOfFreedomLeavesOutTheFRatios) {
  ExperimentDesign design = SampleDesign(7);
  design.NFACT = 1;
  AnovaResult a;
  PoolingDecision p;
  a.DOFERR = 0;
  a.MEANSQERR = 0.0f;  // not divided by when DOFERR is 0
  a.OVMEAN = -20.0f;
  a.MEANFACT[1][1] = -22.0f;
  a.MEANFACT[1][2] = -18.0f;
  a.FACTSQ[1] = a.MEANSQFACT[1] = 32.0f;
  a.PCTFACT[1] = 14;
  // A tiny negative error, as rounding can leave when the factors take up the whole sum: 224 -
  // 224.0001. The closing prints it without its sign, as .0001.
  a.ERRSQ = -0.0001f;
  a.TOTSUMSQ = 224.0f;
  a.TOTFACTSQ = 224.0001f;
  a.OPTMARK[1][1] = " ";
  a.OPTMARK[1][2] = "*";
  const auto labels = BuildFactorLabels(design);
  StringReport t46, t49;
  WriteTable46Body(design, labels, a, p, t46.out());
  WriteTable46Closing(a, p, t46.out());
  WriteTable49Body(design, labels, a, p, t49.out());
  WriteTable49Closing(t49.out());
  // With DOFERR 0 the F column stays empty, and an empty line takes the place of the error line,
  // so three empty lines end the table.
  ExpectLines(t46.Lines(),
              {Row({{1, "|  A.SPEED       "}, {24, "-22   "}, {32, "-18   "}, {46, " 1 "},
                    {52, " 32   "}, {60, " 32   "}, {68, " 14 "}, {78, "|"}}),
               kAnovaBorder46, "", " OVMEAN =-20 ",
               " ERRSQ = .0001  TOTSUMSQ = 224  TOTFACTSQ = 224.0001 ", "", "", ""},
              "Table 4.6");
  // The closing consists of the border and one blank line; the optimum and deviation lines are not
  // part of it.
  ExpectLines(t49.Lines(),
              {Row({{1, "    |  A.SPEED       "}, {25, " LOW   "}, {53, "-22   "}, {83, "|"}}),
               Row({{1, "    |  "}, {25, "*HIGH  "}, {53, "-18   "}, {62, " 32   "},
                    {72, " 14 %"}, {78, "  "}, {83, "|"}}),
               Row({{1, "    |  "}, {83, "|"}}), kAnovaBorder49, " "},
              "Table 4.9");
}

TEST(AnovaTablesTest, ClosingErrorLineByCase) {
  AnovaResult a;
  PoolingDecision p;
  // A positive number is printed with a space where the minus sign would stand, hence "= 12.5"
  // here but "=-20" in the test above.
  a.OVMEAN = 12.5f;
  a.ERRSQ = 0.625f;
  a.TOTSUMSQ = 125.125f;
  a.TOTFACTSQ = 124.5f;
  a.DOFERR = 4;
  a.MEANSQERR = 0.78125f;
  // The error line takes its sum from the pooling decision: it shows 3.125, while the line of sums
  // keeps ERRSQ at .625. The mean square is 3.125 / 4 = .78125, shown as .7812.
  p.POOLSQ = 3.125f;
  p.POOLED = true;
  const std::vector<std::string> head = {"", " OVMEAN = 12.5 ",
                                         " ERRSQ = .625  TOTSUMSQ = 125.125  TOTFACTSQ = 124.5 ",
                                         ""};
  StringReport pooled;
  WriteTable46Closing(a, p, pooled.out());
  std::vector<std::string> expected = head;
  expected.insert(expected.end(),
                  {" DEG-FREE FOR ERROR = 4  POOLED ERRSQ = 3.125    MEAN (POOLED) SQ ERR = .7812",
                   "", ""});
  ExpectLines(pooled.Lines(), expected, "pooled");

  // Only the figures of the error line change from here on, so the expected head is used again as
  // it is.
  p.POOLED = false;
  a.DOFERR = 1;
  a.MEANSQERR = p.POOLSQ = 2.0f;
  StringReport unpooled;
  WriteTable46Closing(a, p, unpooled.out());
  expected = head;
  // The unpooled sum shown is 2, not the .625 still held in ERRSQ, and the mean square text starts
  // at column 50.
  expected.insert(expected.end(),
                  {Row({{1, " DEG-FREE FOR ERROR = 1  UNPOOLED ERRSQ = 2"},
                        {50, "MEAN (UNPOOLED) SQ ERR = 2    "}}),
                   "", ""});
  ExpectLines(unpooled.Lines(), expected, "unpooled");
}

}  // namespace
}  // namespace l8
