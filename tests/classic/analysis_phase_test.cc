// The analysis step of the run over built records: console lines and key
// waits, the run log (7), Table 4.6 (6), the pooling log (8) and Table 4.9
// with the optimum lines (9).
#include <gtest/gtest.h>

#include <memory>

#include "classic/anova_tables.h"
#include "classic/console_session.h"
#include "classic/report_set.h"
#include "classic/run_phases.h"
#include "fakes/memory_file_system.h"
#include "fakes/scripted_console.h"
#include "support/analysis_fixture.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

// Runs the variance phase and then the pooling phase on S/N values with known column effects, and
// checks the console lines, the key waits and the report channels. Run builds the design and the
// ratios, opens the reports on an in-memory file system and hands over to RunPhases, which keeps
// the analysis from before pooling and pools only after a passing verdict. Each test calls Run
// first, because the fixture members hold no results until then. The cases go from two pooled
// factors and none pooled to an error that is too high and a zero divisor.
const std::string kBorder46 = "|" + std::string(76, '-') + "|";
const std::string kBorder49 = "    |" + std::string(77, '-') + "|";
const std::string kStars = " " + std::string(87, '*');

class AnalysisPhaseTest : public ::testing::Test {
 protected:
  // Runs the variance and pooling phases on S/N values built from `effect`
  // around -20 dB, as the run sequence does: the pooling phase only after a
  // verdict that lets the run go on.
  Status Run(int nfact, const std::array<float, 8>& effect) {
    const ExperimentDesign design = SampleDesign(nfact);
    AnovaResult sn_ratios;
    // Entry c of effect belongs to column c: effect 3 in column 1 gives the level averages -23 and
    // -17 around the mean of -20.
    sn_ratios.SN = SnFromEffects(-20, effect);
    EXPECT_TRUE(reports_.Open(&files_, "T").ok());
    console_ = std::make_unique<ConsoleSession>(&device_);
    Status status = RunPhases(design, sn_ratios);
    // The reports are closed before the status is returned, also when the phases failed, so that
    // Report reads finished files after a stopped run too.
    EXPECT_TRUE(reports_.CloseAll().ok());
    return status;
  }
  Status RunPhases(const ExperimentDesign& design, const AnovaResult& sn_ratios) {
    // An error returned here is a failed computation and leaves before_pooling_ at its defaults. A
    // verdict against the run comes inside the value instead, as variance.verdict, together with
    // the analysis.
    L8_ASSIGN_OR_RETURN(VarianceVerdict variance,
                        RunVariancePhase(design, sn_ratios, *console_, reports_));
    // Must stay ahead of the verdict check: a failing verdict returns on the next line, and the
    // test of the too high error still reads its totals from this copy.
    before_pooling_ = variance.analysis;
    L8_RETURN_IF_ERROR(variance.verdict);
    L8_ASSIGN_OR_RETURN(pooled_, RunPoolingPhase(design, before_pooling_, *console_, reports_));
    return Status::Ok();
  }
  std::vector<std::string> Report(int channel) {
    return ReportLines(files_, ReportSet::FileName("T", channel));
  }

  AnovaResult before_pooling_;
  PooledAnalysis pooled_;
  // files_ and device_ stand before reports_ and console_, which are given their addresses.
  // Members are destroyed in reverse order, so both outlive their users.
  MemoryFileSystem files_;
  ReportSet reports_;
  ScriptedConsole device_;
  std::unique_ptr<ConsoleSession> console_;
};

// Five factors with effects 3, -2, 1.5, 0.5, -0.25 (and 0.25, -0.125 in the
// empty columns): contributions 58, 26, 14, 2, 0 %, so D and E are pooled;
// DOFERR 2 -> 4, POOLSQ .625 + 2 + .5 = 3.125, MEANSQERR .78125, NEFF 2,
// PREDVAR .5859375, SDPRED 1.5309.
TEST_F(AnalysisPhaseTest, FiveFactorsTwoPooled) {
  ASSERT_TRUE(Run(5, {0, 3, -2, 1.5f, 0.5f, -0.25f, 0.25f, -0.125f}).ok());

  const std::string pooled_line =
      " DEG-FREE FOR ERROR = 4  POOLED ERRSQ = 3.125    MEAN (POOLED) SQ ERR = .7812";
  // Twice the square root of PREDVAR .5859375 is 1.5309, which is cut to 1.530, not rounded to
  // 1.531.
  const std::string band = " STANDARD DEVIATION OF PREDICTION ERROR = + -  1.530 (dB)";
  const std::string factor_d = Row({{1, " FACTOR D-TOOL        "}, {30, " 2 %  IS TAKEN AS POOLED ERROR"}});
  const std::string factor_e = Row({{1, " FACTOR E-COOLANT     "}, {30, " 0 %  IS TAKEN AS POOLED ERROR"}});
  // Each sum of squares is 8 times the squared effect: 72 + 32 + 18 + 2 + .5 = 124.5 for the
  // factors, and .5 + .125 = .625 for the two empty columns.
  const std::string figures = " ERRSQ = .625  TOTSUMSQ = 125.125  TOTFACTSQ = 124.5 ";
  ExpectLines(device_.Lines(),
              {" ", " ", " OVERALL AVERAGE = -20 ", figures,
               " DEGREES OF FREEDOM USED BY THE EXPT = 6  DEGREES OF FREEDOM FOR ERROR = 2 ",
               " MEANSQERR (PER DEGREE OF FREEDOM) = .3125 ", "", " +++++++", "",
               " ANOVA ERROR IS very low  .2 % INDICATING excellent ADDITIVITY", "", " +++++++",
               "", " TYPE <SPACEBAR> TO PROCEED", factor_d, factor_e, pooled_line, band},
              "console");
  // The 0 belongs to the verdict's key wait and also occurs when nothing is pooled; the two waits
  // of 2 come with the two pooled factors.
  EXPECT_EQ(device_.waits(), (std::vector<int>{0, 2, 2}));

  // The run log shows the level averages from before pooling, so D still has -20.5 and -19.5 here,
  // while both tables show it at the overall mean. The optimum line already gives D and E level 0.
  ExpectLines(Report(7),
              {" ", " MEANFACT( 1 , 1 )=-23 ", " MEANFACT( 1 , 2 )=-17 ",
               " MEANFACT( 2 , 1 )=-18 ", " MEANFACT( 2 , 2 )=-22 ",
               " MEANFACT( 3 , 1 )=-21.5 ", " MEANFACT( 3 , 2 )=-18.5 ",
               " MEANFACT( 4 , 1 )=-20.5 ", " MEANFACT( 4 , 2 )=-19.5 ",
               " MEANFACT( 5 , 1 )=-19.75 ", " MEANFACT( 5 , 2 )=-20.25 ", " ",
               " OVERALL AVERAGE = -20 ", "", "", "", kStars,
               "     OPTIMUM  LEVELS  --->   A 2 B 1 C 2 D 0 E 0 ",
               Row({{50, " 0 LEVEL INDICATES POOLED FACTOR"}}), kStars, "", "", band,
               Row({{43, "***************"}}), " "},
              "run log");

  ExpectLines(Report(8), {factor_d, factor_e, pooled_line, ""}, "pooling log");

  // One sq fills both the sum and the mean square column, because a two-level factor has one
  // degree of freedom and the two figures are equal.
  const auto row46 = [](const char* label, const char* m1, const char* m2, const char* sq,
                        const char* pct, const char* f, bool pooled) {
    if (pooled) {
      return Row({{1, label}, {24, m1}, {32, m2}, {46, " 1 "}, {52, sq}, {60, sq},
                  {68, pct}, {72, f}, {75, "@"}, {78, "|"}});
    }
    return Row({{1, label}, {24, m1}, {32, m2}, {46, " 1 "}, {52, sq}, {60, sq}, {68, pct},
                {72, f}, {78, "|"}});
  };
  // The F ratios divide by the pooled error mean square .78125, not by the earlier .3125: 72 /
  // .78125 = 92.16 gives 92, and 2 / .78125 = 2.56 gives 3. Pooled factors keep their ratio in
  // this table and are marked with "@".
  ExpectLines(Report(6),
              {row46("|  A.SPEED       ", "-23   ", "-17   ", " 72   ", " 58 ", " 92 ", false),
               kBorder46,
               row46("|  B.FEED        ", "-18   ", "-22   ", " 32   ", " 26 ", " 41 ", false),
               kBorder46,
               row46("|  C.DEPTH       ", "-21.5 ", "-18.5 ", " 18   ", " 14 ", " 23 ", false),
               kBorder46,
               row46("|  D.TOOL        ", "-20   ", "-20   ", " 2    ", " 2 ", " 3 ", true),
               kBorder46,
               row46("|  E.COOLANT     ", "-20   ", "-20   ", " .5   ", " 0 ", " 1 ", true),
               kBorder46, "", " OVMEAN =-20 ", figures, "", pooled_line, "", ""},
              "Table 4.6");

  // Builds the three lines of one factor: the low level, the high level with the mean square,
  // percentage and F ratio, and a spacer. mark1 and mark2 are the optimum marks of the two levels.
  const auto block49 = [](const char* label, const char* mark1, const char* mark2,
                          const char* m1, const char* m2, const char* sq, const char* pct,
                          const char* f, bool pooled) {
    std::vector<std::string> lines;
    lines.push_back(
        Row({{1, std::string("    |  ") + label}, {25, std::string(mark1) + "LOW   "}, {53, m1}, {83, "|"}}));
    if (pooled) {
      lines.push_back(Row({{1, "    |  "}, {25, std::string(mark2) + "HIGH  "}, {40, "POOLED"},
                           {53, m2}, {62, sq}, {72, pct}, {78, f}, {83, "|"}}));
    } else {
      lines.push_back(Row({{1, "    |  "}, {25, std::string(mark2) + "HIGH  "}, {53, m2},
                           {62, sq}, {72, pct}, {78, f}, {83, "|"}}));
    }
    lines.push_back(Row({{1, "    |  "}, {83, "|"}}));
    return lines;
  };
  std::vector<std::string> t49;
  // The star stands at the level with the higher S/N average, such as -17 over -23 for A. Pooled
  // factors have no star and a dash in place of the F ratio.
  for (const auto& block :
       {block49("A.SPEED       ", " ", "*", "-23   ", "-17   ", " 72   ", " 58 %", " 92 ", false),
        block49("B.FEED        ", "*", " ", "-18   ", "-22   ", " 32   ", " 26 %", " 41 ", false),
        block49("C.DEPTH       ", " ", "*", "-21.5 ", "-18.5 ", " 18   ", " 14 %", " 23 ", false),
        block49("D.TOOL        ", " ", " ", "-20   ", "-20   ", " 2    ", " 2 %", "-", true),
        block49("E.COOLANT     ", " ", " ", "-20   ", "-20   ", " .5   ", " 0 %", "-", true)}) {
    t49.insert(t49.end(), block.begin(), block.end());
  }
  // This optimum line has two spaces after the arrow where the run log has three, so the two texts
  // are spelled out separately.
  t49.insert(t49.end(), {kBorder49, " ", "     OPTIMUM  LEVELS  --->  A 2 B 1 C 2 D 0 E 0 ",
                         Row({{46, " ===> 0 LEVEL INDICATES POOLED FACTOR"}}), band, " "});
  ExpectLines(Report(9), t49, "Table 4.9");

  EXPECT_EQ(pooled_.analysis.OPTSETTING, "A2 B1 C2 D0 E0 ");
  EXPECT_EQ(pooled_.decision.NACTIVE, 3);
  EXPECT_EQ(pooled_.analysis.NEFF, 2.0f);
  EXPECT_EQ(pooled_.analysis.PREDVAR, 0.5859375f);
  // Pooling left the analysis before it as it was: D and E keep their level
  // averages and the error its two degrees of freedom.
  EXPECT_EQ(before_pooling_.MEANFACT[4][1], -20.5f);
  EXPECT_EQ(before_pooling_.MEANFACT[5][2], -20.25f);
  EXPECT_EQ(before_pooling_.DOFERR, 2);
  EXPECT_EQ(before_pooling_.MEANSQERR, 0.3125f);
  EXPECT_EQ(pooled_.analysis.DOFERR, 4);
}

// Seven factors of equal weight (14 % each): nothing is pooled and no
// error degree of freedom is left.
TEST_F(AnalysisPhaseTest, SevenFactorsNonePooled) {
  // Each effect of 2 gives 8 * 4 = 32, and 32 of 7 * 32 = 224 is 14.3 %, shown as 14. The seven
  // factors take up all seven columns, which leaves none to estimate the error from.
  ASSERT_TRUE(Run(7, {0, 2, -2, 2, -2, 2, -2, 2}).ok());
  const std::vector<std::string> console = device_.Lines();
  ASSERT_EQ(console.size(), 15u);
  EXPECT_EQ(console[4], " DEGREES OF FREEDOM USED BY THE EXPT = 8  DEGREES OF FREEDOM FOR ERROR = 0 ");
  EXPECT_EQ(console[5], "");  // no MEANSQERR line
  EXPECT_EQ(console[8], " ANOVA ERROR IS very low  0 % INDICATING excellent ADDITIVITY");
  EXPECT_EQ(console[13], " NO POOLING OF ERRORS ??????   DEG-FREE FOR ERR = 0");
  EXPECT_EQ(console[14], " STANDARD DEVIATION OF PREDICTION ERROR = + -  0     (dB)");
  EXPECT_EQ(device_.waits(), std::vector<int>{0});
  ExpectLines(Report(8), {" NO POOLING OF ERRORS ??????    DEG-FREE FOR ERR = 0", ""},
              "pooling log");

  const std::vector<std::string> t46 = Report(6);
  // Seven rows with a border each make 14 lines, and the closing adds six. Factor rows therefore
  // have even indexes, and t46[2] is factor B.
  ASSERT_EQ(t46.size(), 20u);
  EXPECT_EQ(Visible(t46[2]),
            Visible(Row({{1, "|  B.FEED        "}, {24, "-18   "}, {32, "-22   "}, {46, " 1 "},
                         {52, " 32   "}, {60, " 32   "}, {68, " 14 "}, {78, "|"}})));
  EXPECT_EQ(t46[16], " ERRSQ = 0  TOTSUMSQ = 224  TOTFACTSQ = 224 ");
  EXPECT_EQ(t46[17], "");  // no error line: two empty lines follow the figures' gap
  EXPECT_EQ(t46[18], "");
  EXPECT_EQ(t46[19], "");

  const std::vector<std::string> t49 = Report(9);
  // Three lines for each factor, then the border, a blank line, the optimum, the deviation and a
  // last blank line. The legend for level 0 is left out when nothing is pooled.
  ASSERT_EQ(t49.size(), 7u * 3 + 5);
  EXPECT_EQ(Visible(t49[1]),
            Visible(Row({{1, "    |  "}, {25, "*HIGH  "}, {53, "-18   "}, {62, " 32   "},
                         {72, " 14 %"}, {78, "  "}, {83, "|"}})));
  EXPECT_EQ(t49[23], "     OPTIMUM  LEVELS  --->  A 2 B 1 C 2 D 1 E 2 F 1 G 2 ");
  EXPECT_EQ(t49[24], " STANDARD DEVIATION OF PREDICTION ERROR = + -  0     (dB)");
  const std::vector<std::string> log = Report(7);
  // Unlike Table 4.9, the run log prints the legend even when no factor has level 0. It is
  // followed by the stars, two empty lines, the deviation, the short row of stars and a blank
  // line.
  EXPECT_EQ(log[log.size() - 7], Row({{50, " 0 LEVEL INDICATES POOLED FACTOR"}}));
  EXPECT_EQ(pooled_.analysis.OPTSETTING, "A2 B1 C2 D1 E2 F1 G2");
}

// Six factors of 16 % each and an error column: not pooled, one degree of
// freedom; the console DEG-FREE line fills the 80 columns exactly.
TEST_F(AnalysisPhaseTest, SixFactorsNonePooled) {
  // The factors give 32 each, 192 in all, and the seventh column gives 8 * .25 = 2 as error. So 32
  // of 194 is 16.5 %, shown as 16, and the F ratio is 32 / 2 = 16.
  ASSERT_TRUE(Run(6, {0, 2, 2, 2, 2, 2, 2, 0.5f}).ok());
  const std::string warning_console = " POOLING OF ERRORS IS     N O T     RECOMMENDED !!!!!!  ";
  const std::string warning_log = " POOLING OF ERRORS IS      N O T     RECOMMENDED !!!!!!  ";
  const std::string figures =
      " DEG-FREE FOR ERROR = 1  UNPOOLED ERRSQ = 2       MEAN (UNPOOLED) SQ ERR = 2    ";
  const std::vector<std::string> console = device_.Lines();
  // Two lines more than with seven factors: the MEANSQERR line, which moves the verdict from index
  // 8 to 9, and the DEG-FREE line after the warning.
  ASSERT_EQ(console.size(), 17u);
  EXPECT_EQ(console[5], " MEANSQERR (PER DEGREE OF FREEDOM) = 2 ");
  EXPECT_EQ(console[9], " ANOVA ERROR IS very low  1 % INDICATING excellent ADDITIVITY");
  EXPECT_EQ(console[14], warning_console);
  EXPECT_EQ(console[15], figures);
  EXPECT_EQ(console[16], " STANDARD DEVIATION OF PREDICTION ERROR = + -  3     (dB)");
  ExpectLines(Report(8), {warning_log, figures, ""}, "pooling log");
  const std::vector<std::string> t46 = Report(6);
  EXPECT_EQ(t46[0], Row({{1, "|  A.SPEED       "}, {24, "-22   "}, {32, "-18   "}, {46, " 1 "},
                         {52, " 32   "}, {60, " 32   "}, {68, " 16 "}, {72, " 16 "}, {78, "|"}}));
  EXPECT_EQ(t46[16], Row({{1, " DEG-FREE FOR ERROR = 1  UNPOOLED ERRSQ = 2"},
                          {50, "MEAN (UNPOOLED) SQ ERR = 2    "}}));
  EXPECT_EQ(pooled_.analysis.MEANSQERR, 2.0f);
}

// An error of 80 % of the factor effects: the failure block, its key wait
// and a fatal stop without lines of its own; nothing pooled or tabled.
TEST_F(AnalysisPhaseTest, TooHighErrorStopsAfterItsKeyWait) {
  // The factors sum to 5 * 8 = 40 and the two empty columns to 2 * 32 = 64. With two degrees of
  // freedom the error mean square is 32, and 32 / 40 is the ratio of 80 %.
  const Status status = Run(5, {0, 1, 1, 1, 1, 1, 2, 2});
  EXPECT_EQ(status.exit_status(), 1);
  EXPECT_TRUE(status.lines().empty());
  const std::vector<std::string> console = device_.Lines();
  ASSERT_EQ(console.size(), 16u);
  // Skips the six lines that come before any verdict: two blank ones, the average, the sums, the
  // degrees of freedom and MEANSQERR.
  const std::vector<std::string> tail(console.begin() + 6, console.end());
  ExpectLines(tail,
              {"", " +++++++", "",
               " ANOVA ERROR IS very very high  80 % INDICATING failure OF ADDITIVITY",
               " SOME FACTORS ARE INTERACTING strongly  OR SOME IMPORTANT FACTOR IS not included",
               "", " +++++++", "", " program is going to be aborted as error is TOO HIGH",
               " TYPE <CR> OR <ENTER> "},
              "console");
  EXPECT_EQ(device_.waits(), std::vector<int>{0});
  EXPECT_TRUE(Report(6).empty());
  EXPECT_TRUE(Report(8).empty());
  // The analysis as it stood reaches the outputs of the aborted run.
  EXPECT_GT(before_pooling_.TOTFACTSQ, 0.0f);
  EXPECT_GT(before_pooling_.ERRRATIO, 0.25f);
}

TEST_F(AnalysisPhaseTest, EqualRatiosEndTheRunNamingTheDivisor) {
  // With every effect 0 all S/N values equal -20, so the factor sum of squares that divides the
  // error is 0.
  const Status status = Run(5, {});
  EXPECT_EQ(status.exit_status(), 2);
  EXPECT_EQ(status.lines().at(0), "l8static: the sum of squares of the factors is 0 (each level average equals the "
            "overall mean), so the error ratio needs a division by 0");
  // The average is already on the console when the division fails, but no sums, verdict or key
  // wait follow it.
  EXPECT_EQ(device_.Lines().back(), " OVERALL AVERAGE = -20 ");
  EXPECT_TRUE(device_.waits().empty());
}

}  // namespace
}  // namespace l8
