// Input files that are wrong in every way a file can be: each ends with the
// fatal stop for it or one clear message and a non-zero status, never a crash
// or a hang; well-formed variants of line ends give the same reports. The
// same for a hostile keyboard and console: control characters in a typed
// file name, long typed lines, a console that cannot be written to, a stop
// signal at a pause, and a very large measurement file.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "classic/run_sequence.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

const std::vector<std::string> kAnswers = {"", "H.PAR", "", "1", "1,1,1,1,1", "0,0,0,0,0"};

ScriptedRun RunWith(const std::string& par, const std::string& dat) {
  return RunScripted({{"H.PAR", par}, {"H.DAT", dat}}, kAnswers);
}

// A run that does not end normally ends with one clear error line (a fatal
// stop also with the stop notice on the console).
void ExpectCleanEnd(const ScriptedRun& run, const std::string& what) {
  // A run stopped by a signal ends with 128 plus the signal number, so it would fail here; this
  // check suits runs without one.
  EXPECT_TRUE(run.exit_status >= 0 && run.exit_status <= 2) << what;
  if (run.exit_status != 0) {
    // The assertion guards the indexing below, but it leaves only this helper: the calling test
    // carries on with its next case.
    ASSERT_EQ(run.console->errors().size(), 1u) << what;
    EXPECT_EQ(run.console->errors()[0].rfind("l8static: ", 0), 0u) << what;
    // The prefix "l8static: " is itself 10 characters long, so a longer line proves that some
    // message follows it.
    EXPECT_GT(run.console->errors()[0].size(), 10u) << what;
  } else {
    EXPECT_TRUE(run.console->errors().empty()) << what;
  }
  if (run.exit_status == 1) {
    std::vector<std::string> lines = run.console->Lines();
    ASSERT_FALSE(lines.empty()) << what;
    EXPECT_FALSE(lines.back().empty()) << what;
  }
}

// Changes the first occurrence only. When `from` is absent the text comes back unchanged and a
// failure is recorded, so a case cannot quietly run on undamaged input after the example files
// change.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string WithoutCarriageReturns(std::string text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out.push_back(c);
  }
  return out;
}

TEST(HostileInputTest, TruncatedAnywhere) {
  const std::string par = ExampleFile("SPLD7.PAR");
  const std::string dat = ExampleFile("SPLD7.DAT");
  for (std::size_t n = 0; n < par.size(); ++n) {
    ScriptedRun run = RunWith(par.substr(0, n), dat);
    ExpectCleanEnd(run, "parameter file cut at " + std::to_string(n));
    // Only a cut in the final line end leaves every item in place.
    if (n + 2 < par.size()) {
      // The file ends in CR LF. If it had 100 bytes, cuts at 98 and 99 would lose only line-end
      // characters and may succeed, while each cut up to 97 must fail.
      EXPECT_NE(run.exit_status, 0) << n;
    }
  }
  for (std::size_t n = 0; n < dat.size(); ++n) {
    ScriptedRun run = RunWith(par, dat.substr(0, n));
    // No failure is demanded here, because a cut inside the last number can leave a shorter one
    // that still reads, as 1.57 cut to 1.5 does.
    ExpectCleanEnd(run, "measurement file cut at " + std::to_string(n));
  }
}

TEST(HostileInputTest, WrongContents) {
  const std::string par = ExampleFile("SPLD7.PAR");
  const std::string dat = ExampleFile("SPLD7.DAT");
  // The two count cases differ by range: 1E30 fits single precision (up to about 3.4E38), so
  // reading starts and experiment 1 swallows all 24 values, 3 for each of 8 experiments, before
  // running out at observation 25. 1E40 does not fit and is refused as a number.
  struct Case {
    const char* what;
    std::string par;
    std::string dat;
    int exit_status;
    std::string last_line;  // empty: any clear line
  } cases[] = {
      {"empty parameter file", "", dat, 2, "H.PAR ended before the title"},
      {"empty measurement file", par, "", 2,
       "H.DAT ended before the name of the quality characteristic"},
      {"text for the factor count", Replace(par, "\r\n5\r\n", "\r\nFIVE\r\n"), dat, 1, ""},
      {"16-bit overflow of a level count", Replace(par, "\r\n2\r\n", "\r\n70000\r\n"), dat, 2,
       "H.PAR: the number of levels of control factor 1 is out of range: \"70000\""},
      {"huge observation count", par, Replace(dat, "3, 0", "1E30, 0"), 2,
       "H.DAT ended before observation 25 of experiment 1"},
      {"count beyond single precision", par, Replace(dat, "3, 0", "1E40, 0"), 2,
       "H.DAT: the number of observations per experiment is out of range: \"1E40\""},
      {"huge observations", par, Replace(dat, "1.57, 1.53", "1E30, 1E30"), 2, ""},
      {"text for an observation", par, Replace(dat, "1.57", "ABC"), 1, ""},
  };
  for (const Case& c : cases) {
    ScriptedRun run = RunWith(c.par, c.dat);
    EXPECT_EQ(run.exit_status, c.exit_status) << c.what;
    ExpectCleanEnd(run, c.what);
    if (!c.last_line.empty()) {
      // Protects back() from an empty list; a failure here ends the whole test, so the cases after
      // it are not run.
      ASSERT_FALSE(run.console->errors().empty()) << c.what;
      EXPECT_EQ(run.console->errors().back(), "l8static: " + c.last_line) << c.what;
    }
  }
}

TEST(HostileInputTest, BinaryGarbageAndLongLines) {
  // The fixed seed yields the same garbage on every run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    // The remainder is 0 to 599, so the length is 1 to 600 and the garbage is never empty.
    std::string garbage(1 + random() % 600, '\0');
    // Only the low eight bits are kept, so NUL, quotes, line ends and bytes above 127 can all turn
    // up.
    for (char& c : garbage) c = static_cast<char>(random());
    ExpectCleanEnd(RunWith(garbage, ExampleFile("SPLD7.DAT")), "garbage parameter file");
    ExpectCleanEnd(RunWith(ExampleFile("SPLD7.PAR"), garbage), "garbage measurement file");
  }
  // A title of 100 000 characters is carried whole into every report header.
  const std::string title(100000, 'T');
  std::string par = ExampleFile("SPLD7.PAR");
  // Only the first line is swapped: the kept part starts at its line end, so the items after the
  // title stay in place.
  par = title + par.substr(par.find("\r\n"));
  ScriptedRun run = RunWith(par, ExampleFile("SPLD7.DAT"));
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(ReportLines(*run.files, "H1.OUT")[3], title);
}

TEST(HostileInputTest, LineEndsAndAMissingFinalLineEndGiveTheSameReports) {
  const std::string par = ExampleFile("SPLD7.PAR");
  const std::string dat = ExampleFile("SPLD7.DAT");
  ScriptedRun reference = RunWith(par, dat);
  // Needed before any comparison: Contents gives an empty string for a file that does not exist,
  // so two runs that wrote nothing would seem to agree.
  ASSERT_EQ(reference.exit_status, 0);
  struct Variant {
    const char* what;
    std::string par;
    std::string dat;
  } variants[] = {
      {"LF alone", WithoutCarriageReturns(par), WithoutCarriageReturns(dat)},
      {"no final line end", par.substr(0, par.size() - 2), dat.substr(0, dat.size() - 2)},
  };
  for (const Variant& v : variants) {
    ScriptedRun run = RunWith(v.par, v.dat);
    EXPECT_EQ(run.exit_status, 0) << v.what;
    for (int n = 1; n <= 9; ++n) {
      const std::string name = "H" + std::to_string(n) + ".OUT";
      EXPECT_EQ(run.files->Contents(name), reference.files->Contents(name)) << v.what << " " << name;
    }
  }
}

TEST(HostileInputTest, LineEndInsideAQuotedItemIsCrLfInTheReports) {
  std::string par = ExampleFile("SPLD7.PAR");
  // The opening and closing quotes make the two lines one item, which stands in for the example's
  // title line.
  par = "\"SURFACE\r\nROUGHNESS\"" + par.substr(par.find("\r\n"));
  const std::string dat = ExampleFile("SPLD7.DAT");
  ScriptedRun crlf = RunWith(par, dat);
  // Here the line end inside the quotes is a bare LF as well, yet the reports must equal those of
  // the CR LF run.
  ScriptedRun lf = RunWith(WithoutCarriageReturns(par), WithoutCarriageReturns(dat));
  ASSERT_EQ(crlf.exit_status, 0);
  ASSERT_EQ(lf.exit_status, 0);
  // The line ends on both sides pin the title to two complete report lines, not a fragment of
  // longer ones.
  EXPECT_NE(crlf.files->Contents("H1.OUT").find("\r\nSURFACE\r\nROUGHNESS\r\n"),
            std::string::npos);
  for (int n = 1; n <= 9; ++n) {
    const std::string name = "H" + std::to_string(n) + ".OUT";
    EXPECT_EQ(lf.files->Contents(name), crlf.files->Contents(name)) << name;
  }
}

// A run of H.PAR and H.DAT over `console`, prepared by the caller.
ScriptedRun RunOver(std::unique_ptr<ScriptedConsole> console) {
  ScriptedRun run;
  run.console = std::move(console);
  run.files = std::make_unique<MemoryFileSystem>();
  run.files->Add("H.PAR", ExampleFile("SPLD7.PAR"));
  run.files->Add("H.DAT", ExampleFile("SPLD7.DAT"));
  FixedClock clock(ClockReading{});
  // The program works on objects that `run` owns, so the caller can still inspect the console and
  // the files after the return.
  run.exit_status = RunProgram(*run.console, *run.files, clock);
  return run;
}

TEST(HostileInputTest, ControlCharacterInATypedFileNameIsRefused) {
  // The explicit length of 6 keeps the NUL in the string; built from the bare literal, both names
  // would end before it.
  const std::string names[] = {std::string("T.PAR\0", 6), std::string("T\0.PAR", 6),
                               "T\x1b.PAR", "T\x7f.PAR", "T\t.PAR"};
  for (const std::string& name : names) {
    // The bad name is typed where H.PAR belongs, and the extra H.PAR after it answers the repeated
    // prompt, so the run can still finish with status 0.
    ScriptedRun run = RunScripted({{"H.PAR", ExampleFile("SPLD7.PAR")}, {"H.DAT", ExampleFile("SPLD7.DAT")}},
                                  {"", name, "H.PAR", "", "1", "1,1,1,1,1", "0,0,0,0,0"});
    EXPECT_EQ(run.exit_status, 0) << Visible(name);
    const std::vector<std::string> lines = run.console->Lines();
    const auto at = std::find(lines.begin(), lines.end(), "? " + name);
    ASSERT_NE(at, lines.end()) << Visible(name);
    EXPECT_EQ(*(at + 1), "Redo from start") << Visible(name);
    for (const std::string& open : run.files->opens()) {
      // An entry reads like "read H.PAR", so the character after the space begins the file name; a
      // T would show that a refused name had reached the file system.
      EXPECT_EQ(open.substr(open.find(' ') + 1, 1), "H") << "opened " << Visible(open);
    }
  }
}

TEST(HostileInputTest, TypedLineOfAtMost4096CharactersIsAnAnswer) {
  std::vector<std::string> answers = kAnswers;
  // Exactly at the limit, so this line must still count as an answer.
  answers[0] = std::string(4096, ' ');
  ScriptedRun run = RunScripted({{"H.PAR", ExampleFile("SPLD7.PAR")}, {"H.DAT", ExampleFile("SPLD7.DAT")}},
                                answers);
  EXPECT_EQ(run.exit_status, 0);
  // 5 + 4092 = 4097 characters, one over the limit. Trailing blanks do not excuse the length, and
  // the first answer, still 4096 long, passes before this one stops the run.
  answers[1] = "H.PAR" + std::string(4092, ' ');
  run = RunScripted({{"H.PAR", ExampleFile("SPLD7.PAR")}, {"H.DAT", ExampleFile("SPLD7.DAT")}},
                    answers);
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.console->errors(),
            std::vector<std::string>{"l8static: a typed line is longer than 4096 characters"});
}

TEST(HostileInputTest, ConsoleThatCannotBeWrittenEndsTheRunWithTheReportsKept) {
  ScriptedRun reference = RunOver(std::make_unique<ScriptedConsole>(kAnswers));
  ASSERT_EQ(reference.exit_status, 0);
  // The complete run's line count lets the later failure points be set as distances from the end
  // of the console output.
  const int lines = static_cast<int>(reference.console->Lines().size());
  // Before the reports are opened, in the settings dialogue, in the listing.
  for (int fail_after : {3, lines - 30, lines - 3}) {
    auto console = std::make_unique<ScriptedConsole>(kAnswers);
    console->FailWritesAfter(fail_after);
    ScriptedRun run = RunOver(std::move(console));
    EXPECT_EQ(run.exit_status, 2) << fail_after;
    EXPECT_EQ(run.console->errors(),
              std::vector<std::string>{"l8static: cannot write to standard output: Broken pipe"})
        << fail_after;
    if (fail_after == 3) {
      EXPECT_FALSE(run.files->Exists("H1.OUT"));
      continue;
    }
    // These reports must be whole even though the run ends with status 2; H7.OUT is not compared.
    for (int n : {1, 2, 3, 4, 5, 6, 8, 9}) {
      const std::string name = "H" + std::to_string(n) + ".OUT";
      EXPECT_EQ(run.files->Contents(name), reference.files->Contents(name)) << fail_after << name;
    }
  }
}

TEST(HostileInputTest, StopSignalAtAPauseKeepsWhatWasWritten) {
  const std::pair<int, const char*> cases[] = {
      {SIGINT, "l8static: stopped by SIGINT (Ctrl-C)"},
      {SIGTERM, "l8static: stopped by SIGTERM"},
      {SIGHUP, "l8static: stopped by SIGHUP (the terminal hung up)"},
  };
  for (const auto& [signal_number, error] : cases) {
    auto console = std::make_unique<ScriptedConsole>(kAnswers);
    console->InterruptAtWait(1, signal_number);
    ScriptedRun run = RunOver(std::move(console));
    // With the usual Linux numbers this is 130 for SIGINT (2), 143 for SIGTERM (15) and 129 for
    // SIGHUP (1).
    EXPECT_EQ(run.exit_status, 128 + signal_number);
    // The status alone would leave a script to decode it.
    EXPECT_EQ(run.console->errors(), std::vector<std::string>{error});
    // The table heading must be in the first report although the run never reached its normal end.
    const std::vector<std::string> report1 = ReportLines(*run.files, "H1.OUT");
    EXPECT_NE(std::find(report1.begin(), report1.end(),
                        "         TABLE 4.1 CONTROL FACTORS AND THEIR LEVELS       "),
              report1.end());
  }
}

TEST(HostileInputTest, HundredThousandObservationsPerRun) {
  std::string dat = "ROUGHNESS\r\nMICRON\r\n100000, 0\r\n";
  for (int run = 1; run <= 8; ++run) {
    // Values alternate between the run number and 1.5, so run 3 holds 3, 1.5, 3, 1.5 and averages
    // 2.25. No run number equals 1.5, so each run has some spread, and the averages differ from
    // run to run. The eight runs make 800,000 lines.
    for (int k = 0; k < 100000; ++k) dat += k % 2 ? "1.5\r\n" : std::to_string(run) + "\r\n";
  }
  ScriptedRun run = RunWith(ExampleFile("SPLD7.PAR"), dat);
  EXPECT_EQ(run.exit_status, 0) << (run.console->errors().empty() ? "" : run.console->errors()[0]);
}

}  // namespace
}  // namespace l8
