// The settings dialogue: the nominal settings once, then the optimum pass
// and new-settings passes, each predicting the characteristic and writing
// the comparison to the console and to the run log on channel 7, until the
// first four levels typed are all 0.
#include <string>
#include <vector>

#include "classic/settings_prediction.h"
#include "classic/settings_translation.h"
#include "classic/settings_report.h"
#include "classic/run_phases.h"
#include "classic/settings_levels.h"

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
std::vector<OptimumLevel> ChosenOptimum(const RunState& state) {
  std::vector<OptimumLevel> optimum;
  for (int f = 1; f <= state.design.NFACT; ++f) {
    optimum.push_back({state.anova.OPTLEV[f], state.pooling.POOLFLAG[f]});
  }
  return optimum;
}

LevelSet ToLevelSet(const std::vector<int16_t>& typed) {
  LevelSet set{};
  for (std::size_t f = 0; f < typed.size(); ++f) set[f + 1] = typed[f];
  return set;
}

// One pass that predicts: the S/N predictions of the nominal and the trial
// set and their translation into the characteristic, all computed and kept
// in the run records before the settings block and the comparison are
// written to the console and to channel 7.
Status PredictAndReport(RunState& state, const LevelSet& NEWSET, OutputStream& out,
                        ReportSet& reports) {
  const ExperimentDesign& design = state.design;
  const AnovaResult& anova = state.anova;
  const ObservationTable& obs = state.observations;
  const int nfact = design.NFACT;
  SettingsPass pass;
  pass.NEWSET = NEWSET;
  pass.PREDNOM = PredictSettings(anova, nfact, state.NOMSET);
  pass.PREDNEW = PredictSettings(anova, nfact, NEWSET);
  L8_RETURN_IF_ERROR(TranslateSettingsPrediction(state.SN_KIND, obs, anova, pass.PREDNOM,
                                                 pass.PREDNEW, &pass.characteristic));
  state.settings_passes.push_back(pass);

  const std::string NOMSETTING = SettingsText(design, nfact, state.NOMSET);
  const std::string NEWSETTING = SettingsText(design, nfact, NEWSET);
  WriteSettingsBlock(out, NOMSETTING, anova.OPTSETTING, NEWSETTING);
  WriteSettingsBlock(reports.Channel(7), NOMSETTING, anova.OPTSETTING, NEWSETTING);
  if (pass.characteristic) {
    WriteSettingsPrediction(obs, state.SN_KIND, *pass.characteristic, out, reports.Channel(7));
  }
  return Status::Ok();
}

}  // namespace

Status RunSettingsDialogue(RunState& state, ConsoleSession& console, ReportSet& reports) {
  const ExperimentDesign& design = state.design;
  const int nfact = design.NFACT;
  // The design reader lets no other count through.
  if (!HasSettingsDialogue(nfact)) return Status::Ok();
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
  state.NOMINAL_GIVEN = true;
  state.NOMSET = ToLevelSet(typed);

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
    const Question question = SETPASS == 1
                                  ? Question(QuestionId::kOptimumSettings, ChosenOptimum(state))
                                  : Question(QuestionId::kTrialSettings);
    L8_RETURN_IF_ERROR(console.AskWholeNumbers(question, nfact, &typed, nullptr, trial_filter));
    if (EndsSettingsDialogue(typed)) return Status::Ok();
    L8_RETURN_IF_ERROR(PredictAndReport(state, ToLevelSet(typed), out, reports));
  }
}

}  // namespace l8
