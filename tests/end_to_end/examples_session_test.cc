// Complete sessions on every example: the replay, the settings dialogue
// with several trial passes and its ways to end, and the plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace l8 {
namespace {

// The factor count drives everything built per example: it sets how many values a settings line
// carries and how many letter-level pairs the tests expect in the log.
struct SessionExample {
  const char* base;
  const char* menu;  // S/N characteristic typed at the menu
  int factors;
};

const SessionExample kSessionExamples[] = {
    {"SPLD7", "1", 5}, {"WELDSP", "1", 7}, {"FILLWT", "1", 6}, {"PEELST", "2", 5},
    {"RESIST", "3", 6},
};

// One level per factor, all `level`, separated by commas.
std::string Levels(int factors, int level) {
  // The comma goes before each value except the first, so Levels(3, 2) gives "2,2,2" with no
  // trailing comma. Level 0 gives the line of zeros that ends the dialogue.
  std::string line;
  for (int f = 0; f < factors; ++f) line += (f ? "," : "") + std::to_string(level);
  return line;
}

// The answers are consumed in prompt order: the graphics choice, the parameter file name, an empty
// answer, the S/N menu choice, then the settings lines. The first accepted settings line is the
// nominal one and later ones are trial passes. A list that does not finish with a closing line
// runs the input dry, which WaysToEndTheDialogue expects to give exit status 2.
ScriptedRun Session(const SessionExample& e, const std::string& graphics,
                    const std::vector<std::string>& settings) {
  const std::string par = std::string(e.base) + ".PAR";
  const std::string dat = std::string(e.base) + ".DAT";
  std::vector<std::string> answers = {graphics, par, "", e.menu};
  answers.insert(answers.end(), settings.begin(), settings.end());
  return RunScripted({{par, ExampleFile(par)}, {dat, ExampleFile(dat)}}, answers);
}

// Matches whole lines exactly, so leading and trailing blanks in the expected text matter.
std::size_t Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

TEST(ExamplesSessionTest, TrialPassesAppendTheirBlocksToTheRunLog) {
  for (const SessionExample& e : kSessionExamples) {
    const int n = e.factors;
    // The first line sets the nominal levels and the zeros end the dialogue, so only the two lines
    // between them are trial passes. That is why each count below is 2.
    ScriptedRun run = Session(e, "", {Levels(n, 1), Levels(n, 2), Levels(n, 1), Levels(n, 0)});
    EXPECT_EQ(run.exit_status, 0) << e.base;
    const std::string log = std::string(e.base) + "7.OUT";
    std::vector<std::string> lines = ReportLines(*run.files, log);
    EXPECT_EQ(Count(lines, " *******"), 2u) << e.base;
    // The settings text keeps a blank after every pair, the last included.
    std::string nominal = " NOMINAL = (";
    // For five factors the finished line is " NOMINAL = (A1 B1 C1 D1 E1 )". The letter string
    // covers seven factors, the largest count in the examples.
    for (int f = 0; f < n; ++f) nominal += std::string(1, "ABCDEFG"[f]) + "1 ";
    EXPECT_EQ(Count(lines, nominal + ")"), 2u) << e.base;
    // Both passes show their settings; the console shows the same blocks.
    std::vector<std::string> console = run.console->Lines();
    EXPECT_EQ(Count(console, " *******"), 2u) << e.base;
    EXPECT_EQ(Count(console, "-----------------------------------------------------"), 2u)
        << e.base;
    EXPECT_EQ(console.back(), "") << e.base;
    EXPECT_NE(std::find(console.begin(), console.end(), " YOUR OUTPUT FILES ARE :- "),
              console.end());
  }
}

TEST(ExamplesSessionTest, ReplayShowsTheReportFilesInOrder) {
  ScriptedRun run = Session(kSessionExamples[0], "", {"1,1,1,1,1", "0,0,0,0,0"});
  std::vector<std::string> console = run.console->Lines();
  auto start = std::find(console.begin(), console.end(), " TYPE <SPACEBAR> TO CONTINUE");
  ASSERT_NE(start, console.end());
  // The first file shown is file 1, its lines without their blanks.
  std::vector<std::string> shown(start + 1, start + 7);
  EXPECT_EQ(shown[0], "");
  // Only the start of the header is compared, because the date and time of the run follow it.
  EXPECT_EQ(shown[1].rfind("TAGUCHI METHOD. L8 EXPT.. SMALLER-THE-BETTER ..QARV..", 0), 0u);
  EXPECT_EQ(shown[3], "SURFACE ROUGHNESS OF TURNED SHAFTS");
  EXPECT_EQ(shown[5], "TABLE 4.1 CONTROL FACTORS AND THEIR LEVELS");
  // Files 9 and 8 come last, file 8 right before the settings dialogue.
  auto nominal = std::find(console.begin(), console.end(), " GIVE  NOMINAL  SETTINGS");
  ASSERT_NE(nominal, console.end());
  EXPECT_EQ(*(nominal - 2), "FACTOR E-  COOLANT           0 %  IS TAKEN AS POOLED ERROR");
  // Pause(2), then Pause(5) after each of files 1 to 6.
  std::vector<int> waits = run.console->waits();
  const std::vector<int> replay_waits = {2, 5, 5, 5, 5, 5, 5};
  ASSERT_GE(waits.size(), replay_waits.size());
  // The comparison takes the tail of the recorded waits, so pauses before the replay are ignored,
  // while an extra pause during the settings dialogue would fail here. The 7 has to match the
  // length of replay_waits, and the size check above keeps the iterator in range.
  EXPECT_EQ(std::vector<int>(waits.end() - 7, waits.end()), replay_waits);
}

TEST(ExamplesSessionTest, WaysToEndTheDialogue) {
  const SessionExample& e = kSessionExamples[0];
  // Here `blocks` is the number of trial passes logged. "0,0,0,0,2" ends the dialogue before a
  // pass, so it expects 0, whereas "0,0,0,1,0" counts as a trial and expects 1. A refused first
  // line leaves the nominal settings still to be given, so the next line supplies them and adds no
  // block. When the input runs out, the block already written stays in the log.
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::size_t blocks;
    int exit_status;
  } cases[] = {
      {"zeros at the optimum prompt", {"1,1,1,1,1", "0,0,0,0,2"}, 0, 0},
      {"0,0,0,0,1 ends", {"1,1,1,1,1", "2,1,2,1,2", "0,0,0,0,1"}, 1, 0},
      {"0,0,0,1,0 does not end", {"1,1,1,1,1", "0,0,0,1,0", "0,0,0,0,0"}, 1, 0},
      {"a refused level is asked again", {"3,1,1,1,1", "1,1,1,1,1", "0,0,0,0,0"}, 0, 0},
      {"the input ends in the dialogue", {"1,1,1,1,1", "2,2,2,2,2"}, 1, 2},
  };
  for (const Case& c : cases) {
    ScriptedRun run = Session(e, "", c.settings);
    EXPECT_EQ(run.exit_status, c.exit_status) << c.what;
    std::vector<std::string> log = ReportLines(*run.files, "SPLD77.OUT");
    EXPECT_EQ(Count(log, " *******"), c.blocks) << c.what;
  }
  // Same answers as the refused-level case above, run again to look at the console, where each
  // typed line is echoed after "? ".
  ScriptedRun refused = Session(e, "", {"3,1,1,1,1", "1,1,1,1,1", "0,0,0,0,0"});
  std::vector<std::string> console = refused.console->Lines();
  auto typed = std::find(console.begin(), console.end(), "? 3,1,1,1,1");
  ASSERT_NE(typed, console.end());
  // The message must directly follow the refused line and come before the echo of the next answer.
  EXPECT_EQ(*(typed + 1), "Redo from start");
  EXPECT_EQ(*(typed + 2), "? 1,1,1,1,1");
}

TEST(ExamplesSessionTest, GraphicsRunsSaveThePictureAndTheScaleLine) {
  for (const SessionExample& e : kSessionExamples) {
    // Both answers must turn the plot on; the empty answer at the end of the loop is the
    // counterpart that must leave no picture.
    for (const char* graphics : {"1", "9"}) {
      ScriptedRun run = Session(e, graphics, {Levels(e.factors, 1), Levels(e.factors, 0)});
      EXPECT_EQ(run.exit_status, 0) << e.base << " graphics " << graphics;
      const std::string picture = std::string(e.base) + "PLOT.SVG";
      ASSERT_TRUE(run.files->Exists(picture)) << e.base;
      EXPECT_NE(run.files->Contents(picture).find("<line "), std::string::npos);
      std::vector<std::string> log = ReportLines(*run.files, std::string(e.base) + "7.OUT");
      // The line is matched by its prefix since its figures differ between examples, and it must
      // occur exactly once per run.
      EXPECT_EQ(std::count_if(log.begin(), log.end(),
                              [](const std::string& l) { return l.rfind("  MAXFACT =", 0) == 0; }),
                1)
          << e.base;
    }
    ScriptedRun plain = Session(e, "", {Levels(e.factors, 1), Levels(e.factors, 0)});
    EXPECT_FALSE(plain.files->Exists(std::string(e.base) + "PLOT.SVG"));
  }
}

}  // namespace
}  // namespace l8
