// The rules of a settings line of the L8 dialogue, in one place for the
// dialogue that takes typed lines and for the command line that checks the
// batch answers before the run: one level per control factor, 5 to 7 of
// them; each level 0 (the factor left out), 1 or 2; a line whose first four
// levels are all 0 ends the dialogue.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace l8 {

inline constexpr int kFewestSettingsFactors = 5;
inline constexpr int kMostSettingsFactors = 7;

// A design with this many control factors has the settings dialogue.
inline bool HasSettingsDialogue(int factors) {
  return factors >= kFewestSettingsFactors && factors <= kMostSettingsFactors;
}

// 0, 1 or 2: the level has a row in the level-average table and a meaning
// for a two-level control factor.
inline bool IsSettingsLevel(int level) { return level >= 0 && level <= 2; }

// Every level of `levels` is 0, 1 or 2.
bool AllSettingsLevels(const std::vector<int16_t>& levels);

// The first four levels are all 0: the line ends the dialogue. False for a
// line of fewer than four levels.
bool EndsSettingsDialogue(const std::vector<int16_t>& levels);

// What is wrong with a settings line given as text (levels separated by
// commas), checked before the design is known, so the count only against
// 5 to 7.
enum class SettingsLineCheck {
  kFits,
  kNotALevelsLine,    // not 5 to 7 whole numbers separated by commas
  kLevelOutOfRange,   // a level other than 0, 1 or 2 (one beyond 16 bits too)
  kEndsDialogue,      // a trial line whose first four levels are all 0
};
// `trial`: a line of the optimum or new-settings questions, where the first
// four levels all 0 would end the dialogue instead of being a set to try.
SettingsLineCheck CheckSettingsLine(std::string_view line, bool trial);

}  // namespace l8
