// The settings-line rules of the L8 dialogue.
#include "classic/settings_levels.h"

#include <algorithm>

#include "classic/input_items.h"

namespace l8 {

// An empty list passes, since no level breaks the rule; the count of levels is checked elsewhere.
bool AllSettingsLevels(const std::vector<int16_t>& levels) {
  return std::all_of(levels.begin(), levels.end(), [](int16_t l) { return IsSettingsLevel(l); });
}

bool EndsSettingsDialogue(const std::vector<int16_t>& levels) {
  // The size test comes first so that the four indexes exist. Later levels are not looked at:
  // 0,0,0,0,2 ends the dialogue too.
  return levels.size() >= 4 && levels[0] == 0 && levels[1] == 0 && levels[2] == 0 &&
         levels[3] == 0;
}

SettingsLineCheck CheckSettingsLine(std::string_view line, bool trial) {
  // One more item than commas: "1,2,1,2,1" has four commas and counts 5, while an empty line
  // counts 1 and is turned away below.
  const int count = static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
  if (count < kFewestSettingsFactors || count > kMostSettingsFactors) {
    return SettingsLineCheck::kNotALevelsLine;
  }
  std::vector<int16_t> levels;
  const AnswerCheck check = SplitWholeNumbers(line, count, &levels);
  // A number beyond 16 bits is a level out of range, not a malformed line.
  if (check == AnswerCheck::kOverflow) return SettingsLineCheck::kLevelOutOfRange;
  if (check != AnswerCheck::kAccepted) return SettingsLineCheck::kNotALevelsLine;
  if (!AllSettingsLevels(levels)) return SettingsLineCheck::kLevelOutOfRange;
  // With `trial` false, a nominal line of all zeros goes on to kFits.
  if (trial && EndsSettingsDialogue(levels)) return SettingsLineCheck::kEndsDialogue;
  return SettingsLineCheck::kFits;
}

}  // namespace l8
