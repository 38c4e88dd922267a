// The batch answerer: a batch run takes the path of the interactive run
// answered the same way (reports, picture and transcript byte-identical, on
// every example and S/N type), answers each question by its id, answers the
// optimum question with the optimum levels it comes with, and ends with one
// line instead of looping when the dialogue does not take an answer.
#include "classic/batch_console.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fakes/scripted_console.h"
#include "support/run_harness.h"
#include "support/sample_files.h"

namespace l8 {
namespace {

struct Example {
  const char* base;
  int factors;
};

const Example kExamples[] = {
    {"SPLD7", 5}, {"WELDSP", 7}, {"FILLWT", 6}, {"PEELST", 5}, {"RESIST", 6},
};

std::string Levels(int factors, int level) {
  std::string line;
  for (int f = 0; f < factors; ++f) line += (f ? "," : "") + std::to_string(level);
  return line;
}

std::map<std::string, std::string> ExampleInputs(const std::string& base) {
  return {{base + ".PAR", ExampleFile(base + ".PAR")}, {base + ".DAT", ExampleFile(base + ".DAT")}};
}

// The batch run of `base` with the plot, the S/N type `sn`, a nominal line
// and one trial set.
RunOptions BatchOptions(const Example& e, int sn) {
  RunOptions options;
  BatchAnswers batch;
  batch.graphics = "1";
  batch.parameter_file = batch.parameter_path = std::string(e.base) + ".PAR";
  batch.sn_type = batch.sn_option = std::to_string(sn);
  batch.nominal = Levels(e.factors, 1);
  batch.trials = {Levels(e.factors, 2)};
  options.batch = batch;
  options.json_path = "results.json";
  return options;
}

// The optimum answer as an engineer types it from the OPTIMUM LEVELS line.
std::string OptimumAnswer(const nlohmann::json& results) {
  std::string line;
  for (const auto& level : results["optimum"]["levels"]) {
    line += (line.empty() ? "" : ",") + std::to_string(level.get<int>());
  }
  return line;
}

// Every file written by the run, by name.
std::map<std::string, std::string> Written(const MemoryFileSystem& files) {
  std::map<std::string, std::string> written;
  for (const std::string& open : files.opens()) {
    if (open.rfind("write ", 0) == 0) written[open.substr(6)] = files.Contents(open.substr(6));
  }
  return written;
}

TEST(BatchConsoleTest, BatchRunEqualsTheInteractiveRunAnsweredTheSameWay) {
  int normal_runs = 0;
  for (const Example& e : kExamples) {
    for (int sn = 1; sn <= 5; ++sn) {
      const std::string what = std::string(e.base) + " type " + std::to_string(sn);
      ScriptedRun batch = RunWithOptions(ExampleInputs(e.base), {}, BatchOptions(e, sn));
      std::string optimum = Levels(e.factors, 1);
      if (batch.exit_status == 0) {
        ++normal_runs;
        optimum = OptimumAnswer(nlohmann::json::parse(batch.outputs->Contents("results.json")));
      }
      ScriptedRun typed = RunScripted(
          ExampleInputs(e.base), {"1", std::string(e.base) + ".PAR", "", std::to_string(sn),
                                  Levels(e.factors, 1), optimum, Levels(e.factors, 2),
                                  Levels(e.factors, 0)});
      EXPECT_EQ(batch.exit_status, typed.exit_status) << what;
      EXPECT_EQ(batch.console->transcript(), typed.console->transcript()) << what;
      EXPECT_TRUE(batch.console->waits().empty()) << what;
      EXPECT_EQ(batch.console->clears(), 0) << what;
      const auto files = Written(*batch.files);
      EXPECT_EQ(files, Written(*typed.files)) << what;
      EXPECT_EQ(files.count(std::string(e.base) + "PLOT.SVG"), batch.exit_status == 0 ? 1u : 0u)
          << what;
    }
  }
  // Types 1 to 4 run on the examples they were measured for, and more.
  EXPECT_GE(normal_runs, 10);
}

TEST(BatchConsoleTest, WithoutNominalTheSettingsLinesAreZeros) {
  RunOptions options = BatchOptions(kExamples[0], 1);
  options.batch->graphics = "";
  options.batch->nominal.reset();
  options.batch->trials.clear();
  ScriptedRun run = RunWithOptions(ExampleInputs("SPLD7"), {}, options);
  ASSERT_EQ(run.exit_status, 0);
  const std::vector<std::string> lines = run.console->Lines();
  const std::string transcript = run.console->transcript();
  EXPECT_NE(transcript.find(" NOMA?, NOMB?, NOMC?, NOMD?, NOME?\n? 0,0,0,0,0\n"), std::string::npos);
  EXPECT_NE(transcript.find("? else 0,0,0,0,0\n? 0,0,0,0,0\n"), std::string::npos);
  EXPECT_EQ(transcript.find(" *******"), std::string::npos);
  EXPECT_FALSE(run.files->Exists("SPLD7PLOT.SVG"));
  EXPECT_TRUE(nlohmann::json::parse(run.outputs->Contents("results.json"))["settings"].is_null());
}

TEST(BatchConsoleTest, AnAnswerTheDialogueDoesNotTakeEndsTheRunWithOneLine) {
  std::string refused_noise = PlatingParameterFile();
  refused_noise.replace(refused_noise.find("NOISE"), 5, "NOISY");
  struct Case {
    const char* what;
    std::string parameter_file;
    std::optional<std::string> nominal;
    std::vector<std::string> trials;
    const char* line;
  } cases[] = {
      {"nominal count", PlatingParameterFile(), "1,1,1,1,1,1", {},
       "l8static: --nominal 1,1,1,1,1,1: the design has 5 control factors, so give 5 levels"},
      {"trial count", PlatingParameterFile(), "1,1,1,1,1", {"2,2,2,2,2", "1,2,1,2,1,2,1"},
       "l8static: --try 1,2,1,2,1,2,1: the design has 5 control factors, so give 5 levels"},
      {"refused noise keyword", refused_noise, std::nullopt, {},
       "l8static: PARFILE data/TEST.PAR: PARAMETER FILE HAVING MORE DATA ??? (CHAR1$ =NOISY "
       "PROCESS$ =)"},
  };
  for (const Case& c : cases) {
    RunOptions options;
    BatchAnswers batch;
    batch.parameter_file = "TEST.PAR";
    batch.parameter_path = "data/TEST.PAR";
    batch.nominal = c.nominal;
    batch.trials = c.trials;
    options.batch = batch;
    options.json_path = "results.json";
    ScriptedRun run = RunWithOptions(
        {{"TEST.PAR", c.parameter_file}, {"TEST.DAT", RoughnessMeasurementFile()}}, {}, options);
    EXPECT_EQ(run.exit_status, 2) << c.what;
    EXPECT_EQ(run.console->errors(), std::vector<std::string>{c.line}) << c.what;
    EXPECT_FALSE(run.outputs->Exists("results.json")) << c.what;
  }
}

// The questions before the settings lines, in the order the dialogue asks them.
const QuestionId kFirstQuestions[] = {QuestionId::kGraphics, QuestionId::kParameterFile,
                                      QuestionId::kMeasurementFile, QuestionId::kSnType};

TEST(BatchConsoleTest, OptimumQuestionGetsTheOptimumLevels) {
  struct Case {
    std::vector<OptimumLevel> optimum;
    const char* answer;
  } cases[] = {
      {{{2, false}, {1, false}, {0, true}, {2, false}, {0, true}}, "2,1,0,2,0"},
      // Pooling would make the line end the dialogue: pooled factors answer 1.
      {{{0, true}, {0, true}, {0, true}, {0, true}, {2, false}}, "1,1,1,1,2"},
      {{{0, true}, {0, true}, {0, true}, {2, false}, {0, true}}, "0,0,0,2,0"},
  };
  for (const Case& c : cases) {
    BatchAnswers answers;
    answers.parameter_file = "X.PAR";
    answers.nominal = "1,1,1,1,1";
    BatchAnswerer answerer(answers);
    std::string line;
    for (QuestionId id : kFirstQuestions) ASSERT_TRUE(answerer.Answer(id, 1, false, &line));
    ASSERT_TRUE(answerer.Answer(QuestionId::kNominalSettings, 5, false, &line));
    const Question optimum(QuestionId::kOptimumSettings, c.optimum);
    ASSERT_TRUE(answerer.Answer(optimum, 5, false, &line));
    EXPECT_EQ(line, c.answer);
    EXPECT_FALSE(answerer.Answer(optimum, 5, true, &line));
    EXPECT_EQ(answerer.failure(), std::string("l8static: the answer ") + c.answer +
                                      ": the dialogue did not take this answer and asks again");
  }
}

// Each question takes the next answer when it is the question that answer
// is for, and only when it is asked for the first time. Every step asks with
// five numbers: the count matters to the settings lines alone.
TEST(BatchConsoleTest, EachQuestionTakesTheAnswerOfItsIdInTurn) {
  BatchAnswers answers;
  answers.graphics = "1";
  answers.parameter_file = "X.PAR";
  answers.parameter_path = "in/X.PAR";
  answers.measurement_file = "a,b.DAT";
  answers.sn_type = "2";
  answers.sn_option = "larger";
  answers.nominal = "1,1,1,1,1";
  answers.trials = {"2,2,2,2,2", "1,2,1,2,1"};
  using Q = QuestionId;
  const Question optimum(Q::kOptimumSettings, std::vector<OptimumLevel>(5, {2, false}));
  struct Step {
    Question question;
    bool again;
  };
  const std::vector<Step> in_turn = {{Q::kGraphics, false},        {Q::kParameterFile, false},
                                     {Q::kMeasurementFile, false}, {Q::kSnType, false},
                                     {Q::kNominalSettings, false}, {optimum, false},
                                     {Q::kTrialSettings, false},   {Q::kTrialSettings, false},
                                     {Q::kTrialSettings, false}};
  const std::vector<std::string> lines = {
      "1", "X.PAR", "\"a,b.DAT\"", "2", "1,1,1,1,1", "2,2,2,2,2", "2,2,2,2,2", "1,2,1,2,1",
      "0,0,0,0,0"};
  struct Case {
    const char* what;
    std::size_t answered;  // the steps of in_turn answered before `refused`
    Step refused;
    const char* failure;
  } cases[] = {
      {"past the last answer", 9, {Q::kTrialSettings, false}, "the answer 0,0,0,0,0"},
      {"a trial asked again while another is left", 7, {Q::kTrialSettings, true},
       "--try 2,2,2,2,2"},
      {"a file name asked again", 2, {Q::kParameterFile, true}, "PARFILE in/X.PAR"},
      {"a question out of turn", 1, {Q::kMeasurementFile, false}, "--graphics"},
      {"the menu asked again by its own loop", 4, {Q::kSnType, false}, "--sn larger"},
      {"a first question that is not the first", 0, {Q::kSnType, false}, "the batch answers"},
  };
  for (const Case& c : cases) {
    BatchAnswerer answerer(answers);
    std::string line;
    for (std::size_t k = 0; k < c.answered; ++k) {
      ASSERT_TRUE(answerer.Answer(in_turn[k].question, 5, false, &line)) << c.what << k;
      EXPECT_EQ(line, lines[k]) << c.what << k;
    }
    EXPECT_FALSE(answerer.Answer(c.refused.question, 5, c.refused.again, &line)) << c.what;
    EXPECT_EQ(answerer.failure(), std::string("l8static: ") + c.failure +
                                      ": the dialogue did not take this answer and asks again")
        << c.what;
    // The run ends: not even the question next in turn gets an answer.
    if (c.answered < in_turn.size()) {
      EXPECT_FALSE(answerer.Answer(in_turn[c.answered].question, 5, false, &line)) << c.what;
    }
  }
}

}  // namespace
}  // namespace l8
