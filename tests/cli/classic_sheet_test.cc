// The classic run's experiment as an analysis sheet (--sheet): the bytes of
// the example's sheet and how they read back, the factor names and levels
// a sheet would misread refused before any report is written, and the
// sheet of a run its verdict ends.
#include "cli/classic_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/sheet_reader.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

const char kSpld7Sheet[] =
    "run,CUTTING SPEED,FEED RATE,DEPTH OF CUT,NOSE RADIUS,COOLANT,y1,y2,y3\n"
    "1,120M,0.10MM,0.5MM,0.4MM,DRY,1.57,1.53,1.63\n"
    "2,120M,0.10MM,0.5MM,0.8MM,FLOOD,1.06,1.12,1.1\n"
    "3,120M,0.20MM,1.0MM,0.4MM,DRY,2.63,2.78,2.62\n"
    "4,120M,0.20MM,1.0MM,0.8MM,FLOOD,1.92,1.84,1.84\n"
    "5,180M,0.10MM,1.0MM,0.4MM,FLOOD,1.41,1.48,1.36\n"
    "6,180M,0.10MM,1.0MM,0.8MM,DRY,1.02,1.07,1.11\n"
    "7,180M,0.20MM,0.5MM,0.4MM,FLOOD,1.99,1.95,2.09\n"
    "8,180M,0.20MM,0.5MM,0.8MM,DRY,1.38,1.53,1.43\n";

// The parameter file of SPLD7 with line `line` (1-based) replaced.
std::string Spld7With(int line, const std::string& text) {
  const std::string par = ExampleFile("SPLD7.PAR");
  std::string out;
  std::size_t start = 0;
  for (int n = 1; start < par.size(); ++n) {
    const std::size_t end = par.find('\n', start);
    const std::size_t next = end == std::string::npos ? par.size() : end + 1;
    out += n == line ? text + "\n" : par.substr(start, next - start);
    start = next;
  }
  return out;
}

ScriptedRun RunWithSheet(const std::string& par, const std::string& sheet_path,
                         const std::string& sn = "1") {
  RunOptions options;
  BatchAnswers batch;
  batch.parameter_file = batch.parameter_path = "SPLD7.PAR";
  batch.sn_type = sn;
  options.batch = batch;
  options.sheet_path = sheet_path;
  options.quiet = true;
  return RunWithOptions({{"SPLD7.PAR", par}, {"SPLD7.DAT", ExampleFile("SPLD7.DAT")}}, {},
                        options);
}

TEST(ClassicSheetTest, TheExampleSheetHoldsTheFactorsLevelsAndValuesAsMeasured) {
  const ScriptedRun run = RunWithSheet(ExampleFile("SPLD7.PAR"), "s.csv");
  ASSERT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.outputs->Contents("s.csv"), kSpld7Sheet);
  EXPECT_EQ(run.outputs->writes(), std::vector<std::string>{"s.csv"});
  // It reads back as the same experiment: factor i is letter i, and its
  // levels are numbered as the classic run numbers them.
  const Result<ArrayExperiment> reading = ReadSheet(kSpld7Sheet, {});
  ASSERT_TRUE(reading.ok()) << reading.status().message();
  ASSERT_EQ(reading.value().factors.size(), 5u);
  EXPECT_EQ(reading.value().factors[3].letter, "D");
  EXPECT_EQ(reading.value().factors[3].level_names, (std::vector<std::string>{"0.4MM", "0.8MM"}));
  EXPECT_EQ(reading.value().runs[1].levels, (std::vector<int>{1, 1, 1, 2, 2}));
}

TEST(ClassicSheetTest, NamesASheetWouldMisreadAreRefusedBeforeAnyReport) {
  // Lines of SPLD7.PAR: 4 the name of factor 1, 6 and 7 its levels, 9 the
  // name of factor 2.
  struct Case {
    int line;
    const char* text;
    const char* refusal;  // "" when the sheet is written
  } cases[] = {
      {4, "run", "the name \"run\" of control factor 1 would be read as the sheet's run column"},
      {4, "RUN", "the name \"RUN\" of control factor 1 would be read as the sheet's run column"},
      {9, "Order",
       "the name \"Order\" of control factor 2 would be read as the sheet's order column"},
      {4, "y1",
       "the name \"y1\" of control factor 1 would be read as a response column (y or Y, "
       "alone or with digits)"},
      {9, "Y07",
       "the name \"Y07\" of control factor 2 would be read as a response column (y or Y, "
       "alone or with digits)"},
      {9, "CUTTING SPEED",
       "control factors 1 and 2 are both named \"CUTTING SPEED\"; a sheet needs a name per "
       "factor"},
      {7, "120M",
       "levels 1 and 2 of control factor 1 are both named \"120M\"; a sheet tells levels apart "
       "by their names"},
      {4, "y",
       "the name \"y\" of control factor 1 would be read as a response column (y or Y, alone "
       "or with digits)"},
      {4, "runs", ""},
      {4, "Yield 2", ""},
      {4, "y1a", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ScriptedRun run = RunWithSheet(Spld7With(c.line, c.text), "s.csv");
    if (*c.refusal == '\0') {
      EXPECT_EQ(run.exit_status, 0);
      EXPECT_TRUE(ReadSheet(run.outputs->Contents("s.csv"), {}).ok());
      continue;
    }
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.console->errors(),
              std::vector<std::string>{std::string("l8static: --sheet s.csv: ") + c.refusal});
    EXPECT_FALSE(run.files->Exists("SPLD71.OUT"));
    EXPECT_TRUE(run.outputs->writes().empty());
  }
}

TEST(ClassicSheetTest, NamesTheReaderWouldTrimOrFindEmptyAreRefused) {
  ExperimentDesign design;
  design.NFACT = 2;
  for (int i = 1; i <= 2; ++i) {
    design.FACTNAME_WHOLE[i] = "F" + std::to_string(i);
    design.LEVNAME_WHOLE[i][1] = "lo";
    design.LEVNAME_WHOLE[i][2] = "hi";
  }
  EXPECT_EQ(ClassicSheetProblem(design), std::nullopt);
  struct Case {
    std::string name, level;
    const char* problem;
  } cases[] = {
      {"F2\t", "hi", "the name \"F2\t\" of control factor 2 begins or ends with a tab, which a "
                     "sheet's reader drops"},
      {"  ", "hi", "the name of control factor 2 is empty; a sheet needs a header per factor"},
      {"F2", "\thi", "the name \"\thi\" of level 2 of control factor 2 begins or ends with a tab, "
                     "which a sheet's reader drops"},
      {"F2", " ", "the name of level 2 of control factor 2 is empty; a sheet needs a level in "
                  "every run"},
  };
  for (const Case& c : cases) {
    ExperimentDesign changed = design;
    changed.FACTNAME_WHOLE[2] = c.name;
    changed.LEVNAME_WHOLE[2][2] = c.level;
    EXPECT_EQ(ClassicSheetProblem(changed), std::optional<std::string>(c.problem));
  }
}

TEST(ClassicSheetTest, ARunItsVerdictEndsStillWritesItsSheet) {
  // FILLWT as larger-the-better: the error is too high to go on.
  RunOptions options;
  BatchAnswers batch;
  batch.parameter_file = batch.parameter_path = "FILLWT.PAR";
  batch.sn_type = "2";
  options.batch = batch;
  options.sheet_path = "s.csv";
  options.quiet = true;
  const ScriptedRun run = RunWithOptions(
      {{"FILLWT.PAR", ExampleFile("FILLWT.PAR")}, {"FILLWT.DAT", ExampleFile("FILLWT.DAT")}}, {},
      options);
  EXPECT_EQ(run.exit_status, 1);
  const Result<ArrayExperiment> reading = ReadSheet(run.outputs->Contents("s.csv"), {});
  ASSERT_TRUE(reading.ok()) << reading.status().message();
  EXPECT_EQ(reading.value().runs.size(), 8u);
  EXPECT_EQ(reading.value().response_names.size(), 12u);
}

}  // namespace
}  // namespace l8
