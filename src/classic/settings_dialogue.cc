// The settings dialogue: the nominal settings once, then the optimum pass
// and new-settings passes, each predicting the characteristic and writing
// the comparison to the console and to the run log on channel 7, until the
// first four levels typed are all 0.
#include <string>
#include <utility>
#include <vector>

#include "classic/run_phases.h"
#include "classic/settings_levels.h"
#include "classic/settings_prediction.h"
#include "classic/settings_report.h"
#include "classic/settings_translation.h"

namespace l8 {
namespace {

// The prompt line " NOMA?, NOMB?, ... NOMx" + closing: `word` before each
// factor letter, "?, " between the groups.
void ShowPromptLine(OutputStream& out, const ExperimentDesign& design, int nfact,
                    const char* word, const std::string& closing) {
  out.Text(std::string(" ") + word + design.FACTCHAR[1]);
  for (int f = 2; f <= nfact; ++f) out.Text(std::string("?, ") + word + design.FACTCHAR[f]);
  out.Text(closing).EndLine();
}

// The optimum the analysis chose for each control factor, as the optimum
// question passes it to an answerer.
std::vector<OptimumLevel> ChosenOptimum(int nfact, const PooledAnalysis& pooled) {
  std::vector<OptimumLevel> optimum;
  for (int f = 1; f <= nfact; ++f) {
    optimum.push_back({pooled.analysis.OPTLEV[f], pooled.decision.POOLFLAG[f]});
  }
  return optimum;
}

// What the passes that predict read: the run's values and the nominal set.
struct PredictionInputs {
  const ExperimentDesign& design;
  const ObservationTable& observations;
  int16_t sn_kind;
  const AnovaResult& analysis;
  const LevelSet& nominal;
};

LevelSet ToLevelSet(const std::vector<int16_t>& typed) {
  LevelSet set{};
  for (std::size_t f = 0; f < typed.size(); ++f) set[f + 1] = typed[f];
  return set;
}

// One pass that predicts: the S/N predictions of the nominal and the trial
// set and their translation into the characteristic, all computed before
// the settings block and the comparison are written to the console and to
// channel 7. Returns the pass.
Result<SettingsPass> PredictAndReport(const PredictionInputs& in, const LevelSet& NEWSET,
                                      OutputStream& out, ReportSet& reports) {
  const int nfact = in.design.NFACT;
  SettingsPass pass;
  pass.NEWSET = NEWSET;
  pass.PREDNOM = PredictSettings(in.analysis, nfact, in.nominal);
  pass.PREDNEW = PredictSettings(in.analysis, nfact, NEWSET);
  L8_RETURN_IF_ERROR(TranslateSettingsPrediction(in.sn_kind, in.observations, in.analysis,
                                                 pass.PREDNOM, pass.PREDNEW,
                                                 &pass.characteristic));

  const std::string NOMSETTING = SettingsText(in.design, nfact, in.nominal);
  const std::string NEWSETTING = SettingsText(in.design, nfact, NEWSET);
  WriteSettingsBlock(out, NOMSETTING, in.analysis.OPTSETTING, NEWSETTING);
  WriteSettingsBlock(reports.Channel(7), NOMSETTING, in.analysis.OPTSETTING, NEWSETTING);
  if (pass.characteristic) {
    WriteSettingsPrediction(in.observations, in.sn_kind, *pass.characteristic, out,
                            reports.Channel(7));
  }
  return pass;
}

}  // namespace

Result<SettingsRecord> RunSettingsDialogue(const ExperimentDesign& design,
                                           const ObservationTable& observations,
                                           int16_t sn_kind, const PooledAnalysis& pooled,
                                           ConsoleSession& console, ReportSet& reports) {
  const int nfact = design.NFACT;
  SettingsRecord record;
  // The design reader lets no other count through.
  if (!HasSettingsDialogue(nfact)) return record;
  OutputStream& out = console.out();

  // A typed level must have a row in the level-average table; the line that
  // ends the dialogue is not used, so it is not checked.
  const ConsoleSession::AnswerFilter nominal_filter = AllSettingsLevels;
  const ConsoleSession::AnswerFilter trial_filter = [](const std::vector<int16_t>& levels) {
    return EndsSettingsDialogue(levels) || AllSettingsLevels(levels);
  };

  out.Line(" GIVE  NOMINAL  SETTINGS");
  ShowPromptLine(out, design, nfact, "NOM", "?");
  std::vector<int16_t> typed;
  L8_RETURN_IF_ERROR(console.AskWholeNumbers(QuestionId::kNominalSettings, nfact, &typed, nullptr,
                                             nominal_filter));
  record.nominal_given = true;
  record.nominal = ToLevelSet(typed);
  const PredictionInputs inputs{design, observations, sn_kind, pooled.analysis, record.nominal};

  std::string closing = "? else 0,0,0,0,0";
  for (int f = 6; f <= nfact; ++f) closing += ",0";

  for (int SETPASS = 1;; ++SETPASS) {
    if (SETPASS == 1) {
      out.Line(" GIVE THE OPTIMUM SETTINGS");
      ShowPromptLine(out, design, nfact, "OPT", closing);
    } else {
      out.Line("-----------------------------------------------------");
      out.Line("");
      out.Line(" GIVE THE NEW SETTINGS");
      ShowPromptLine(out, design, nfact, "NEW", closing);
    }
    const Question question =
        SETPASS == 1 ? Question(QuestionId::kOptimumSettings, ChosenOptimum(nfact, pooled))
                     : Question(QuestionId::kTrialSettings);
    L8_RETURN_IF_ERROR(console.AskWholeNumbers(question, nfact, &typed, nullptr, trial_filter));
    if (EndsSettingsDialogue(typed)) return record;
    L8_ASSIGN_OR_RETURN(SettingsPass pass,
                        PredictAndReport(inputs, ToLevelSet(typed), out, reports));
    record.passes.push_back(std::move(pass));
  }
}

}  // namespace l8
