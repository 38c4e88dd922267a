// The replay of the report files on the console: the closing of the
// channels, the file order, the file-item rule and the pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/console_session.h"
#include "classic/report_set.h"
#include "classic/run_phases.h"
#include "fakes/memory_file_system.h"
#include "fakes/scripted_console.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

class ReplayTest : public ::testing::Test {
 protected:
  ReplayTest() : session_(&console_) {
    EXPECT_TRUE(reports_.Open(&files_, "T").ok());
  }

  // Writes `text` raw into channel n (line ends given as "\r\n" inside).
  void Write(int n, const std::string& text) { reports_.Channel(n).Text(text); }

  // Runs the replay; returns the console lines after the opening line.
  std::vector<std::string> Replay() {
    Status status = RunReplay("T", session_, reports_, files_);
    EXPECT_TRUE(status.ok()) << (status.ok() ? "" : status.lines()[0]);
    std::vector<std::string> lines = console_.Lines();
    EXPECT_FALSE(lines.empty());
    if (lines.empty()) return lines;
    EXPECT_EQ(lines[0], " TYPE <SPACEBAR> TO CONTINUE");
    lines.erase(lines.begin());
    return lines;
  }

  void ExpectShown(const std::vector<std::string>& actual,
                   const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(Visible(actual[i]), Visible(expected[i])) << "line " << i + 1;
    }
  }

  ScriptedConsole console_;
  ConsoleSession session_;
  MemoryFileSystem files_;
  ReportSet reports_;
};

TEST_F(ReplayTest, ShowsFilesOneToSixThenNineThenEightWithPauses) {
  for (int n : {1, 2, 3, 4, 5, 6, 8, 9}) {
    Write(n, "FILE " + std::to_string(n) + "\r\n\r\n");
  }
  Write(7, "RUN LOG\r\n");
  ExpectShown(Replay(), {"FILE 1", "FILE 2", "FILE 3", "FILE 4", "FILE 5", "FILE 6",
                         "FILE 9", "FILE 8"});
  EXPECT_EQ(console_.waits(), (std::vector<int>{2, 5, 5, 5, 5, 5, 5}));
  for (int n : {1, 2, 3, 4, 5, 6, 8, 9}) EXPECT_FALSE(reports_.IsOpen(n)) << n;
  // The run log stays open for the settings dialogue.
  ASSERT_TRUE(reports_.IsOpen(7));
  reports_.Channel(7).Line("MORE");
  EXPECT_EQ(files_.Contents("T7.OUT"), "RUN LOG\r\nMORE\r\n");
  EXPECT_EQ(files_.opens().back(), "read T8.OUT");
}

TEST_F(ReplayTest, FileItemRule) {
  struct Case {
    std::string contents;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      // Commas split a line; blanks around each piece are dropped.
      {"   FIRST PIECE  ,  SECOND  \r\n\r\n", {"FIRST PIECE", "SECOND"}},
      // Empty lines and lines of blanks show as empty lines.
      {"A\r\n\r\n    \r\nB\r\n\r\n", {"A", "", "", "B"}},
      // A quoted item keeps its commas; text after the quote (past blanks
      // and a comma) is the next item.
      {"  \"X, Y\"  , REST  \r\n\r\n", {"X, Y", "REST"}},
      {"\"Q\" TAIL\r\n\r\n", {"Q", "TAIL"}},
      // A quoted item runs across line ends.
      {"\"LINE 1\r\nLINE 2\"\r\nNEXT\r\n\r\n", {"LINE 1", "LINE 2", "NEXT"}},
      // The item whose reading reaches the end of the file is not shown.
      {"ONE\r\nTWO\r\nTHREE\r\n", {"ONE", "TWO"}},
      {"ONLY\r\n", {}},
      {"A,B\r\n", {"A"}},
      // An empty file shows nothing (no read at the end of a file).
      {"", {}},
      // A NUL byte is part of its item, quoted or not.
      {std::string("A\0B, \"C\0\r\nD\"\r\n\r\n", 16),
       {std::string("A\0B", 3), std::string("C\0", 2), "D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Visible(c.contents));
    MemoryFileSystem files;
    ReportSet reports;
    ASSERT_TRUE(reports.Open(&files, "T").ok());
    reports.Channel(1).Text(c.contents);
    ScriptedConsole console;
    ConsoleSession session(&console);
    ASSERT_TRUE(RunReplay("T", session, reports, files).ok());
    std::vector<std::string> lines = console.Lines();
    ASSERT_FALSE(lines.empty());
    lines.erase(lines.begin());
    ExpectShown(lines, c.shown);
  }
}

TEST_F(ReplayTest, ShowsAtMostAThousandItemsOfAFile) {
  std::string text;
  for (int i = 1; i <= 1005; ++i) text += "L" + std::to_string(i) + "\r\n";
  Write(1, text);
  Write(2, "AFTER\r\n\r\n");
  std::vector<std::string> lines = Replay();
  ASSERT_EQ(lines.size(), 1001u);
  EXPECT_EQ(lines[999], "L1000");
  EXPECT_EQ(lines[1000], "AFTER");
}

TEST_F(ReplayTest, AFileThatCannotBeReadAgainIsNamedAndSkipped) {
  for (int n : {1, 2, 3, 4, 5, 6, 8, 9}) Write(n, "F" + std::to_string(n) + "\r\n\r\n");
  files_.FailOpen("T3.OUT");
  files_.FailOpen("T9.OUT");
  ExpectShown(Replay(), {"F1", "F2", " CANNOT SHOW THE REPORT FILE T3.OUT", "F4", "F5", "F6",
                         " CANNOT SHOW THE REPORT FILE T9.OUT", "F8"});
  EXPECT_EQ(console_.waits(), (std::vector<int>{2, 5, 5, 5, 5, 5, 5}));
}

}  // namespace
}  // namespace l8
