// --confidence and --confirmation-runs: the classic form and `analyse`
// start from the same defaults as the analysis, take the same values and
// refuse the same ones with the same line.
#include "cli/interval_options.h"

#include <gtest/gtest.h>

#include "analysis/array_analysis_options.h"
#include "cli/command_line.h"

namespace l8 {
namespace {

TEST(IntervalOptionsTest, TheDefaultsAreTheAnalysisDefaults) {
  const Result<CommandLine> classic = ReadCommandLine({"X.PAR"});
  const Result<CommandLine> analyse = ReadCommandLine({"analyse", "s.csv"});
  ASSERT_TRUE(classic.ok() && analyse.ok() && analyse.value().analyse);
  const AnalyseRequest& request = *analyse.value().analyse;
  const ArrayAnalysisOptions analysis;
  const StatisticsOptions statistics;
  for (double confidence : {classic.value().statistics.confidence, request.confidence,
                            analysis.confidence, statistics.confidence}) {
    EXPECT_EQ(confidence, 0.95);
  }
  for (int runs : {classic.value().statistics.confirmation_runs, request.confirmation_runs,
                   analysis.confirmation_runs, statistics.confirmation_runs}) {
    EXPECT_EQ(runs, 4);
  }
}

TEST(IntervalOptionsTest, TheClassicFormAndAnalyseTakeTheSameValues) {
  const struct {
    const char* confidence;
    const char* runs;
    const char* refusal;  // "" when taken
  } kCases[] = {
      {"0.9", "1", ""},
      {"0.999", "1000000", ""},
      {"1e-3", "007", ""},
      {"1", "4", "--confidence 1: the confidence lies strictly between 0 and 1"},
      {"0", "4", "--confidence 0: the confidence lies strictly between 0 and 1"},
      {"-0.5", "4", "--confidence -0.5: the confidence lies strictly between 0 and 1"},
      {"0.9x", "4", "--confidence 0.9x: the confidence lies strictly between 0 and 1"},
      {"nan", "4", "--confidence nan: the confidence lies strictly between 0 and 1"},
      {"0.9", "0", "--confirmation-runs 0: a whole number from 1 to 1000000"},
      {"0.9", "1000001", "--confirmation-runs 1000001: a whole number from 1 to 1000000"},
      {"0.9", "2.5", "--confirmation-runs 2.5: a whole number from 1 to 1000000"},
      {"0.9", "+3", "--confirmation-runs +3: a whole number from 1 to 1000000"},
      // The confidence is read first.
      {"2", "0", "--confidence 2: the confidence lies strictly between 0 and 1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.confidence) + " " + c.runs);
    const Result<CommandLine> classic =
        ReadCommandLine({"--confidence", c.confidence, "--confirmation-runs", c.runs, "X.PAR"});
    const Result<CommandLine> analyse = ReadCommandLine(
        {"analyse", "s.csv", "--confidence", c.confidence, "--confirmation-runs", c.runs});
    // An empty refusal marks a row whose values are taken; the others must fail in both forms, and
    // the value checks below are skipped because there is no parsed value to compare.
    if (*c.refusal != '\0') {
      const std::string line = "l8static: " + std::string(c.refusal) + "\n";
      EXPECT_EQ(classic.status().exit_status(), 2);
      EXPECT_EQ(FailureText(classic.status()), line);
      EXPECT_EQ(analyse.status().exit_status(), 2);
      EXPECT_EQ(FailureText(analyse.status()), line);
      continue;
    }
    // ASSERT leaves the whole test here, since value() below needs a successful result.
    ASSERT_TRUE(classic.ok() && analyse.ok())
        << classic.status().message() << analyse.status().message();
    // The expected number is read from the same text, so 1e-3 must arrive as 0.001.
    EXPECT_EQ(classic.value().statistics.confidence, std::stod(c.confidence));
    EXPECT_EQ(analyse.value().analyse->confidence, std::stod(c.confidence));
    // Leading zeros do not make the number octal or invalid: 007 must arrive as 7.
    EXPECT_EQ(classic.value().statistics.confirmation_runs, std::stoi(c.runs));
    EXPECT_EQ(analyse.value().analyse->confirmation_runs, std::stoi(c.runs));
  }
}

}  // namespace
}  // namespace l8
