// The report set: one run at a time holds the lock of an experiment's
// reports, the nine files and the picture are checked as a set before any
// of them is replaced (an input under a report's name is refused), and a
// file whose writing fails is named with the reason.
#include "classic/report_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/memory_file_system.h"

namespace l8 {
namespace {

// Drives ReportSet against a file system in memory that can be told to refuse or fail a chosen
// file, then looks at the statuses, the file texts and the log of opens. Open checks the whole set
// of names before it replaces anything, Channel(n) takes the text, and Close or CloseAll ends the
// files and reports what went wrong in writing. Lock is taken separately and lasts as long as its
// ReportSet. The helper below takes a snapshot of the nine reports and the picture, so that a
// refused Open can be shown to have changed none of them.
std::vector<std::string> Earlier(const MemoryFileSystem& files) {
  std::vector<std::string> texts;
  for (int n = 1; n <= 9; ++n) texts.push_back(files.Contents(ReportSet::FileName("X", n)));
  texts.push_back(files.Contents("XPLOT.SVG"));
  return texts;
}

TEST(ReportSetTest, FileThatCannotBeWrittenLeavesEveryFileAsItWas) {
  // X7.OUT comes last in the order in which the reports are opened, so checking each file just
  // before replacing it would already have emptied the others.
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
    // The log must hold "check" entries alone; a "write" entry would mean that a file was replaced
    // before the set was accepted.
    for (const std::string& open : files.opens()) {
      EXPECT_EQ(open.rfind("check ", 0), 0u) << open << " with " << name << " read-only";
    }
    EXPECT_FALSE(reports.IsOpen(1));
  }
}

TEST(ReportSetTest, ReportThatIsAnInputUnderAnotherNameIsRefused) {
  const std::vector<NamedFile> inputs = {{"the parameter file", "X.PAR"},
                                         {"the measurement file", "RUN.DAT"}};
  struct Case {
    const char* name;
    const char* input;
    const char* line;
  } cases[] = {
      {"X1.OUT", "X.PAR",
       "cannot create the report file X1.OUT: it is the parameter file X.PAR under another name"},
      {"X7.OUT", "RUN.DAT",
       "cannot create the report file X7.OUT: it is the measurement file RUN.DAT under another "
       "name"},
      {"XPLOT.SVG", "X.PAR",
       "cannot create the picture file XPLOT.SVG: it is the parameter file X.PAR under another "
       "name"},
  };
  for (const Case& c : cases) {
    MemoryFileSystem files;
    files.Add("X.PAR", "design");
    files.Add("RUN.DAT", "readings");
    // The report name now leads to the input's own file. The two names differ as text, so
    // comparing names would miss it and opening the report would wipe the input.
    files.Link(c.name, c.input);
    ReportSet reports;
    Status status = reports.Open(&files, "X", {"XPLOT.SVG"}, inputs);
    EXPECT_EQ(status.lines(), std::vector<std::string>{std::string("l8static: ") + c.line});
    EXPECT_EQ(status.exit_status(), 2);
    for (const std::string& open : files.opens()) {
      EXPECT_EQ(open.rfind("check ", 0), 0u) << open << " with " << c.name;
    }
  }
}

TEST(ReportSetTest, OneSetAtATimeHoldsTheLockOfABaseName) {
  // The dot goes before the last part of the path, so the lock file lies in the folder of the
  // reports.
  EXPECT_EQ(ReportSet::LockFileName("SPLD7"), ".SPLD7.lock");
  EXPECT_EQ(ReportSet::LockFileName("runs/SPLD7"), "runs/.SPLD7.lock");
  MemoryFileSystem files;
  {
    // These sets live only to the closing brace; the end of `first` is what lets `later` take the
    // lock on X.
    ReportSet first;
    ASSERT_TRUE(first.Lock(&files, "X").ok());
    ReportSet second;
    Status busy = second.Lock(&files, "X");
    EXPECT_EQ(busy.lines(), std::vector<std::string>{
                                "l8static: another run is writing the reports of X in this folder"});
    EXPECT_EQ(busy.exit_status(), 2);
    ReportSet other;
    EXPECT_TRUE(other.Lock(&files, "Y").ok());
  }
  ReportSet later;
  EXPECT_TRUE(later.Lock(&files, "X").ok()) << "the lock ends with its set";
  EXPECT_EQ(files.locks(), (std::vector<std::string>{"lock .X.lock", "busy .X.lock",
                                                     "lock .Y.lock", "lock .X.lock"}));
  // The lock file stays behind after its lock has ended, so its presence alone does not mean that
  // a run is active.
  EXPECT_TRUE(files.Exists(".X.lock"));
  EXPECT_TRUE(files.opens().empty()) << "a lock replaces no report";
}

TEST(ReportSetTest, FailedWriteIsNamedWithItsReason) {
  MemoryFileSystem files;
  // Open still succeeds with this setting, and Line returns no status, so the failure first comes
  // to light when the channel is closed.
  files.FailWrites("X5.OUT");
  ReportSet reports;
  ASSERT_TRUE(reports.Open(&files, "X").ok());
  reports.Channel(5).Line("TABLE");
  reports.Channel(6).Line("TABLE");
  // The failure of channel 5 does not spill over to another channel.
  EXPECT_TRUE(reports.Close(6).ok());
  Status status = reports.CloseAll();
  EXPECT_EQ(status.lines(), std::vector<std::string>{"l8static: cannot write the report file "
                                                     "X5.OUT: No space left on device"});
  // A channel whose writing failed is closed all the same, which is why the second CloseAll below
  // has nothing left to report.
  EXPECT_FALSE(reports.IsOpen(5));
  EXPECT_EQ(files.Contents("X5.OUT"), "TABLE\r\n");
  EXPECT_TRUE(reports.CloseAll().ok()) << "a closed channel is not closed again";
}

TEST(ReportSetTest, LineCutShortByAFailureIsEndedWhenTheFileIsClosed) {
  MemoryFileSystem files;
  ReportSet reports;
  ASSERT_TRUE(reports.Open(&files, "X").ok());
  // The second row has no EndLine; closing adds the missing line end. Channel 5 was never written
  // to and must stay empty, without a line end of its own.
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
  // The stream has to remember a carriage return from one Text call to the next: "\r" and the
  // following "\n" make one line end. The "\r" after "\n" starts no pair and is kept as it is.
  reports.Channel(3).Text("DRY\r").Text("\nHUMID\n").Text("\rWET").EndLine();
  EXPECT_TRUE(reports.CloseAll().ok());
  EXPECT_EQ(files.Contents("X1.OUT"), "DRY\r\nHUMID\r\n");
  EXPECT_EQ(files.Contents("X2.OUT"), "DRY\r\nHUMID\r\n");
  EXPECT_EQ(files.Contents("X3.OUT"), "DRY\r\nHUMID\r\n\rWET\r\n");
}

}  // namespace
}  // namespace l8
