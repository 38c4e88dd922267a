// The report set: the nine files and the picture are checked as a set
// before any of them is replaced, and a file whose writing fails is named
// with the reason.
#include "run/report_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/memory_file_system.h"

namespace l8 {
namespace {

// Runs a report set named X against an in-memory file system that can refuse or fail chosen files
// and logs its opens. Earlier takes a snapshot of the stored texts, compared before and after a
// refused Open. The other tests open the set, write through numbered channels, close them and
// compare the bytes stored.
std::vector<std::string> Earlier(const MemoryFileSystem& files) {
  std::vector<std::string> texts;
  for (int n = 1; n <= 9; ++n) texts.push_back(files.Contents(ReportSet::FileName("X", n)));
  texts.push_back(files.Contents("XPLOT.SVG"));
  return texts;
}

TEST(ReportSetTest, FileThatCannotBeWrittenLeavesEveryFileAsItWas) {
  // The refused file is the first, a middle or a late report, or the picture. With X7.OUT, opening
  // the files for writing one by one would already have replaced X1 to X6.
  const char* const refused[] = {"X1.OUT", "X3.OUT", "X7.OUT", "XPLOT.SVG"};
  for (const char* name : refused) {
    MemoryFileSystem files;
    for (int n = 1; n <= 9; ++n) files.Add(ReportSet::FileName("X", n), "earlier " + std::to_string(n));
    files.Add("XPLOT.SVG", "earlier picture");
    files.MakeReadOnly(name);
    const std::vector<std::string> before = Earlier(files);
    ReportSet reports;
    Status status = reports.Open(&files, "X", {"XPLOT.SVG"});
    const std::string kind = std::string(name) == "XPLOT.SVG" ? "picture" : "report";
    EXPECT_EQ(status.lines(),
              std::vector<std::string>{"l8static: cannot create the " + kind + " file " + name +
                                       ": Permission denied"});
    EXPECT_EQ(status.exit_status(), 2);
    EXPECT_EQ(Earlier(files), before) << name;
    // rfind with position 0 tests for a prefix: every logged open must be a check, even for files
    // ahead of the refused one.
    for (const std::string& open : files.opens()) {
      EXPECT_EQ(open.rfind("check ", 0), 0u) << open << " with " << name << " read-only";
    }
    EXPECT_FALSE(reports.IsOpen(1));
  }
}

TEST(ReportSetTest, FailedWriteIsNamedWithItsReason) {
  MemoryFileSystem files;
  files.FailWrites("X5.OUT");
  ReportSet reports;
  ASSERT_TRUE(reports.Open(&files, "X").ok());
  reports.Channel(5).Line("TABLE");
  reports.Channel(6).Line("TABLE");
  // Channel 6 closes cleanly although channel 5 is failing, so one file's failure does not spill
  // over to another; CloseAll then reports X5.OUT alone.
  EXPECT_TRUE(reports.Close(6).ok());
  Status status = reports.CloseAll();
  EXPECT_EQ(status.lines(), std::vector<std::string>{"l8static: cannot write the report file "
                                                     "X5.OUT: No space left on device"});
  EXPECT_FALSE(reports.IsOpen(5));
  EXPECT_EQ(files.Contents("X5.OUT"), "TABLE\r\n");
  EXPECT_TRUE(reports.CloseAll().ok()) << "a closed channel is not closed again";
}

TEST(ReportSetTest, LineCutShortByAFailureIsEndedWhenTheFileIsClosed) {
  MemoryFileSystem files;
  ReportSet reports;
  ASSERT_TRUE(reports.Open(&files, "X").ok());
  // Text leaves its row open, and closing supplies the missing CR LF. X5.OUT, with no row begun,
  // gets none and stays empty.
  reports.Channel(6).Line("|  A.  FACTOR").Text("|  B.  ROW CUT SHORT");
  EXPECT_TRUE(reports.CloseAll().ok());
  EXPECT_EQ(files.Contents("X6.OUT"), "|  A.  FACTOR\r\n|  B.  ROW CUT SHORT\r\n");
  EXPECT_EQ(files.Contents("X5.OUT"), "");
}

TEST(ReportSetTest, LineEndInsideATextIsWrittenAsCrLf) {
  MemoryFileSystem files;
  ReportSet reports;
  ASSERT_TRUE(reports.Open(&files, "X").ok());
  reports.Channel(1).Text("DRY\nHUMID").EndLine();
  reports.Channel(2).Text("DRY\r\nHUMID").EndLine();
  // A CR and LF split between two calls still make one line end, not CR CR LF. The later CR, with
  // no LF after it, is kept as it is.
  reports.Channel(3).Text("DRY\r").Text("\nHUMID\n").Text("\rWET").EndLine();
  EXPECT_TRUE(reports.CloseAll().ok());
  EXPECT_EQ(files.Contents("X1.OUT"), "DRY\r\nHUMID\r\n");
  EXPECT_EQ(files.Contents("X2.OUT"), "DRY\r\nHUMID\r\n");
  EXPECT_EQ(files.Contents("X3.OUT"), "DRY\r\nHUMID\r\n\rWET\r\n");
}

}  // namespace
}  // namespace l8
