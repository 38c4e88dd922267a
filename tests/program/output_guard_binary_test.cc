// The real program guards what it does not own: an output path that names an
// input, a report, the picture or another output is refused before anything
// is replaced, and so is one whose folder is missing or read-only; a report
// that is a link or an input under another name is refused; and a second run
// on the same experiment ends at once while another holds its lock; outputs
// wait for the lock of their folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "support/run_harness.h"
#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

struct GuardOutcome {
  int status = -1;
  std::string err;
};

// What is known of a file: its inode (a replaced file gets a new one) and
// its contents; empty when it does not exist.
using FileState = std::pair<ino_t, std::string>;

class OutputGuardBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(start_ / "data");
    for (const char* name : {"SPLD7.PAR", "SPLD7.DAT", "FILLWT.PAR", "FILLWT.DAT"}) {
      std::ofstream(start_ / "data" / name, std::ios::binary) << ExampleFile(name);
    }
  }

  // Runs `command` (shell words) in the start folder, standard input empty,
  // and keeps standard error.
  GuardOutcome Shell(const std::string& command) {
    const std::string start = "'" + start_.string() + "/";
    const std::string line = "cd " + start + "' && " + command + " < /dev/null > " + start +
                             "out.txt' 2> " + start + "err.txt'";
    const int status = std::system(line.c_str());
    GuardOutcome outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(start_ / "err.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    outcome.err = text.str();
    return outcome;
  }
  // Runs the program in the start folder with `arguments`.
  GuardOutcome Run(const std::string& arguments) {
    return Shell(std::string("'") + L8_BINARY + "' -q " + arguments);
  }
  FileState State(const std::string& name) const {
    struct stat info;
    if (::stat((start_ / "data" / name).c_str(), &info) != 0) return {};
    std::ifstream in(start_ / "data" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return {info.st_ino, text.str()};
  }
  // The parameter and measurement files, the nine reports and the picture.
  std::map<std::string, FileState> Files() const {
    std::map<std::string, FileState> files;
    for (const char* name : {"SPLD7.PAR", "SPLD7.DAT", "SPLD7PLOT.SVG"}) files[name] = State(name);
    for (int n = 1; n <= 9; ++n) {
      const std::string name = "SPLD7" + std::to_string(n) + ".OUT";
      files[name] = State(name);
    }
    return files;
  }

  ScratchFolder scratch_{"l8guard"};
  const fs::path start_ = scratch_.path();
};

// The names of the files that differ between two states.
std::vector<std::string> Changed(const std::map<std::string, FileState>& before,
                                 const std::map<std::string, FileState>& after) {
  std::vector<std::string> names;
  for (const auto& [name, state] : after) {
    auto it = before.find(name);
    if (it == before.end() || it->second != state) names.push_back(name);
  }
  return names;
}

TEST_F(OutputGuardBinaryTest, OutputThatNamesARunsFileIsRefusedBeforeAnythingIsReplaced) {
  ASSERT_EQ(Run("data/SPLD7.PAR -g").status, 0);
  fs::permissions(start_ / "data" / "SPLD7.PAR", fs::perms::owner_read | fs::perms::others_read);
  fs::create_symlink("data/SPLD7.PAR", start_ / "par.link");
  struct Case {
    const char* options;
    const char* line;
  } cases[] = {
      {"--json data/SPLD7.PAR", "--json data/SPLD7.PAR would replace the parameter file SPLD7.PAR"},
      {"--json par.link", "--json par.link would replace the parameter file SPLD7.PAR"},
      {"--html data/SPLD7.DAT", "--html data/SPLD7.DAT would replace the measurement file SPLD7.DAT"},
      {"--html data/../data/SPLD71.OUT",
       "--html data/../data/SPLD71.OUT would replace the report file SPLD71.OUT"},
      {"-g --effects-svg ./data/SPLD7PLOT.SVG",
       "--effects-svg ./data/SPLD7PLOT.SVG would replace the picture file SPLD7PLOT.SVG"},
      {"--data data/SPLD7.DAT --json data/SPLD7.DAT",
       "--json data/SPLD7.DAT would replace the measurement file data/SPLD7.DAT"},
      {"--json same --html same", "--html same would replace the output of --json"},
      {"--json same --effects-svg ./same", "--effects-svg ./same would replace the output of --json"},
  };
  const std::map<std::string, FileState> before = Files();
  for (const Case& c : cases) {
    GuardOutcome run = Run(std::string("data/SPLD7.PAR ") + c.options);
    EXPECT_EQ(run.status, 2) << c.options;
    EXPECT_EQ(run.err, std::string("l8static: ") + c.line + "\n") << c.options;
    EXPECT_EQ(Changed(before, Files()), std::vector<std::string>{}) << c.options;
    EXPECT_FALSE(fs::exists(start_ / "same")) << c.options;
  }
}

TEST_F(OutputGuardBinaryTest, OutputInAMissingOrReadOnlyFolderIsRefusedBeforeTheReports) {
  GuardOutcome missing = Run("data/SPLD7.PAR --json nofolder/r.json");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "l8static: cannot write nofolder/r.json: No such file or directory\n");
  EXPECT_FALSE(fs::exists(start_ / "data" / "SPLD71.OUT"));

  // The superuser may write into any folder but a read-only mount: one is
  // made in a mount namespace of the run's own.
  fs::create_directories(start_ / "ro");
  const std::string in_private_mount =
      "unshare -m --propagation private sh -c \"mount --bind -o ro ro ro && ";
  if (::geteuid() != 0 || Shell(in_private_mount + "! touch ro/probe\"").status != 0) {
    GTEST_SKIP() << "no read-only mount can be made here";
  }
  GuardOutcome read_only =
      Shell(in_private_mount + "exec '" + L8_BINARY + "' -q data/SPLD7.PAR --html ro/r.html\"");
  EXPECT_EQ(read_only.status, 2);
  EXPECT_EQ(read_only.err, "l8static: cannot write ro/r.html: Read-only file system\n");
  EXPECT_FALSE(fs::exists(start_ / "data" / "SPLD71.OUT"));
}

// A link that another user planted in a shared folder is not followed,
// whichever part of the output path it is.
TEST_F(OutputGuardBinaryTest, LinkOfAnotherUserInAFolderOfThePathIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs the superuser";
  constexpr uid_t kOther = 4321;
  fs::create_directories(start_ / "DROP");
  fs::create_directories(start_ / "private");
  ASSERT_EQ(::chmod((start_ / "DROP").c_str(), 01777), 0);
  std::ofstream(start_ / "private" / "important.json") << "kept\n";
  ASSERT_EQ(::chmod((start_ / "private" / "important.json").c_str(), 0600), 0);
  fs::create_symlink(start_ / "private", start_ / "DROP" / "d");
  ASSERT_EQ(::lchown((start_ / "DROP" / "d").c_str(), kOther, kOther), 0);
  for (const char* path : {"DROP/d/important.json", "DROP/d/../d/important.json"}) {
    GuardOutcome run = Run(std::string("data/SPLD7.PAR --json ") + path);
    EXPECT_EQ(run.status, 2) << path;
    EXPECT_EQ(run.err, std::string("l8static: cannot write ") + path +
                           ": DROP/d is a symbolic link of another user\n");
    EXPECT_FALSE(fs::exists(start_ / "data" / "SPLD71.OUT"));
  }
  std::ifstream in(start_ / "private" / "important.json");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "kept");
  // The same link in that user's own folder is followed.
  ASSERT_EQ(::chown((start_ / "DROP").c_str(), kOther, kOther), 0);
  EXPECT_EQ(Run("data/SPLD7.PAR --json DROP/d/important.json").status, 0);
}

TEST_F(OutputGuardBinaryTest, ReportThatIsALinkOrAnInputUnderAnotherNameIsRefused) {
  struct Case {
    const char* report;
    bool symbolic;
    const char* line;
  } cases[] = {
      {"SPLD71.OUT", false,
       "cannot create the report file SPLD71.OUT: it is the parameter file SPLD7.PAR under "
       "another name"},
      {"SPLD79.OUT", true,
       "cannot create the report file SPLD79.OUT: it is a symbolic link, not a regular file"},
      {"SPLD7PLOT.SVG", true,
       "cannot create the picture file SPLD7PLOT.SVG: it is a symbolic link, not a regular file"},
  };
  for (const Case& c : cases) {
    const fs::path report = start_ / "data" / c.report;
    if (c.symbolic) {
      fs::create_symlink("SPLD7.PAR", report);
    } else {
      fs::create_hard_link(start_ / "data" / "SPLD7.PAR", report);
    }
    GuardOutcome run = Run("data/SPLD7.PAR -g");
    EXPECT_EQ(run.status, 2) << c.report;
    EXPECT_EQ(run.err, std::string("l8static: ") + c.line + "\n");
    EXPECT_EQ(State("SPLD7.PAR").second, ExampleFile("SPLD7.PAR")) << c.report;
    EXPECT_FALSE(fs::exists(start_ / "data" / "SPLD72.OUT")) << c.report;
    fs::remove(report);
  }
}

TEST_F(OutputGuardBinaryTest, SecondRunOnTheSameExperimentEndsAtOnce) {
  // This test's process holds the lock as a run still writing would.
  const fs::path lock_file = start_ / "data" / ".SPLD7.lock";
  const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  GuardOutcome second = Run("data/SPLD7.PAR --json r.json");
  EXPECT_EQ(second.status, 2);
  EXPECT_EQ(second.err, "l8static: another run is writing the reports of SPLD7 in this folder\n");
  EXPECT_FALSE(fs::exists(start_ / "data" / "SPLD71.OUT"));
  EXPECT_FALSE(fs::exists(start_ / "r.json"));
  // Another experiment in the same folder is not held up.
  EXPECT_EQ(Run("data/FILLWT.PAR").status, 0);
  ::close(fd);
  GuardOutcome later = Run("data/SPLD7.PAR --json r.json");
  EXPECT_EQ(later.status, 0) << later.err;
  EXPECT_TRUE(fs::exists(start_ / "r.json"));
  EXPECT_TRUE(fs::is_regular_file(lock_file)) << "the lock file is never removed";
  EXPECT_TRUE(fs::is_regular_file(start_ / "data" / ".FILLWT.lock"));
}

// The outputs' lock of a folder, held by this test's process as another
// run putting its outputs there would: analyse, design -o and the classic
// outputs wait for it rather than fail or mix their files with that run's,
// a stop ends the wait with nothing put into place, and once the lock is
// released they go on.
TEST_F(OutputGuardBinaryTest, OutputsWaitForTheLockOfTheirFolder) {
  std::ofstream(start_ / "l4.csv", std::ios::binary)
      << "run,order,Temp,Time,y1\n1,1,150,short,2.5\n2,2,150,long,3.0\n"
         "3,3,175,short,2.0\n4,4,175,long,4.5\n";
  const fs::path lock_file = start_ / ".l8static-outputs.lock";
  const int fd = ::open(lock_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  const std::string program = std::string("'") + L8_BINARY + "' ";
  const struct {
    std::string arguments;
    const char* output;
  } cases[] = {
      {"analyse l4.csv -q --json r.json --html r.html", "r.json"},
      {"design L4 --factor Temp=150,175 -o plan.csv", "plan.csv"},
      {"-q data/SPLD7.PAR --json r.json", "r.json"},
  };
  for (const auto& c : cases) {
    const GuardOutcome stopped =
        Shell("timeout --preserve-status -s TERM 0.5 " + program + c.arguments);
    EXPECT_EQ(stopped.status, 128 + SIGTERM) << c.arguments;
    EXPECT_NE(stopped.err.find("l8static: stopped by SIGTERM"), std::string::npos)
        << c.arguments << ": " << stopped.err;
    EXPECT_FALSE(fs::exists(start_ / c.output)) << c.arguments;
    EXPECT_FALSE(fs::exists(start_ / "r.html")) << c.arguments;
  }
  ::close(fd);
  for (const auto& c : cases) {
    const GuardOutcome written = Shell(program + c.arguments);
    EXPECT_EQ(written.status, 0) << c.arguments << ": " << written.err;
    EXPECT_TRUE(fs::exists(start_ / c.output)) << c.arguments;
  }
  EXPECT_TRUE(fs::is_regular_file(lock_file)) << "the lock file is never removed";
}

}  // namespace
}  // namespace l8
