// The settings dialogue over a scripted console and hand-made run records:
// the prompts, the passes, the all-zero exit, the refused levels and the
// blocks appended to the run log.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "classic/console_session.h"
#include "classic/report_set.h"
#include "classic/run_phases.h"
#include "fakes/memory_file_system.h"
#include "fakes/recording_answerer.h"
#include "fakes/scripted_console.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

const std::string kDashes(53, '-');

// Larger-the-better over five factors A to E with OVMEAN = 20 dB: level 1
// of every factor adds nothing, level 2 of A to D adds 1.5 dB each, and E
// is pooled. So 1,1,1,1,1 predicts 20 dB and 2,2,2,2,x predicts 26 dB.
class SettingsDialogueTest : public ::testing::Test {
 protected:
  SettingsDialogueTest() { Configure(5); }

  void Configure(int nfact) {
    design_ = ExperimentDesign();
    observations_ = ObservationTable();
    pooled_ = PooledAnalysis();
    sn_kind_ = kLargerTheBetter;
    design_.NFACT = nfact;
    for (int f = 1; f <= nfact; ++f) design_.FACTCHAR[f] = std::string(1, "ABCDEFG"[f - 1]);
    AnovaResult& anova = pooled_.analysis;
    anova.OVMEAN = 20.0f;
    for (int f = 1; f <= 7; ++f) {
      for (int j = 0; j <= 3; ++j) anova.MEANFACT[f][j] = 20.0f;
      if (f <= 4) anova.MEANFACT[f][2] = 21.5f;
    }
    anova.OPTSETTING = "A2 B2 C2 D2 E0 ";
    anova.SDPREDRATIO = static_cast<float>(std::pow(10.0, static_cast<double>(3.0f / 20.0f)));
    observations_.QCNAME = "  DIAMETER  ";
    observations_.QCUNITS = " MM         ";
    observations_.YMAX = 5.0f;
    observations_.YMIN = 1.0f;
  }

  // Runs the dialogue on `answers` (or on `answerer`'s, when given);
  // returns its status.
  Status Run(const std::vector<std::string>& answers, DialogueAnswerer* answerer = nullptr) {
    console_ = std::make_unique<ScriptedConsole>(answers);
    session_ = std::make_unique<ConsoleSession>(console_.get(), answerer);
    files_ = std::make_unique<MemoryFileSystem>();
    reports_ = std::make_unique<ReportSet>();
    EXPECT_TRUE(reports_->Open(files_.get(), "T").ok());
    record_ = SettingsRecord();
    Result<SettingsRecord> made = RunSettingsDialogue(design_, observations_, sn_kind_, pooled_,
                                                      *session_, *reports_);
    if (!made.ok()) return made.status();
    record_ = std::move(made).value();
    return Status::Ok();
  }

  std::vector<std::string> RunLog() {
    EXPECT_TRUE(reports_->Close(7).ok());
    return ReportLines(*files_, "T7.OUT");
  }

  ExperimentDesign design_;
  ObservationTable observations_;
  int16_t sn_kind_ = kLargerTheBetter;
  PooledAnalysis pooled_;
  SettingsRecord record_;  // what the last run of the dialogue made
  std::unique_ptr<ScriptedConsole> console_;
  std::unique_ptr<ConsoleSession> session_;
  std::unique_ptr<MemoryFileSystem> files_;
  std::unique_ptr<ReportSet> reports_;
};

std::vector<std::string> Block(const std::string& trial) {
  return {"", " *******", " ", " NOMINAL = (A1 B1 C1 D1 E1 )", " OPTIMUM = (A2 B2 C2 D2 E0 )",
          " NEW SETTINGS = (" + trial + ")", ""};
}

// Pn = 20 dB, Po = 26 dB, OVMEAN = 20 dB, larger-the-better.
const std::vector<std::string> kConsolePrediction = {
    "  DIAMETER   FOR NOMINAL =  10      MM         ",
    "  DIAMETER   FOR OPTIMUM =  19.9526 MM         ",
    "                 RANGE ==> (  14.1254 -TO- 28.1838 )  MM         ",
    "",
    " IMPROVEMENT = OPTIMUM-NOMINAL =     9.95 MM         ",
    "",
    " MEAN   DIAMETER   =   10.00 MM         "};
const std::vector<std::string> kFilePrediction = {
    "   DIAMETER   FOR NOMINAL =    10.00  MM         ",
    "   DIAMETER   FOR OPTIMUM =  19.9526 MM         ",
    "                 RANGE ==> (  14.1254 -TO- 28.1838 )   MM         ",
    "",
    " IMPROVEMENT = OPTIMUM-NOMINAL =     9.95  MM         ",
    "",
    " MEAN   DIAMETER   =   10.00  MM         "};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(SettingsDialogueTest, OptimumPassAndNewPassesEachAppendTheirBlock) {
  // The new settings change only the pooled factor E: the same prediction.
  ASSERT_TRUE(Run({"1,1,1,1,1", "2,2,2,2,1", "2,2,2,2,2", "0,0,0,0,1"}).ok());
  const std::vector<std::string> new_prompt = {
      kDashes, "", " GIVE THE NEW SETTINGS",
      " NEWA?, NEWB?, NEWC?, NEWD?, NEWE? else 0,0,0,0,0"};
  ExpectLines(console_->Lines(),
              Join({{" GIVE  NOMINAL  SETTINGS", " NOMA?, NOMB?, NOMC?, NOMD?, NOME?",
                     "? 1,1,1,1,1", " GIVE THE OPTIMUM SETTINGS",
                     " OPTA?, OPTB?, OPTC?, OPTD?, OPTE? else 0,0,0,0,0", "? 2,2,2,2,1"},
                    Block("A2 B2 C2 D2 E1 "), kConsolePrediction,
                    new_prompt, {"? 2,2,2,2,2"},
                    Block("A2 B2 C2 D2 E2 "), kConsolePrediction,
                    new_prompt, {"? 0,0,0,0,1"}}));
  ExpectLines(RunLog(), Join({Block("A2 B2 C2 D2 E1 "), kFilePrediction,
                              Block("A2 B2 C2 D2 E2 "), kFilePrediction}));
  EXPECT_EQ(console_->answers_left(), 0u);
  // The nominal set and both passes are kept with the values the lines show.
  EXPECT_TRUE(record_.nominal_given);
  EXPECT_EQ(record_.nominal, (LevelSet{0, 1, 1, 1, 1, 1}));
  ASSERT_EQ(record_.passes.size(), 2u);
  for (const SettingsPass& pass : record_.passes) {
    EXPECT_EQ(pass.PREDNOM, 20.0f);
    EXPECT_EQ(pass.PREDNEW, 26.0f);
    ASSERT_TRUE(pass.characteristic.has_value());
    EXPECT_FLOAT_EQ(pass.characteristic->nominal, 10.0f);
    EXPECT_NEAR(pass.characteristic->predicted, 19.9526f, 1e-4f);
  }
  EXPECT_EQ(record_.passes[1].NEWSET[5], 2);
}

TEST_F(SettingsDialogueTest, EachQuestionIsAskedByItsIdTheOptimumWithTheAnalysisOptimum) {
  pooled_.analysis.OPTLEV = {0, 2, 1, 2, 2, 0};
  pooled_.decision.POOLFLAG[5] = true;
  RecordingAnswerer answerer({"1,1,1,1,1", "2,1,2,2,0", "1,1,1,1,1", "0,0,0,0,0"});
  ASSERT_TRUE(Run({}, &answerer).ok());
  const auto& asked = answerer.asked();
  const QuestionId ids[] = {QuestionId::kNominalSettings, QuestionId::kOptimumSettings,
                            QuestionId::kTrialSettings, QuestionId::kTrialSettings};
  ASSERT_EQ(asked.size(), std::size(ids));
  for (std::size_t k = 0; k < asked.size(); ++k) {
    EXPECT_EQ(asked[k].question.id, ids[k]) << k;
    EXPECT_EQ(asked[k].count, 5) << k;
    EXPECT_FALSE(asked[k].again) << k;
    // Only the optimum question comes with the optimum.
    EXPECT_EQ(asked[k].question.optimum.size(), k == 1 ? 5u : 0u) << k;
  }
  const std::vector<OptimumLevel>& optimum = asked[1].question.optimum;
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(optimum[f - 1].level, pooled_.analysis.OPTLEV[f]) << f;
    EXPECT_EQ(optimum[f - 1].pooled, f == 5) << f;
  }
}

TEST_F(SettingsDialogueTest, FirstFourLevelsZeroEndTheDialogue) {
  struct Case {
    const char* answer;
    bool ends;
  };
  const Case cases[] = {
      {"0,0,0,0,0", true},
      {"0,0,0,0,1", true},
      // Not used for a prediction, so not checked.
      {"0,0,0,0,7", true},
      {" 0 , 0,,0 ,-3", true},
      {"0,0,0,1,0", false},
      {"1,0,0,0,0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ASSERT_TRUE(Run({"1,1,1,1,1", c.answer, "0,0,0,0,0"}).ok());
    const std::vector<std::string> lines = console_->Lines();
    if (c.ends) {
      // No block and no prediction, on the console or in the run log; the
      // last answer is left unread.
      ASSERT_EQ(lines.size(), 6u);
      EXPECT_EQ(lines.back(), std::string("? ") + c.answer);
      EXPECT_TRUE(RunLog().empty());
      EXPECT_EQ(console_->answers_left(), 1u);
    } else {
      EXPECT_EQ(RunLog().size(), 14u);
      EXPECT_EQ(lines.back(), "? 0,0,0,0,0");
      EXPECT_EQ(console_->answers_left(), 0u);
    }
  }
}

TEST_F(SettingsDialogueTest, LevelsWithoutARowAreRefusedLikeAnyWrongLine) {
  // Nominal: a level 3, a wrong count; optimum: a negative level; each gets
  // "Redo from start" and "? " again without the prompt lines.
  ASSERT_TRUE(Run({"1,3,1,1,1", "1,1,1,1", "1,1,1,1,1", "2,2,-1,2,2", "2,2,2,2,1",
                   "0,0,0,0,0"}).ok());
  const std::vector<std::string> lines = console_->Lines();
  ExpectLines(std::vector<std::string>(lines.begin(), lines.begin() + 12),
              {" GIVE  NOMINAL  SETTINGS", " NOMA?, NOMB?, NOMC?, NOMD?, NOME?", "? 1,3,1,1,1",
               "Redo from start", "? 1,1,1,1", "Redo from start", "? 1,1,1,1,1",
               " GIVE THE OPTIMUM SETTINGS",
               " OPTA?, OPTB?, OPTC?, OPTD?, OPTE? else 0,0,0,0,0", "? 2,2,-1,2,2",
               "Redo from start", "? 2,2,2,2,1"});
  ExpectLines(RunLog(), Join({Block("A2 B2 C2 D2 E1 "), kFilePrediction}));
}

TEST_F(SettingsDialogueTest, PromptsForSixAndSevenFactors) {
  Configure(7);
  ASSERT_TRUE(Run({"1,1,1,1,1,1,1", "0,0,0,0,9,9,9"}).ok());
  ExpectLines(console_->Lines(),
              {" GIVE  NOMINAL  SETTINGS",
               " NOMA?, NOMB?, NOMC?, NOMD?, NOME?, NOMF?, NOMG?", "? 1,1,1,1,1,1,1",
               " GIVE THE OPTIMUM SETTINGS",
               " OPTA?, OPTB?, OPTC?, OPTD?, OPTE?, OPTF?, OPTG? else 0,0,0,0,0,0,0",
               "? 0,0,0,0,9,9,9"});
  Configure(6);
  ASSERT_TRUE(Run({"1,1,1,1,1,1", "0,0,0,0,0,0"}).ok());
  EXPECT_EQ(console_->Lines()[4],
            " OPTA?, OPTB?, OPTC?, OPTD?, OPTE?, OPTF? else 0,0,0,0,0,0");
}

TEST_F(SettingsDialogueTest, ErrorsEndTheDialogue) {
  // The input ends while the optimum settings are awaited.
  Status ended = Run({"1,1,1,1,1"});
  EXPECT_EQ(ended.exit_status(), 2);
  // A band ratio of 0 would divide by zero: the translation fails before
  // anything of the pass is written or kept.
  pooled_.analysis.SDPREDRATIO = 0;
  Status status = Run({"1,1,1,1,1", "2,2,2,2,2"});
  ASSERT_EQ(status.exit_status(), 2);
  EXPECT_EQ(status.lines()[0], "l8static: the low end of the predicted range needs a division by 0");
  ExpectLines(RunLog(), {});
  EXPECT_EQ(console_->Lines().back(), "? 2,2,2,2,2");
  EXPECT_TRUE(record_.passes.empty());
}

}  // namespace
}  // namespace l8

namespace l8 {
namespace {

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line,
                    std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i] == line) return i;
  }
  ADD_FAILURE() << "missing line " << Visible(line);
  return lines.size();
}

TEST(SettingsDialogueRunTest, WholeSessionOnTheExampleEndsAtTheOptimumPrompt) {
  const ScriptedRun run =
      RunScripted({{"SPLD7.PAR", ExampleFile("SPLD7.PAR")}, {"SPLD7.DAT", ExampleFile("SPLD7.DAT")}},
                  {"", "", "", "1", "1,1,1,1,1", "0,0,0,0,0"});
  EXPECT_EQ(run.exit_status, 0);
  const std::vector<std::string> lines = run.console->Lines();
  const std::string header =
      "TAGUCHI METHOD. L8 EXPT.. SMALLER-THE-BETTER ..QARV..10-23-95 14:05//SPLD7//";
  // The replay begins with file 1 and its header block.
  const std::size_t replay = IndexOf(lines, " TYPE <SPACEBAR> TO CONTINUE");
  ASSERT_LT(replay + 2, lines.size());
  EXPECT_EQ(lines[replay + 1], "");
  EXPECT_EQ(lines[replay + 2], header);
  const std::size_t nominal = IndexOf(lines, " GIVE  NOMINAL  SETTINGS", replay);
  const std::size_t stop = IndexOf(lines, "? 0,0,0,0,0", nominal);
  EXPECT_EQ(lines[nominal + 1], " NOMA?, NOMB?, NOMC?, NOMD?, NOME?");
  ASSERT_LT(stop + 2, lines.size());
  EXPECT_EQ(lines[stop + 1], " ");
  EXPECT_EQ(lines[stop + 2], " YOUR OUTPUT FILES ARE :- ");
  // The replay's waits are the last of the run.
  const std::vector<int>& waits = run.console->waits();
  ASSERT_GE(waits.size(), 7u);
  EXPECT_EQ(std::vector<int>(waits.end() - 7, waits.end()),
            (std::vector<int>{2, 5, 5, 5, 5, 5, 5}));
  // Nothing of the dialogue reaches the run log when it ends at once.
  const std::vector<std::string> log = ReportLines(*run.files, "SPLD77.OUT");
  for (const std::string& line : log) EXPECT_NE(line, " *******");
}

}  // namespace
}  // namespace l8
