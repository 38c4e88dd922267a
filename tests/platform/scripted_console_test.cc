// The scripted console keeps one ordered log: lines as shown (typed answers
// included), waits and clears, and the views by kind agree with it.
#include "fakes/scripted_console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace l8 {
namespace {

TEST(ScriptedConsoleTest, OneOrderedLogOfLinesWaitsAndClears) {
  ScriptedConsole console({"1,1", "2"});
  console.Write(" TYPE <SPACEBAR>");
  console.Write(" TO PROCEED");
  console.WaitKey(0);  // the line is still open: it is logged when it ends
  console.EndLine();
  console.Write("? ");
  std::string answer;
  ASSERT_TRUE(console.ReadLine(&answer));
  EXPECT_EQ(answer, "1,1");
  console.WaitKey(2);
  console.Clear();
  console.EndLine();
  console.Write("open");
  EXPECT_EQ(console.LogTexts(),
            (std::vector<std::string>{"wait 0", "line  TYPE <SPACEBAR> TO PROCEED",
                                      "line ? 1,1", "wait 2", "clear", "line "}));
  EXPECT_EQ(console.waits(), (std::vector<int>{0, 2}));
  EXPECT_EQ(console.clears(), 1);
  EXPECT_EQ(console.transcript(), " TYPE <SPACEBAR> TO PROCEED\n? 1,1\n\nopen");
  EXPECT_EQ(console.Lines(),
            (std::vector<std::string>{" TYPE <SPACEBAR> TO PROCEED", "? 1,1", "", "open"}));
  EXPECT_EQ(console.answers_left(), 1u);
  ASSERT_TRUE(console.ReadLine(&answer));
  EXPECT_FALSE(console.ReadLine(&answer));  // the script is used up
  EXPECT_EQ(console.log().back().text, "open2");
}

}  // namespace
}  // namespace l8
