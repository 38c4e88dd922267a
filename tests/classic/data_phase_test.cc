// Whole runs through the data phase: the roughness study's console lines,
// Tables 4.4 and 4.5 complete, the run log, and the runs that end in the
// data phase (inconsistent data, a refused count, an arithmetic error).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "classic/console_session.h"
#include "classic/measurement_header.h"
#include "classic/report_set.h"
#include "classic/run_phases.h"
#include "fakes/memory_file_system.h"
#include "fakes/scripted_console.h"
#include "support/analysis_fixture.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Five control factors, no noise factor.
const std::string kFinishPar =
    CrLf({"SHAFT FINISH TRIAL", "5", "A", "SPEED", "2", "SLOW", "FAST", "B", "FEED", "2",
          "FINE", "COARSE", "C", "DEPTH", "2", "SHALLOW", "DEEP", "D", "TOOL", "2", "HSS",
          "CARBIDE", "E", "FLUID", "2", "DRY", "WET", "0"});

// The roughness measurements after the given counts line.
std::string Roughness(const std::string& counts) {
  return CrLf({"ROUGHNESS", "MICRON", counts, "1.2, 1.4, 1.3", "2.1, 1.9, 2.0", "0.9, 1.1, 1.0",
               "1.6, 1.5, 1.7", "1.8, 2.0, 1.9", "1.1, 1.0, 1.2", "1.4, 1.6, 1.5",
               "1.3, 1.2, 1.4"});
}

// Answers of a run of FIN.PAR with the S/N menu answered `sn`.
std::vector<std::string> Answers(const std::string& sn) {
  return {"", "FIN.PAR", "", sn, "1,1,1,1,1", "0,0,0,0,0"};
}

int Find(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == line) return static_cast<int>(i);
  }
  return -1;
}

// The lines of a report file after its five-line header block.
std::vector<std::string> Body(const ScriptedRun& run, int channel) {
  std::vector<std::string> lines =
      ReportLines(*run.files, "FIN" + std::to_string(channel) + ".OUT");
  EXPECT_GE(lines.size(), 5u);
  if (lines.size() < 5) return {};
  return std::vector<std::string>(lines.begin() + 5, lines.end());
}

const char kSummary[] = " NUMBER OF OBSERVATIONS PER EXPT = 3   YIDEAL   ROUGHNESS  = 0 ";
const char kExtremes[] = " YMAX =  2.1  , YMIN =  .9   AND  YIDEAL =  0 ";

TEST(DataPhaseRunTest, RoughnessStudy) {
  ScriptedRun run = RunScripted({{"FIN.PAR", kFinishPar}, {"FIN.DAT", Roughness("3, 0")}},
                                Answers("1"));
  EXPECT_EQ(run.exit_status, 0);

  const std::vector<std::string> console = run.console->Lines();
  const int summary = Find(console, kSummary);
  ASSERT_GE(summary, 0);
  EXPECT_EQ(console.at(summary + 1), kExtremes);

  // Table 4.4: header, one row per run, closing.
  const char* values[8][3] = {
      {" 1.2    ", " 1.4    ", " 1.3    "}, {" 2.1    ", " 1.9    ", " 2      "},
      {" .9     ", " 1.1    ", " 1      "}, {" 1.6    ", " 1.5    ", " 1.7    "},
      {" 1.8    ", " 2      ", " 1.9    "}, {" 1.1    ", " 1      ", " 1.2    "},
      {" 1.4    ", " 1.6    ", " 1.5    "}, {" 1.3    ", " 1.2    ", " 1.4    "}};
  const std::string rule44 = "  |" + std::string(79, '-') + "|";
  std::vector<std::string> table44 = {
      " ",
      " .               TABLE 4.4      ROUGHNESS   (   ROUGHNESS  AT TEST POINTS)",
      rule44,
      "  |  Expt                                                                         |",
      "  |  No.    1        2        3        4        5        6        7        8      |",
      rule44};
  for (int r = 1; r <= 8; ++r) {
    table44.push_back(Row({{1, "  |  " + std::to_string(r) + " "},
                             {11, values[r - 1][0]},
                             {20, values[r - 1][1]},
                             {29, values[r - 1][2]},
                             {83, "|"}}));
  }
  table44.push_back(rule44);
  table44.push_back(" ");
  ExpectLines(Body(run, 4), table44);

  // Table 4.5: header, rows with the levels, mean and S/N, closing.
  const char* levels[8] = {" 1  1  1  1  1  1  1 ", " 1  1  1  2  2  2  2 ",
                           " 1  2  2  1  1  2  2 ", " 1  2  2  2  2  1  1 ",
                           " 2  1  2  1  2  1  2 ", " 2  1  2  2  1  2  1 ",
                           " 2  2  1  1  2  2  1 ", " 2  2  1  2  1  1  2 "};
  const char* means[8] = {" 1.3  ", " 2    ", " 1    ", " 1.6  ",
                          " 1.9  ", " 1.1  ", " 1.5  ", " 1.3  "};
  const char* sn[8] = {"-2.296", "-6.027", "-.0288", "-4.093",
                       "-5.583", "-.8517", "-3.534", "-2.296"};
  const std::string rule45 = "    |" + std::string(61, '-') + "|";
  const std::string spacer45 = "    |" + std::string(61, ' ') + "|";
  std::vector<std::string> table45 = {
      " ",
      "    .          TABLE 4.5 DATA SUMMARY BY EXPERIMENTS             ",
      rule45,
      Row({{1, "    |            Experiment Conditions"}, {50, "  ROUGHNESS      |"}}),
      "    |                    Matrix                                   |",
      Row({{1, "    | Expt       ---------------------"}, {45, " Mean"}, {60, " S/N   |"}}),
      Row({{1, "    |  No.        A  B  C  D  E"}, {40, " (  MICRON      )"}, {60, " (dB)  |"}}),
      rule45,
      spacer45};
  for (int r = 1; r <= 8; ++r) {
    table45.push_back(Row({{1, "    |  " + std::to_string(r) + " "},
                             {18, levels[r - 1]},
                             {45, means[r - 1]},
                             {58, sn[r - 1]},
                             {67, "|"}}));
  }
  table45.push_back(spacer45);
  table45.push_back(rule45);
  table45.push_back(" ");
  ExpectLines(Body(run, 5), table45);

  // The run log: the echo of every observation, the extremes line, a blank
  // line, the eight S/N lines.
  std::vector<std::string> log;
  for (int r = 1; r <= 8; ++r) {
    for (int k = 1; k <= 3; ++k) {
      std::string value = values[r - 1][k - 1];
      value.erase(value.find_last_not_of(' ') + 1);
      log.push_back("   ROUGHNESS ( " + std::to_string(r) + " , " + std::to_string(k) + " )=" +
                    value + " ");
    }
    log.push_back(" ");
  }
  log.push_back(kExtremes);
  log.push_back(" ");
  for (int r = 1; r <= 8; ++r) {
    log.push_back(" SN  ROUGHNESS ( " + std::to_string(r) + " )=" + sn[r - 1]);
  }
  std::vector<std::string> file7 = Body(run, 7);
  ASSERT_GE(file7.size(), log.size());
  file7.resize(log.size());
  ExpectLines(file7, log);
  EXPECT_EQ(file7[0], "   ROUGHNESS ( 1 , 1 )= 1.2 ");
  EXPECT_EQ(file7[1], "   ROUGHNESS ( 1 , 2 )= 1.4 ");
}

// The data phase on its own: it reads on from where the header of the
// file it is handed ends, and returns the complete table and the S/N ratios
// of the runs (nothing more of the analysis); data inconsistent with the
// characteristic end it with a stop that names the file.
TEST(DataPhaseStepTest, ReadsOnFromTheHeaderAndReturnsTheTableAndTheRatios) {
  const struct {
    const char* counts;
    int exit_status;
  } cases[] = {{"3, 0", 0}, {"3, 1.5", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counts);
    MeasurementFile measurement;
    measurement.name = "FIN.DAT";
    measurement.items = ItemCursor(Roughness(c.counts), "FIN.DAT");
    ASSERT_TRUE(ReadMeasurementHeader(measurement.items, &measurement.header).ok());
    const ExperimentDesign design = SampleDesign(5);
    L8Array array;
    BuildCodedArray(design, &array);
    MemoryFileSystem files;
    ReportSet reports;
    ASSERT_TRUE(reports.Open(&files, "FIN").ok());
    ScriptedConsole device;
    ConsoleSession console(&device);
    const Result<MeasuredRuns> made =
        RunDataPhase(design, array, kSmallerTheBetter, false, std::move(measurement), console,
                     reports);
    ASSERT_EQ(made.status().exit_status(), c.exit_status);
    if (!made.ok()) {
      EXPECT_EQ(made.status().reason().rfind("FIN.DAT: the data are inconsistent", 0), 0u);
      continue;
    }
    const ObservationTable& table = made.value().observations;
    EXPECT_EQ(table.QCNAME_WHOLE, "ROUGHNESS");
    EXPECT_EQ(table.NOBS, 3.0f);
    EXPECT_EQ(table.YMEASURED[8][3], 1.4f);
    const AnovaResult& sn = made.value().sn_ratios;
    // -10 log10((1.2^2 + 1.4^2 + 1.3^2) / 3)
    EXPECT_NEAR(sn.SN[1], -2.2960f, 1e-4f);
    EXPECT_EQ(sn.OVMEAN, 0.0f);
    EXPECT_EQ(sn.MEANFACT[1][1], 0.0f);
  }
}

TEST(DataPhaseRunTest, InconsistentDataStopTheRunAfterAKeyWait) {
  ScriptedRun run = RunScripted({{"FIN.PAR", kFinishPar}, {"FIN.DAT", Roughness("3, 1.5")}},
                                Answers("1"));
  EXPECT_EQ(run.exit_status, 1);
  const std::vector<std::string> console = run.console->Lines();
  const int warning = Find(console, "  WARNING -- DATA INCONSISTENT -- ABORTING ");
  ASSERT_GT(warning, 0);
  EXPECT_EQ(console.at(warning + 1), "  PROBABLY YOU HAVE GIVEN THE WRONG CHOICE OF S/N");
  EXPECT_EQ(console.at(warning + 2), " YMAX =  2.1  , YMIN =  .9   AND  YIDEAL =  1.5 ");
  EXPECT_EQ(static_cast<int>(console.size()), warning + 4);  // the stop notice follows
  ASSERT_FALSE(run.console->waits().empty());
  EXPECT_EQ(run.console->waits().back(), 0);

  // The reports keep what was written: rows but no closing lines, the echo
  // but no extremes line.
  const std::vector<std::string> table44 = Body(run, 4);
  ASSERT_EQ(table44.size(), 6u + 8u);
  EXPECT_EQ(table44.back().substr(0, 6), "  |  8");
  const std::vector<std::string> file7 = Body(run, 7);
  ASSERT_EQ(file7.size(), 8u * 4u);
  EXPECT_EQ(file7.back(), " ");
  EXPECT_EQ(Body(run, 5).size(), 9u);
}

TEST(DataPhaseRunTest, ObservationThatIsNotANumberStopsTheRunWhenRead) {
  std::string data = Roughness("3, 0");
  data.replace(data.find("1.9"), 3, "1.O6");
  ScriptedRun run = RunScripted({{"FIN.PAR", kFinishPar}, {"FIN.DAT", data}}, Answers("1"));
  EXPECT_EQ(run.exit_status, 1);
  const std::vector<std::string> console = run.console->Lines();
  const int at = Find(console, "  OBSERVATION 2 OF EXPERIMENT 2 IS NOT A NUMBER: \"1.O6\"");
  ASSERT_GT(at, 0);
  EXPECT_EQ(console.at(at + 1), "  PLEASE CORRECT IT IN THE .DAT INPUT FILE");
  EXPECT_EQ(static_cast<int>(console.size()), at + 3);  // the stop notice follows
  // The run log holds the values read before it; Table 4.4 the first run.
  ExpectLines(Body(run, 7), {"   ROUGHNESS ( 1 , 1 )= 1.2 ", "   ROUGHNESS ( 1 , 2 )= 1.4 ",
                             "   ROUGHNESS ( 1 , 3 )= 1.3 ", " ", "   ROUGHNESS ( 2 , 1 )= 2.1 "});
  EXPECT_EQ(Body(run, 4).size(), 6u + 1u);
}

TEST(DataPhaseRunTest, RefusedCountStopsTheRun) {
  ScriptedRun run = RunScripted({{"FIN.PAR", kFinishPar}, {"FIN.DAT", Roughness("-3, 0")}},
                                Answers("1"));
  EXPECT_EQ(run.exit_status, 1);
  const std::vector<std::string> console = run.console->Lines();
  const int at = Find(console, "  INVALID NUMBER OF OBSERVATIONS PER EXPT =-3 ");
  ASSERT_GT(at, 0);
  EXPECT_EQ(console.at(at + 1), "  IT MUST BE A WHOLE NUMBER FROM 1 UP");
  EXPECT_EQ(static_cast<int>(console.size()), at + 3);
  EXPECT_TRUE(Body(run, 7).empty());
}

TEST(DataPhaseRunTest, ValueLeftAfterTheDataStopsTheRunBeforeTheConsistencyCheck) {
  std::string dat = Roughness("3, 0");
  dat.replace(dat.find("1.2, 1.4, 1.3"), 13, "1.2, 1.4, 1.3, 1.35");
  ScriptedRun run = RunScripted({{"FIN.PAR", kFinishPar}, {"FIN.DAT", dat}}, Answers("1"));
  EXPECT_EQ(run.exit_status, 1);
  const std::vector<std::string> console = run.console->Lines();
  const int summary = Find(console, kSummary);
  ASSERT_GT(summary, 0);
  EXPECT_EQ(std::vector<std::string>(console.begin() + summary + 1, console.end()),
            (std::vector<std::string>{"  1 VALUE IS LEFT AFTER OBSERVATION 3 OF EXPERIMENT 8",
                                      "  LINE 4 HOLDS 4 VALUES, BUT EXPERIMENT 1 TAKES 3",
                                      "  PLEASE CORRECT IT IN THE .DAT INPUT FILE",
                                      " RUN STOPPED: PLEASE CORRECT THE INPUT AND START AGAIN"}));
  EXPECT_EQ(run.console->errors(),
            std::vector<std::string>{"l8static: FIN.DAT line 4 holds 4 values, but experiment 1 "
                                     "takes 3"});
  // The run log holds the eight runs as read, and no extremes line.
  const std::vector<std::string> file7 = Body(run, 7);
  ASSERT_EQ(file7.size(), 8u * 4u);
  EXPECT_EQ(file7[4], "   ROUGHNESS ( 2 , 1 )= 1.35 ");
}

TEST(DataPhaseRunTest, ArithmeticErrorEndsTheRunWithStatusTwo) {
  // Nominal-the-best with one observation per run has no variance.
  ScriptedRun run = RunScripted(
      {{"FIN.PAR", kFinishPar},
       {"FIN.DAT", CrLf({"ROUGHNESS", "MICRON", "1, 0", "1.2", "2.1", "0.9", "1.6", "1.8",
                         "1.1", "1.4", "1.3"})}},
      Answers("3"));
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.console->errors(),
            std::vector<std::string>{
                "l8static: experiment 1: there is one observation per experiment, so the "
                "nominal-the-best ratio has no variance to divide by"});
  // The run log ends with the blank line after the extremes line; no S/N line.
  const std::vector<std::string> file7 = Body(run, 7);
  ASSERT_EQ(file7.size(), 8u * 2u + 2u);
  EXPECT_EQ(file7.back(), " ");
  EXPECT_EQ(Body(run, 5).size(), 9u);  // Table 4.5 header only
}

}  // namespace
}  // namespace l8
