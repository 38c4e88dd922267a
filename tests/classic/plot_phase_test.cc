// The plot step of a run: the scale line in the run log and on the console,
// the pauses, the console picture, the saved picture, and nothing at all
// without the graphics choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/console_session.h"
#include "classic/report_set.h"
#include "classic/run_phases.h"
#include "fakes/memory_file_system.h"
#include "fakes/scripted_console.h"
#include "support/plot_fixture.h"
#include "support/run_harness.h"
#include "support/sample_files.h"

namespace l8 {
namespace {

class PlotPhaseTest : public ::testing::Test {
 protected:
  PlotPhaseTest() : session_(&console_) {
    PlotRecords r = FiveFactorRecords();
    design_ = r.design;
    pooled_ = {r.anova, r.pooling};
    EXPECT_TRUE(reports_.Open(&files_, "TEST").ok());
  }

  // Runs the step with screen mode `mode` (0: no graphics).
  Status Run(int16_t mode) {
    return RunPlotPhase(design_, pooled_, mode, "TEST", session_, reports_, files_);
  }

  ExperimentDesign design_;
  PooledAnalysis pooled_;
  ScriptedConsole console_;
  ConsoleSession session_;
  MemoryFileSystem files_;
  ReportSet reports_;
};

TEST_F(PlotPhaseTest, WithoutGraphicsNothingIsDone) {
  ASSERT_TRUE(Run(0).ok());
  EXPECT_EQ(files_.Contents("TEST7.OUT"), "");
  EXPECT_FALSE(files_.Exists("TESTPLOT.SVG"));
  EXPECT_EQ(console_.transcript(), "");
  EXPECT_TRUE(console_.waits().empty());
  EXPECT_EQ(console_.clears(), 0);
}

// The scale line and the value labels print their numbers as number items,
// each with its trailing blank, in file 7, on the console and in the picture.
TEST_F(PlotPhaseTest, ScaleLinePausesPictureAndSavedFile) {
  ASSERT_TRUE(Run(2).ok());
  EXPECT_EQ(files_.Contents("TEST7.OUT"), "  MAXFACT =-17.5    MINFACT =-22.5 \r\n");
  // The 2-second wait follows the scale line and comes before the picture's
  // clear; the wait without limit follows the picture's prompt.
  const std::vector<std::string> log = console_.LogTexts();
  ASSERT_EQ(log.size(), 28u);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
            (std::vector<std::string>{"line   MAXFACT =-17.5    MINFACT =-22.5 ", "wait 2",
                                      "clear"}));
  EXPECT_EQ(log[25], "line  TYPE <SPACEBAR> TO CONTINUE");
  EXPECT_EQ(log[26], "wait 0");
  EXPECT_EQ(log[27], "line  MAIN-EFFECTS PLOT SAVED AS TESTPLOT.SVG");
  std::vector<std::string> lines = console_.Lines();
  // The scale line, the picture down to its prompt row (23 rows), the file.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "  MAXFACT =-17.5    MINFACT =-22.5 ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 11), "  -17.5  dB");
  EXPECT_EQ(lines[20].substr(16, 4), "A1A2");
  EXPECT_EQ(lines[23], " TYPE <SPACEBAR> TO CONTINUE");
  EXPECT_EQ(lines[24], " MAIN-EFFECTS PLOT SAVED AS TESTPLOT.SVG");
  const std::string& svg = files_.Contents("TESTPLOT.SVG");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("data-mode=\"2\""), std::string::npos);
  // The top label as on the console: the number item keeps its blank.
  EXPECT_NE(svg.find(" data-row=\"2\" data-col=\"1\">  -17.5  dB</text>"), std::string::npos);
  EXPECT_EQ(files_.opens().back(), "write TESTPLOT.SVG");
}

TEST_F(PlotPhaseTest, AnyOtherModeIsDrawnWithTheSameCoordinatesInColour) {
  ASSERT_TRUE(Run(9).ok());
  const std::string& svg = files_.Contents("TESTPLOT.SVG");
  EXPECT_NE(svg.find("data-mode=\"9\""), std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"138\" y1=\"12\" x2=\"157\" y2=\"108\" stroke=\"#0000AA\""),
            std::string::npos);
  EXPECT_EQ(files_.Contents("TEST7.OUT"), "  MAXFACT =-17.5    MINFACT =-22.5 \r\n");
}

TEST_F(PlotPhaseTest, APictureFileThatCannotBeCreatedEndsTheRun) {
  files_.FailOpen("TESTPLOT.SVG");
  Status s = Run(2);
  ASSERT_EQ(s.exit_status(), 2);
  EXPECT_EQ(s.lines(), std::vector<std::string>{"l8static: cannot create the picture file TESTPLOT.SVG: Permission denied"});
}

// Whole runs of the sample experiment with each graphics answer. The checks
// hold whatever values the analysis gives: the scale line is in file 7 and on
// the console once, and the picture is saved, only when graphics were chosen.
TEST(PlotPhaseRunTest, GraphicsAnswersDecideScaleLineAndPicture) {
  struct Case {
    const char* answer;
    const char* mode;  // data-mode of the saved picture; null: no picture
  } cases[] = {{"1", "2"}, {"9", "9"}, {"", nullptr}, {"0", nullptr}};
  for (const Case& c : cases) {
    ScriptedRun run = RunScripted(
        {{"TEST.PAR", PlatingParameterFile()}, {"TEST.DAT", RoughnessMeasurementFile()}},
        {c.answer, "TEST.PAR", "", "1", "1,1,1,1,1", "0,0,0,0,0"});
    EXPECT_EQ(run.exit_status, 0) << "answer '" << c.answer << "'";
    std::vector<std::string> scale_lines;
    for (const std::string& line : ReportLines(*run.files, "TEST7.OUT")) {
      if (line.rfind("  MAXFACT =", 0) == 0) scale_lines.push_back(line);
    }
    std::vector<std::string> console_scale_lines;
    int saved = 0;
    for (const std::string& line : run.console->Lines()) {
      if (line.rfind("  MAXFACT =", 0) == 0) console_scale_lines.push_back(line);
      saved += line == " MAIN-EFFECTS PLOT SAVED AS TESTPLOT.SVG";
    }
    if (c.mode == nullptr) {
      EXPECT_TRUE(scale_lines.empty()) << "answer '" << c.answer << "'";
      EXPECT_TRUE(console_scale_lines.empty()) << "answer '" << c.answer << "'";
      EXPECT_FALSE(run.files->Exists("TESTPLOT.SVG")) << "answer '" << c.answer << "'";
      EXPECT_EQ(saved, 0);
      continue;
    }
    ASSERT_EQ(scale_lines.size(), 1u) << "answer " << c.answer;
    EXPECT_EQ(console_scale_lines, scale_lines) << "answer " << c.answer;
    EXPECT_EQ(saved, 1) << "answer " << c.answer;
    EXPECT_NE(run.files->Contents("TESTPLOT.SVG").find(std::string("data-mode=\"") + c.mode + "\""),
              std::string::npos)
        << "answer " << c.answer;
  }
}

}  // namespace
}  // namespace l8
