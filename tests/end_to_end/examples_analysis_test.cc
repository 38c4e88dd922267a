// Every bundled example run end to end: the analysis lines on the console
// and in the run log, Table 4.6 (file 6), the pooling log (file 8) and
// Table 4.9 with the optimum lines (file 9) are complete and agree with one
// another; for SPLD7 the figures agree with an independent computation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace l8 {
namespace {

struct Example {
  const char* base;
  const char* menu;      // S/N characteristic typed at the menu
  int factors;           // NFACT
  const char* settings;  // nominal settings typed after the replay
  const char* stop;      // the zeros that end the settings dialogue
};

const Example kExamples[] = {
    {"SPLD7", "1", 5, "1,1,1,1,1", "0,0,0,0,0"},
    {"WELDSP", "1", 7, "1,1,1,1,1,1,1", "0,0,0,0,0,0,0"},
    {"FILLWT", "1", 6, "1,1,1,1,1,1", "0,0,0,0,0,0"},
    {"PEELST", "2", 5, "1,1,1,1,1", "0,0,0,0,0"},
    {"RESIST", "3", 6, "1,1,1,1,1,1", "0,0,0,0,0,0"},
};

const std::string kBorder46 = "|" + std::string(76, '-') + "|";
const std::string kBorder49 = "    |" + std::string(77, '-') + "|";

ScriptedRun RunExample(const Example& e) {
  const std::string par = std::string(e.base) + ".PAR";
  const std::string dat = std::string(e.base) + ".DAT";
  return RunScripted({{par, ExampleFile(par)}, {dat, ExampleFile(dat)}},
                     {"", par, "", e.menu, e.settings, e.stop});
}

std::string Report(const Example& e, int n) { return std::string(e.base) + std::to_string(n) + ".OUT"; }

// Index of the first line at or after `from` that starts with `prefix`.
std::size_t Find(const std::vector<std::string>& lines, const std::string& prefix,
                 std::size_t from = 0) {
  for (std::size_t k = from; k < lines.size(); ++k) {
    if (lines[k].rfind(prefix, 0) == 0) return k;
  }
  ADD_FAILURE() << "no line starting with \"" << prefix << "\"";
  return lines.size();
}

TEST(ExamplesAnalysisTest, AnalysisReportsOfEveryExample) {
  for (const Example& e : kExamples) {
    SCOPED_TRACE(e.base);
    const ScriptedRun run = RunExample(e);
    ASSERT_EQ(run.exit_status, 0);
    const std::size_t nfact = static_cast<std::size_t>(e.factors);
    const std::vector<std::string> t6 = ReportLines(*run.files, Report(e, 6));
    const std::vector<std::string> log = ReportLines(*run.files, Report(e, 7));
    const std::vector<std::string> pool = ReportLines(*run.files, Report(e, 8));
    const std::vector<std::string> t9 = ReportLines(*run.files, Report(e, 9));
    const std::vector<std::string> console = run.console->Lines();

    // The pooling log: one line per pooled factor, the summary, an empty line.
    ASSERT_GE(pool.size(), 2u);
    const std::size_t pooled = std::count_if(pool.begin(), pool.end(), [](const std::string& l) {
      return l.rfind(" FACTOR ", 0) == 0;
    });
    const bool pooling = pooled > 0;
    EXPECT_EQ(pool.back(), "");
    EXPECT_EQ(pool.size(), pooled + (pooling || pool[pooled].rfind(" NO POOLING", 0) == 0 ? 2 : 3));

    // Table 4.6: header block, eight header lines, a row and a border per
    // factor, the closing.
    ASSERT_GE(t6.size(), 13 + 2 * nfact + 6);
    EXPECT_EQ(t6[6].substr(0, 42), ".                  TABLE 4.6 ANALYSIS OF  ");
    std::size_t marks = 0;
    for (std::size_t i = 0; i < nfact; ++i) {
      const std::string& row = t6[13 + 2 * i];
      EXPECT_EQ(row.size(), 78u) << row;
      EXPECT_EQ(row.substr(0, 5), std::string("|  ") + static_cast<char>('A' + i) + ".") << row;
      EXPECT_EQ(row.back(), '|') << row;
      if (row[74] == '@') ++marks;
      EXPECT_EQ(t6[14 + 2 * i], kBorder46);
    }
    EXPECT_EQ(marks, pooled);
    const std::vector<std::string> closing(t6.begin() + 13 + 2 * static_cast<long>(nfact), t6.end());
    ASSERT_GE(closing.size(), 6u);
    EXPECT_EQ(closing[0], "");
    EXPECT_EQ(closing[1].substr(0, 9), " OVMEAN =");
    EXPECT_EQ(closing[2].substr(0, 8), " ERRSQ =");
    EXPECT_EQ(closing[3], "");
    EXPECT_EQ(closing[closing.size() - 1], "");
    EXPECT_EQ(closing[closing.size() - 2], "");
    if (pooling) {
      EXPECT_EQ(closing[4], pool[pooled]);  // the same pooled error line
    }

    // Table 4.9: header block, eight header lines, three lines per factor,
    // the closing, the optimum line (and its note) and the band.
    const std::size_t note = pooling ? 1 : 0;
    ASSERT_EQ(t9.size(), 13 + 3 * nfact + 2 + 1 + note + 2);
    std::size_t stars = 0;
    for (std::size_t i = 0; i < nfact; ++i) {
      for (std::size_t k = 0; k < 3; ++k) {
        const std::string& row = t9[13 + 3 * i + k];
        EXPECT_EQ(row.size(), 83u) << row;
        EXPECT_EQ(row.back(), '|') << row;
        if (row[24] == '*') ++stars;
      }
    }
    EXPECT_EQ(stars, nfact - pooled);
    std::size_t k = 13 + 3 * nfact;
    EXPECT_EQ(t9[k], kBorder49);
    EXPECT_EQ(t9[k + 1], " ");
    const std::string& optimum = t9[k + 2];
    EXPECT_EQ(optimum.size(), 28 + 4 * nfact);
    EXPECT_EQ(optimum.substr(0, 28), "     OPTIMUM  LEVELS  --->  ");
    std::size_t zeros = 0;
    for (std::size_t i = 0; i < nfact; ++i) {
      EXPECT_EQ(optimum[28 + 4 * i], 'A' + static_cast<char>(i));
      if (optimum[30 + 4 * i] == '0') ++zeros;
    }
    EXPECT_EQ(zeros, pooled);
    if (pooling) {
      EXPECT_EQ(t9[k + 3], std::string(45, ' ') + " ===> 0 LEVEL INDICATES POOLED FACTOR");
    }
    const std::string& band = t9[k + 3 + note];
    EXPECT_EQ(band.substr(0, 46), " STANDARD DEVIATION OF PREDICTION ERROR = + - ");
    EXPECT_EQ(t9.back(), " ");

    // The run log: the level averages, the overall average, the optimum
    // block and the band.
    const std::size_t first = Find(log, " MEANFACT( 1 , 1 )=");
    ASSERT_LT(first + 2 * nfact + 2, log.size());
    EXPECT_EQ(log[first - 1], " ");
    EXPECT_EQ(log[first + 2 * nfact], " ");
    const std::string& overall = log[first + 2 * nfact + 1];
    EXPECT_EQ(overall.substr(0, 19), " OVERALL AVERAGE = ");
    const std::size_t opt7 = Find(log, "     OPTIMUM  LEVELS  --->   ", first);
    ASSERT_LT(opt7 + 7, log.size());
    EXPECT_EQ(log[opt7], "     OPTIMUM  LEVELS  --->   " + optimum.substr(28));
    EXPECT_EQ(log[opt7 + 1], std::string(49, ' ') + " 0 LEVEL INDICATES POOLED FACTOR");
    EXPECT_EQ(log[opt7 + 4], "");
    EXPECT_EQ(log[opt7 + 5], band);
    EXPECT_EQ(log[opt7 + 6], std::string(42, ' ') + "***************");
    EXPECT_EQ(log[opt7 + 7], " ");

    // The console, from the overall average to the band.
    std::size_t c = Find(console, " OVERALL AVERAGE = ");
    ASSERT_LT(c + 14 + pooled, console.size());
    EXPECT_EQ(console[c], overall);
    EXPECT_EQ(console[c + 1], closing[2]);  // the same ERRSQ line as Table 4.6
    EXPECT_EQ(console[c + 2].substr(0, 38), " DEGREES OF FREEDOM USED BY THE EXPT =");
    c += e.factors < 7 ? 4 : 3;  // the MEANSQERR line only with error degrees of freedom
    EXPECT_EQ(console[c + 1], " +++++++");
    EXPECT_EQ(console[c + 3].substr(0, 25), " ANOVA ERROR IS very low ");
    EXPECT_EQ(console[c + 7], " TYPE <SPACEBAR> TO PROCEED");
    c += 8;
    for (std::size_t i = 0; i < pooled; ++i) EXPECT_EQ(console[c + i], pool[i]);
    c += pooled;
    if (pooling) {
      EXPECT_EQ(console[c++], pool[pooled]);
    } else if (e.factors == 7) {
      EXPECT_EQ(console[c++], " NO POOLING OF ERRORS ??????   DEG-FREE FOR ERR = 0");
    } else {
      EXPECT_EQ(console[c++], " POOLING OF ERRORS IS     N O T     RECOMMENDED !!!!!!  ");
      EXPECT_EQ(console[c++], pool[pooled + 1]);
    }
    EXPECT_EQ(console[c], band);
  }
}

// SPLD7 recomputed in double precision from its 24 observations
// (smaller-the-better, ideal 0): the level averages of the run log, the
// overall average and the Table 4.6 percentages follow.
TEST(ExamplesAnalysisTest, Spld7FiguresAgreeWithIndependentComputation) {
  const double y[9][3] = {{},
                          {1.57, 1.53, 1.63}, {1.06, 1.12, 1.10}, {2.63, 2.78, 2.62},
                          {1.92, 1.84, 1.84}, {1.41, 1.48, 1.36}, {1.02, 1.07, 1.11},
                          {1.99, 1.95, 2.09}, {1.38, 1.53, 1.43}};
  const int level[9][6] = {{},
                           {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 2, 2}, {0, 1, 2, 2, 1, 1},
                           {0, 1, 2, 2, 2, 2}, {0, 2, 1, 2, 1, 2}, {0, 2, 1, 2, 2, 1},
                           {0, 2, 2, 1, 1, 2}, {0, 2, 2, 1, 2, 1}};
  double sn[9] = {};
  double mean = 0;
  for (int r = 1; r <= 8; ++r) {
    const double msq = (y[r][0] * y[r][0] + y[r][1] * y[r][1] + y[r][2] * y[r][2]) / 3;
    sn[r] = -10 * std::log10(msq);
    mean += sn[r] / 8;
  }
  double total = 0;
  for (int r = 1; r <= 8; ++r) total += (sn[r] - mean) * (sn[r] - mean);

  const ScriptedRun run = RunExample(kExamples[0]);
  ASSERT_EQ(run.exit_status, 0);
  const std::vector<std::string> log = ReportLines(*run.files, "SPLD77.OUT");
  const std::vector<std::string> t6 = ReportLines(*run.files, "SPLD76.OUT");
  const std::size_t first = Find(log, " MEANFACT( 1 , 1 )=");
  ASSERT_LT(first + 11, log.size());
  for (int c = 1; c <= 5; ++c) {
    double m[3] = {};
    for (int r = 1; r <= 8; ++r) m[level[r][c]] += sn[r] / 4;
    for (int j = 1; j <= 2; ++j) {
      const std::string& line = log[first + 2 * (c - 1) + (j - 1)];
      EXPECT_NEAR(std::stod(line.substr(line.find(")=") + 2)), m[j], 2e-5) << line;
    }
    // Two-level effect: FACTSQ = 2 (m2 - m1)^2; percentage of TOTSUMSQ.
    const double pct = 100 * 2 * (m[2] - m[1]) * (m[2] - m[1]) / total;
    const std::string& row = t6[13 + 2 * (c - 1)];
    EXPECT_EQ(std::stoi(row.substr(67, 4)), static_cast<int>(std::lround(pct))) << row;
  }
  const std::string& overall = log[first + 11];
  EXPECT_NEAR(std::stod(overall.substr(19)), mean, 2e-5) << overall;
}

// A run whose effect lies in an empty column: the error is too high, the
// run stops after the key wait with exit status 1 and the driver's notice;
// nothing is pooled and Tables 4.6 and 4.9 keep their headers only.
TEST(ExamplesAnalysisTest, TooHighErrorEndsTheRunWithAFatalStop) {
  std::string dat = "RA ROUGHNESS\r\nMICRON\r\n3, 0\r\n";
  for (const char* y : {"1.1", "3.3", "3.3", "1.1", "1", "3", "3", "1"}) {
    dat += std::string(y) + ", " + y + ", " + y + "\r\n";
  }
  const ScriptedRun run =
      RunScripted({{"HIGH.PAR", ExampleFile("SPLD7.PAR")}, {"HIGH.DAT", dat}}, {"", "HIGH.PAR", "", "1"});
  EXPECT_EQ(run.exit_status, 1);
  const std::vector<std::string> console = run.console->Lines();
  ASSERT_GE(console.size(), 4u);
  const std::vector<std::string> tail(console.end() - 4, console.end() - 1);
  EXPECT_EQ(tail[0], "");
  EXPECT_EQ(tail[1], " program is going to be aborted as error is TOO HIGH");
  EXPECT_EQ(tail[2], " TYPE <CR> OR <ENTER> ");
  EXPECT_EQ(run.console->waits().back(), 0);
  EXPECT_EQ(Find(console, " ANOVA ERROR IS very very high "), console.size() - 8);
  EXPECT_TRUE(ReportLines(*run.files, "HIGH8.OUT").empty());
  EXPECT_EQ(ReportLines(*run.files, "HIGH6.OUT").size(), 13u);
  EXPECT_EQ(ReportLines(*run.files, "HIGH9.OUT").size(), 13u);
}

}  // namespace
}  // namespace l8
