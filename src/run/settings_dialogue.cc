// The settings dialogue: the nominal settings once, then the optimum pass
// and new-settings passes, each predicting the characteristic and writing
// the comparison to the console and to the run log on channel 7, until the
// first four levels typed are all 0.
#include <string>
#include <vector>

#include "analysis/settings_prediction.h"
#include "report/settings_report.h"
#include "run/run_phases.h"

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

bool FirstFourZero(const std::vector<int16_t>& levels) {
  return levels[0] == 0 && levels[1] == 0 && levels[2] == 0 && levels[3] == 0;
}

bool AllUsable(const std::vector<int16_t>& levels) {
  for (int16_t level : levels) {
    if (!IsUsableLevel(level)) return false;
  }
  return true;
}

LevelSet ToLevelSet(const std::vector<int16_t>& typed) {
  LevelSet set{};
  for (std::size_t f = 0; f < typed.size(); ++f) set[f + 1] = typed[f];
  return set;
}

}  // namespace

Status RunSettingsDialogue(RunState& state, ConsoleSession& console, ReportSet& reports) {
  const ExperimentDesign& design = state.design;
  const int nfact = design.NFACT;
  // The design reader lets no other count through.
  if (nfact < 5 || nfact > 7) return Status::Ok();
  OutputStream& out = console.out();
  const AnovaResult& anova = state.anova;
  const ObservationTable& obs = state.observations;

  // A typed level must have a row in the level-average table; the line that
  // ends the dialogue is not used, so it is not checked.
  const ConsoleSession::AnswerFilter nominal_filter = AllUsable;
  const ConsoleSession::AnswerFilter trial_filter = [](const std::vector<int16_t>& levels) {
    return FirstFourZero(levels) || AllUsable(levels);
  };

  out.Line(" GIVE  NOMINAL  SETTINGS");
  ShowPromptLine(out, design, nfact, "NOM", "?");
  std::vector<int16_t> typed;
  L8_RETURN_IF_ERROR(console.AskWholeNumbers(nfact, &typed, nullptr, nominal_filter));
  const LevelSet NOMSET = ToLevelSet(typed);
  state.NOMINAL_GIVEN = true;
  state.NOMSET = NOMSET;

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
    L8_RETURN_IF_ERROR(console.AskWholeNumbers(nfact, &typed, nullptr, trial_filter));
    if (FirstFourZero(typed)) return Status::Ok();
    const LevelSet NEWSET = ToLevelSet(typed);

    const std::string NOMSETTING = SettingsText(design, nfact, NOMSET);
    const std::string NEWSETTING = SettingsText(design, nfact, NEWSET);
    const float PREDNOM = PredictSettings(anova, nfact, NOMSET);
    const float PREDNEW = PredictSettings(anova, nfact, NEWSET);

    state.settings_passes.push_back(SettingsPass{NEWSET, PREDNOM, PREDNEW});

    WriteSettingsBlock(out, NOMSETTING, anova.OPTSETTING, NEWSETTING);
    WriteSettingsBlock(reports.Channel(7), NOMSETTING, anova.OPTSETTING, NEWSETTING);
    L8_RETURN_IF_ERROR(ReportSettingsPrediction(
        out, reports.Channel(7), state.SN_KIND, obs.YIDEAL, obs.YMAX, obs.YMIN, PREDNOM,
        PREDNEW, anova.OVMEAN, obs.QCNAME, obs.QCUNITS, RATIOUNITS, anova.SDPREDRATIO));
  }
}

}  // namespace l8
