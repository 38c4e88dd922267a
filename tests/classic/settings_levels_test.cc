// The settings-line rules at their edges: the count of levels, the levels
// allowed, and the line that ends the dialogue only where a set is tried.
#include "classic/settings_levels.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

TEST(SettingsLevelsTest, LinesAreCheckedByTheDialoguesRules) {
  using C = SettingsLineCheck;
  struct Case {
    const char* line;
    bool trial;
    SettingsLineCheck check;
  } cases[] = {
      {"1,2,0,1,2", false, C::kFits},
      {" 1, 2 ,1,1,1,1,1", true, C::kFits},
      {"1,1,1,1", false, C::kNotALevelsLine},
      {"1,1,1,1,1,1,1,1", false, C::kNotALevelsLine},
      {"1,1,1,1,x", false, C::kNotALevelsLine},
      {"1,1,1,1,-1", false, C::kLevelOutOfRange},
      {"1,1,1,1,3", true, C::kLevelOutOfRange},
      {"1,1,1,1,70000", false, C::kLevelOutOfRange},
      {"0,0,0,0,1", false, C::kFits},
      {"0,0,0,0,1", true, C::kEndsDialogue},
      {"0,0,0,1,0", true, C::kFits},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckSettingsLine(c.line, c.trial), c.check) << c.line << (c.trial ? " trial" : "");
  }
  EXPECT_FALSE(EndsSettingsDialogue({0, 0, 0}));
  EXPECT_FALSE(HasSettingsDialogue(4));
  EXPECT_TRUE(HasSettingsDialogue(7));
  EXPECT_FALSE(HasSettingsDialogue(8));
}

}  // namespace
}  // namespace l8
