// The real program at a real terminal (a pseudo-terminal): typed answers
// with the terminal's own echo, key waits that a key ends at once, Pause(0)
// that waits for a key, keys typed with a pause key dropped, the terminal
// mode restored after a normal end, a fatal stop, Ctrl-C and Ctrl-Z, raw key
// mode again after fg, and control characters of a title kept off the
// screen.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/pty_session.h"
#include "support/run_harness.h"
#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

double Seconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

bool Cooked(const struct termios& mode) {
  return (mode.c_lflag & ICANON) != 0 && (mode.c_lflag & ECHO) != 0;
}

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"SPLD7.PAR", "SPLD7.DAT"}) {
      std::ofstream(dir_ / name, std::ios::binary) << ExampleFile(name);
    }
    // A title that would turn the terminal's text red.
    const std::string par = ExampleFile("SPLD7.PAR");
    std::ofstream(dir_ / "ESC.PAR", std::ios::binary)
        << "\x1b[31mRED" << par.substr(par.find("\r\n"));
    std::ofstream(dir_ / "ESC.DAT", std::ios::binary) << ExampleFile("SPLD7.DAT");
    // Measurements on both sides of the ideal value 0: inconsistent with
    // smaller-the-better.
    std::ofstream(dir_ / "MIX.DAT", std::ios::binary)
        << "DRIFT\r\nMM\r\n3, 0\r\n-1, 1, 2\r\n1, 2, 3\r\n1, 2, 3\r\n1, 2, 3\r\n1, 2, 3\r\n"
           "1, 2, 3\r\n1, 2, 3\r\n1, 2, 3\r\n";
  }

  // Answers the questions up to the S/N menu with the measurement file `dat`
  // and the parameter file `par` (Enter for the default).
  void AnswerUpToTheMenu(PtySession& pty, const std::string& dat, const std::string& par = "") {
    ASSERT_TRUE(pty.WaitFor("(DEFAULT) 0", 10)) << pty.screen();
    ASSERT_TRUE(pty.WaitFor("? ", 5));
    pty.Type("\r");
    ASSERT_TRUE(pty.WaitFor("'SPLD7.PAR' ", 5)) << pty.screen();
    ASSERT_TRUE(pty.WaitFor("? ", 5));
    pty.Type(par + "\r");
    ASSERT_TRUE(pty.WaitFor(".DAT'", 5)) << pty.screen();
    ASSERT_TRUE(pty.WaitFor("? ", 5));
    pty.Type(dat + "\r");
    ASSERT_TRUE(pty.WaitFor("TYPE --> 4", 5)) << pty.screen();
    ASSERT_TRUE(pty.WaitFor("? ", 5));
    pty.Type("1\r");
  }

  ScratchFolder scratch_{"l8pty"};
  const fs::path dir_ = scratch_.path();
};

TEST_F(TerminalTest, KeyWaitsAndTypedAnswers) {
  PtySession pty(L8_BINARY, dir_.string());
  AnswerUpToTheMenu(pty, "");
  // The typed answer shows once: the terminal echoes it, the program does not.
  ASSERT_TRUE(pty.WaitFor("TAGUCHI METHOD", 10)) << pty.screen();
  EXPECT_NE(pty.screen().find("? 1\r\n"), std::string::npos) << pty.screen();
  EXPECT_EQ(pty.screen().find("? 1\r\n1"), std::string::npos) << pty.screen();

  ASSERT_TRUE(pty.WaitFor(" TYPE <SPACEBAR> TO PROCEED\r\n", 10)) << pty.screen();
  EXPECT_FALSE(pty.OutputWithin(1.0)) << "Pause(0) must wait for a key";
  EXPECT_FALSE(Cooked(pty.Mode())) << "a key wait reads the key without echo";
  pty.Type(" ");
  // A 2-second pause comes before each pooled factor and before the replay.
  for (const char* next : {" FACTOR C-", " FACTOR E-", " TYPE <SPACEBAR> TO CONTINUE"}) {
    pty.Type(" ");
    ASSERT_TRUE(pty.WaitFor(next, 10)) << pty.screen();
  }
  // After file 1 the replay pauses 5 seconds: one key ends that at once.
  ASSERT_TRUE(pty.WaitFor("TABLE 4.1 CONTROL FACTORS AND THEIR LEVELS", 10)) << pty.screen();
  pty.OutputWithin(1.0);  // the rest of file 1
  ASSERT_EQ(pty.screen().find("TABLE 4.2"), std::string::npos) << "file 2 came without a key";
  const double key = Seconds();
  pty.Type(" ");
  ASSERT_TRUE(pty.WaitFor("TABLE 4.2 L8 ORTHOGONAL ARRAY AND FACTOR ASSIGNMENT", 10))
      << pty.screen();
  EXPECT_LT(Seconds() - key, 2.5) << "a key must end a timed pause at once";

  // Keys end the pauses after files 2 to 6 too.
  const double replay = Seconds();
  while (!pty.WaitFor(" GIVE  NOMINAL  SETTINGS", 0.1) && Seconds() - replay < 30) {
    pty.Type(" ");
  }
  EXPECT_LT(Seconds() - replay, 15.0);
  ASSERT_TRUE(pty.WaitFor("? ", 5)) << pty.screen();
  pty.Type("1,1,1,1,1\r");
  ASSERT_TRUE(pty.WaitFor("1,1,1,1,1\r\n GIVE THE OPTIMUM SETTINGS", 5)) << pty.screen();
  ASSERT_TRUE(pty.WaitFor("? ", 5));
  pty.Type("0,0,0,0,0\r");
  ASSERT_TRUE(pty.WaitFor("APPENDED FILE NUMBERS", 5)) << pty.screen();
  EXPECT_EQ(pty.Finish(5), 0);
  EXPECT_TRUE(Cooked(pty.Mode()));
  EXPECT_TRUE(fs::exists(dir_ / "SPLD77.OUT"));
}

TEST_F(TerminalTest, FatalStopWaitsForAKeyAndRestoresTheTerminal) {
  PtySession pty(L8_BINARY, dir_.string());
  AnswerUpToTheMenu(pty, "MIX");
  ASSERT_TRUE(pty.WaitFor("  WARNING -- DATA INCONSISTENT -- ABORTING ", 10)) << pty.screen();
  ASSERT_TRUE(pty.WaitFor("YIDEAL =", 5));
  ASSERT_TRUE(pty.WaitFor("\r\n", 5));
  EXPECT_FALSE(pty.OutputWithin(0.8)) << "the stop waits for a key";
  pty.Type("x");
  EXPECT_EQ(pty.Finish(5), 1);
  EXPECT_TRUE(Cooked(pty.Mode()));
}

TEST_F(TerminalTest, CtrlCDuringAKeyWaitRestoresTheTerminal) {
  PtySession pty(L8_BINARY, dir_.string());
  AnswerUpToTheMenu(pty, "");
  ASSERT_TRUE(pty.WaitFor(" TYPE <SPACEBAR> TO PROCEED\r\n", 10)) << pty.screen();
  EXPECT_FALSE(pty.OutputWithin(0.3));
  EXPECT_FALSE(Cooked(pty.Mode()));
  pty.Type("\x03");
  EXPECT_TRUE(pty.WaitFor("l8static: stopped by SIGINT (Ctrl-C)\r\n", 5)) << pty.screen();
  EXPECT_EQ(pty.Finish(5), 128 + SIGINT);
  EXPECT_TRUE(Cooked(pty.Mode()));
  // The reports keep what was written before the stop.
  std::ifstream in(dir_ / "SPLD71.OUT", std::ios::binary);
  const std::string report1((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(report1.find("TABLE 4.1 CONTROL FACTORS AND THEIR LEVELS"), std::string::npos);
  EXPECT_NE(report1.find("COOLANT"), std::string::npos) << "Table 4.1 is complete";
}

TEST_F(TerminalTest, CtrlZRestoresTheTerminalAndFgReturnsToRawKeys) {
  PtySession pty(L8_BINARY, dir_.string());
  AnswerUpToTheMenu(pty, "");
  ASSERT_TRUE(pty.WaitFor(" TYPE <SPACEBAR> TO PROCEED\r\n", 10)) << pty.screen();
  EXPECT_FALSE(pty.OutputWithin(0.3));
  ASSERT_FALSE(Cooked(pty.Mode()));
  pty.Type("\x1a");
  // Without a shell the stop itself is not carried out, but the terminal is
  // put back at once all the same, and the pause goes on.
  EXPECT_FALSE(pty.OutputWithin(0.5));
  EXPECT_TRUE(Cooked(pty.Mode()));
  pty.Signal(SIGCONT);
  EXPECT_FALSE(pty.OutputWithin(0.3));
  EXPECT_FALSE(Cooked(pty.Mode())) << "fg returns to raw key mode";
  pty.Type(" ");
  ASSERT_TRUE(pty.WaitFor(" FACTOR C-", 5)) << "Space ends the pause after fg";
  pty.Type("\x03");
  EXPECT_EQ(pty.Finish(5), 128 + SIGINT);
  EXPECT_TRUE(Cooked(pty.Mode()));
}

TEST_F(TerminalTest, KeysTypedWithAPauseKeyAreDropped) {
  PtySession pty(L8_BINARY, dir_.string());
  AnswerUpToTheMenu(pty, "");
  ASSERT_TRUE(pty.WaitFor(" TYPE <SPACEBAR> TO PROCEED\r\n", 10)) << pty.screen();
  pty.Type(" ");
  for (const char* next : {" FACTOR C-", " FACTOR E-", " TYPE <SPACEBAR> TO CONTINUE"}) {
    pty.Type(" ");
    ASSERT_TRUE(pty.WaitFor(next, 10)) << pty.screen();
  }
  for (const char* table : {"TABLE 4.1", "TABLE 4.2", "TABLE 4.3", "TABLE 4.4", "TABLE 4.5",
                            "TABLE 4.6"}) {
    ASSERT_TRUE(pty.WaitFor(table, 10)) << pty.screen();
    pty.OutputWithin(0.3);  // the rest of the file: the pause is on now
    // At the last pause before the question, a whole answer typed with the
    // key must not become the answer.
    pty.Type(std::string(table) == "TABLE 4.6" ? " 2,2,2,2,2\r" : " ");
  }
  ASSERT_TRUE(pty.WaitFor(" GIVE  NOMINAL  SETTINGS", 10)) << pty.screen();
  ASSERT_TRUE(pty.WaitFor("? ", 5));
  EXPECT_FALSE(pty.OutputWithin(0.8)) << "the question waits for its answer";
  pty.Type("1,1,1,1,1\r");
  ASSERT_TRUE(pty.WaitFor("1,1,1,1,1\r\n GIVE THE OPTIMUM SETTINGS", 5)) << pty.screen();
  pty.Type("\x03");
  EXPECT_EQ(pty.Finish(5), 128 + SIGINT);
}

TEST_F(TerminalTest, ControlCharactersOfATitleAreNotSentToTheTerminal) {
  PtySession pty(L8_BINARY, dir_.string());
  AnswerUpToTheMenu(pty, "", "ESC.PAR");
  ASSERT_TRUE(pty.WaitFor(" TYPE <SPACEBAR> TO PROCEED\r\n", 10)) << pty.screen();
  EXPECT_NE(pty.screen().find("?[31mRED"), std::string::npos) << pty.screen();
  EXPECT_EQ(pty.screen().find("\x1b[31m"), std::string::npos);
  pty.Type("\x03");
  EXPECT_EQ(pty.Finish(5), 128 + SIGINT);
  // The report keeps the bytes as they are.
  std::ifstream in(dir_ / "ESC1.OUT", std::ios::binary);
  const std::string report1((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(report1.find("\r\n\x1b[31mRED\r\n"), std::string::npos);
}

}  // namespace
}  // namespace l8
