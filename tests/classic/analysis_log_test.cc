// The verdict blocks of the analysis of variance on the console.
#include "classic/analysis_log.h"

#include <gtest/gtest.h>

#include "support/analysis_fixture.h"

namespace l8 {
namespace {

// Passes three error ratios through JudgeAdditivity and ErrorPercent into WriteVerdictBlock and
// compares the captured console lines with the expected frame and text, one case for each of the
// verdicts excellent, poor and failure.
TEST(AnalysisLogTest, VerdictBlocks) {
  const struct {
    // A fraction, not a percentage. The percentage is cut to one decimal, not rounded: 0.2999
    // shows as 29.9.
    float ratio;
    std::vector<std::string> verdict;  // the lines between the frames
  } cases[] = {
      {0.0537f, {" ANOVA ERROR IS very low  5.3 % INDICATING excellent ADDITIVITY"}},
      {0.25f, {" ANOVA ERROR IS rather high  25 % INDICATING poor ADDITIVITY"}},
      {0.2999f,
       {" ANOVA ERROR IS very very high  29.9 % INDICATING failure OF ADDITIVITY",
        " SOME FACTORS ARE INTERACTING strongly  OR SOME IMPORTANT FACTOR IS not included"}},
  };
  for (const auto& c : cases) {
    StringReport console;
    WriteVerdictBlock(JudgeAdditivity(c.ratio), ErrorPercent(c.ratio), console.out());
    std::vector<std::string> expected = {"", " +++++++", ""};
    expected.insert(expected.end(), c.verdict.begin(), c.verdict.end());
    expected.insert(expected.end(), {"", " +++++++", ""});
    ExpectLines(console.Lines(), expected, "ERRRATIO " + std::to_string(c.ratio));
  }
}

}  // namespace
}  // namespace l8
