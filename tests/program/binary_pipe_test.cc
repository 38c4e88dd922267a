// The real program with its answers on a pipe and no terminal: the
// transcript reads like the screen and the report files land in the folder;
// closed, full and broken standard streams, input files that are not
// regular files, and a read-only report end the run cleanly.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/sample_files.h"
#include "support/scratch_folder.h"
#include "support/stalled_pipe.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

class BinaryPipeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("TEST.PAR", PlatingParameterFile());
    Write("TEST.DAT", RoughnessMeasurementFile());
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs the program in the folder with `answers` on standard input;
  // returns its exit status and fills *transcript with standard output.
  int Run(const std::string& answers, std::string* transcript) {
    Write("answers.txt", answers);
    std::string command = "cd '" + dir_.string() + "' && '" + L8_BINARY +
                          "' < answers.txt 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    char buf[4096];
    std::size_t n;
    transcript->clear();
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) transcript->append(buf, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Runs the shell command `line` in the folder; returns its exit status.
  int Shell(const std::string& line) {
    std::string command = "cd '" + dir_.string() + "' && " + line;
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Runs the program (with `argument` when given) with answers.txt on
  // standard input, standard output on a pipe whose reading end is already
  // closed and standard error into err.txt; returns its exit status.
  int RunIntoClosedPipe(const std::string& argument) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    ::close(fds[0]);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir(dir_.c_str()) != 0 || !std::freopen("answers.txt", "rb", stdin) ||
          !std::freopen("err.txt", "wb", stderr) || ::dup2(fds[1], 1) != 1) {
        _exit(126);
      }
      if (argument.empty()) {
        ::execl(L8_BINARY, L8_BINARY, static_cast<char*>(nullptr));
      } else {
        ::execl(L8_BINARY, L8_BINARY, argument.c_str(), static_cast<char*>(nullptr));
      }
      _exit(127);
    }
    ::close(fds[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string Program() const { return std::string("'") + L8_BINARY + "'"; }
  static std::string Answers() { return "\nTEST.PAR\n\n1\n1,1,1,1,1\n0,0,0,0,0\n"; }
  // The nine reports as they stand.
  std::vector<std::string> Reports() {
    std::vector<std::string> texts;
    for (int n = 1; n <= 9; ++n) texts.push_back(Read("TEST" + std::to_string(n) + ".OUT"));
    return texts;
  }

  ScratchFolder scratch_{"l8pipe"};
  const fs::path dir_ = scratch_.path();
};

TEST_F(BinaryPipeTest, PipedAnswersRunToTheListing) {
  std::string transcript;
  int status = Run("\nTEST.PAR\n\n1\n1,1,1,1,1\n0,0,0,0,0\n", &transcript);
  EXPECT_EQ(status, 0) << transcript;
  // Each answer is echoed after its prompt, and no terminal codes appear.
  EXPECT_NE(transcript.find("\n? TEST.PAR\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("\n? 1\n"), std::string::npos);
  EXPECT_EQ(transcript.find('\x1b'), std::string::npos);
  EXPECT_NE(transcript.find(" YOUR OUTPUT FILES ARE :- "), std::string::npos);
  for (int n = 1; n <= 9; ++n) {
    std::string name = "TEST" + std::to_string(n) + ".OUT";
    ASSERT_TRUE(fs::exists(dir_ / name)) << name;
    std::string text = Read(name);
    if (n == 8) {
      EXPECT_EQ(text.find("TAGUCHI"), std::string::npos);
      continue;
    }
    std::string header = "\r\nTAGUCHI METHOD. L8 EXPT.. SMALLER-THE-BETTER ..QARV..";
    EXPECT_EQ(text.substr(0, header.size()), header) << name;
    std::size_t after_time = text.find("//TEST//\r\n\r\nPLATING THICKNESS STUDY\r\n\r\n");
    EXPECT_EQ(after_time, header.size() + 8 + 1 + 5) << name;
  }
}

TEST_F(BinaryPipeTest, EndOfInputAtAQuestionEndsWithStatusTwo) {
  std::string transcript;
  EXPECT_EQ(Run("\nTEST.PAR\n", &transcript), 2);
  EXPECT_NE(transcript.find("the input ended while an answer was awaited"), std::string::npos)
      << transcript;
}

}  // namespace
}  // namespace l8

namespace l8 {
namespace {

TEST_F(BinaryPipeTest, ClosedStandardStreamsDoNotCatchTheReports) {
  Write("answers.txt", Answers());
  EXPECT_EQ(Shell(Program() + " < answers.txt >&- 2>&-"), 0);
  const std::string report1 = Read("TEST1.OUT");
  EXPECT_EQ(report1.rfind("\r\nTAGUCHI METHOD", 0), 0u) << report1.substr(0, 200);
  EXPECT_EQ(report1.find("STATIC PROBLEMS"), std::string::npos) << "the transcript went in";
  EXPECT_EQ(Shell(Program() + " <&- > out.txt 2> err.txt"), 2);
  EXPECT_EQ(Read("err.txt"), "l8static: the input ended while an answer was awaited\n");
}

TEST_F(BinaryPipeTest, ConsoleThatCannotBeWrittenEndsTheRunWithStatusTwo) {
  Write("answers.txt", Answers());
  EXPECT_EQ(Shell(Program() + " < answers.txt > /dev/full 2> err.txt"), 2);
  EXPECT_EQ(Read("err.txt"), "l8static: cannot write to standard output: No space left on device\n");
  EXPECT_EQ(Shell(Program() + " --help > /dev/full 2> err.txt"), 2);
  EXPECT_EQ(Read("err.txt"), "l8static: cannot write to standard output: No space left on device\n");
  // A pipe that nobody reads any more.
  EXPECT_EQ(RunIntoClosedPipe({}), 2);
  EXPECT_EQ(Read("err.txt"), "l8static: cannot write to standard output: Broken pipe\n");
  EXPECT_EQ(RunIntoClosedPipe("--help"), 2);
  EXPECT_EQ(Read("err.txt"), "l8static: cannot write to standard output: Broken pipe\n");
  // A pipe closed after its first line: a run whose writes the pipe took
  // before it closed ends normally, any other with status 2 and one error
  // line; never does the signal of the broken pipe end it, and a report that
  // was opened keeps what was written.
  for (int i = 0; i < 20; ++i) {
    for (int n = 1; n <= 9; ++n) fs::remove(dir_ / ("TEST" + std::to_string(n) + ".OUT"));
    const int status = Shell("bash -c '" + Program() +
                             " < answers.txt 2> err.txt | head -1 > /dev/null; exit ${PIPESTATUS[0]}'");
    if (status == 2) {
      EXPECT_EQ(Read("err.txt"), "l8static: cannot write to standard output: Broken pipe\n");
    } else {
      EXPECT_EQ(status, 0) << "run " << i;
      EXPECT_EQ(Read("err.txt"), "");
    }
    for (int n = 1; n <= 9; ++n) {
      const std::string name = "TEST" + std::to_string(n) + ".OUT";
      if (fs::exists(dir_ / name)) {
        EXPECT_FALSE(Read(name).empty()) << name << " run " << i;
      }
    }
  }
}

TEST_F(BinaryPipeTest, NulInATypedFileNameIsRefused) {
  Write("T.PAR", PlatingParameterFile());
  Write("T.DAT", RoughnessMeasurementFile());
  Write("answers.txt", std::string("\nT.PAR\0\nT.DAT\n1\n1,1,1,1,1\n0,0,0,0,0\n", 36));
  EXPECT_EQ(Shell(Program() + " < answers.txt > out.txt 2> err.txt"), 2);
  EXPECT_NE(Read("out.txt").find(std::string("? T.PAR\0\nRedo from start\n", 25)),
            std::string::npos);
  EXPECT_EQ(Read("T.PAR"), PlatingParameterFile()) << "the parameter file was written over";
  EXPECT_EQ(Read("err.txt"), "l8static: cannot open the file T.DAT.PAR: No such file or directory\n");
}

TEST_F(BinaryPipeTest, OnlyRegularFilesAreRead) {
  ASSERT_EQ(::mkfifo((dir_ / "FIFO.PAR").c_str(), 0644), 0);
  fs::create_directory(dir_ / "DIR.PAR");
  fs::create_symlink("/dev/zero", dir_ / "ZERO.PAR");
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {
      {"FIFO.PAR", "it is a FIFO, not a regular file"},
      {"DIR.PAR", "it is a directory, not a regular file"},
      {"ZERO.PAR", "it is a device, not a regular file"},
      {"NONE.PAR", "No such file or directory"},
  };
  for (const Case& c : cases) {
    Write("answers.txt", std::string("\n") + c.name + "\n");
    EXPECT_EQ(Shell("timeout 10 " + Program() + " < answers.txt > out.txt 2> err.txt"), 2)
        << c.name;
    EXPECT_EQ(Read("err.txt"),
              std::string("l8static: cannot open the file ") + c.name + ": " + c.reason + "\n");
  }
}

TEST_F(BinaryPipeTest, EndlessInputLineEndsTheRun) {
  EXPECT_EQ(Shell("timeout 10 " + Program() + " < /dev/zero > out.txt 2> err.txt"), 2);
  EXPECT_EQ(Read("err.txt"), "l8static: a typed line is longer than 4096 characters\n");
  EXPECT_LT(Read("out.txt").size(), 1000u) << "the endless line is not echoed";
}

TEST_F(BinaryPipeTest, ReadOnlyReportLeavesEveryReportAsItWas) {
  for (int n = 1; n <= 9; ++n) {
    Write("TEST" + std::to_string(n) + ".OUT", "earlier report " + std::to_string(n) + "\r\n");
  }
  fs::permissions(dir_ / "TEST3.OUT", fs::perms::owner_read | fs::perms::group_read);
  const std::vector<std::string> before = Reports();
  Write("answers.txt", Answers());
  // Also when the program runs as the superuser.
  EXPECT_EQ(Shell(Program() + " < answers.txt > out.txt 2> err.txt"), 2);
  EXPECT_EQ(Read("err.txt"), "l8static: cannot create the report file TEST3.OUT: Permission denied\n");
  EXPECT_EQ(Reports(), before);
  EXPECT_EQ(Read("out.txt").find("TAGUCHI METHOD"), std::string::npos);
}

TEST_F(BinaryPipeTest, ControlCharactersGoDownAPipeAsTheyAre) {
  std::string par = PlatingParameterFile();
  Write("ESC.PAR", "\x1b[1m" + par);
  Write("ESC.DAT", RoughnessMeasurementFile());
  Write("answers.txt", "\nESC.PAR\n\n1\n1,1,1,1,1\n0,0,0,0,0\n");
  EXPECT_EQ(Shell(Program() + " < answers.txt > out.txt 2> err.txt"), 0);
  EXPECT_NE(Read("out.txt").find("\n\x1b[1mPLATING THICKNESS STUDY\n"), std::string::npos);
  EXPECT_NE(Read("ESC1.OUT").find("\r\n\x1b[1mPLATING THICKNESS STUDY\r\n"), std::string::npos);
}

// analyse and design on standard output, a pipe that is full before they
// write and that nobody reads: SIGTERM ends the write they are held in, and
// the command says so and ends with 128 + 15, leaving the folder's files as
// they were; the summary that follows outputs already in place ends so too.
TEST_F(BinaryPipeTest, AStopEndsACommandThatAFullPipeHolds) {
  Write("l4.csv", "run,order,Temp,Time,y1\n1,1,150,short,2.5\n2,2,150,long,3.0\n"
                  "3,3,175,short,2.0\n4,4,175,long,4.5\n");
  const struct {
    std::vector<std::string> command;
    bool replaced;  // whether a.json is in place when the summary is held
  } cases[] = {
      {{"analyse", "l4.csv", "--json", "-"}, false},
      {{"analyse", "l4.csv", "--json", "a.json", "--html", "-"}, false},
      {{"analyse", "l4.csv", "--json", "a.json"}, true},
      {{"design", "L4", "--factor", "Temp=150,175", "--factor", "Time=short,long"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command[0] + " " + c.command.back());
    Write("a.json", "earlier\n");
    const std::vector<std::string>& command = c.command;
    const int status = ExitAfterStopOnAFullPipe([this, &command] {
      if (::chdir(dir_.c_str()) != 0 || !std::freopen("err.txt", "wb", stderr)) _exit(126);
      // The pipe made as small as it goes and filled, so that the first
      // write of the command waits.
      ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 4096);
      const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
      ::fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
      const std::string filler(4096, 'x');
      while (::write(STDOUT_FILENO, filler.data(), filler.size()) > 0) {
      }
      ::fcntl(STDOUT_FILENO, F_SETFL, flags);
      std::vector<char*> argv = {const_cast<char*>(L8_BINARY)};
      for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
      argv.push_back(nullptr);
      ::execv(L8_BINARY, argv.data());
      _exit(127);
    });
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_EQ(Read("err.txt"), "l8static: stopped by SIGTERM\n");
    EXPECT_EQ(Read("a.json") == "earlier\n", !c.replaced);
  }
}

}  // namespace
}  // namespace l8
