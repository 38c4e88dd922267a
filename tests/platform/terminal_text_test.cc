// Control characters are kept from the terminal; everything else, UTF-8
// included, goes through as it is.
#include "platform/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace l8 {
namespace {

TEST(TerminalTextTest, ControlCharactersBecomeQuestionMarks) {
  struct Case {
    std::string text;
    std::string shown;
  } cases[] = {
      {"PLAIN TITLE", "PLAIN TITLE"},
      {"\x1b[31mRED", "?[31mRED"},
      {std::string("A\0B", 3), "A?B"},
      {"TAB\tBELL\a\x7f", "TAB?BELL??"},
      {"\xe2\xa0\x81 \xc3\x84 \xff", "\xe2\xa0\x81 \xc3\x84 \xff"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TerminalSafe(c.text), c.shown);
    EXPECT_EQ(HasControlCharacter(c.text), c.text != c.shown);
  }
}

}  // namespace
}  // namespace l8
