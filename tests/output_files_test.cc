// The output files: each written whole through a temporary file renamed into
// place, so a failed write leaves the earlier file as it was.
#include "run/output_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "run/terminal_mode.h"
#include "support/stalled_pipe.h"
#include "support/stop_at.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

std::string Get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(OutputFilesTest, ReplacesWholeOrNotAtAll) {
  char pattern[] = "/tmp/l8out.XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  const std::string path = (dir / "results.json").string();
  RealOutputFiles outputs;
  ASSERT_TRUE(outputs.Write(path, "first\n").ok());
  ASSERT_TRUE(outputs.Write(path, "second\n").ok());
  EXPECT_EQ(Get(path), "second\n");
  struct stat info;
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
  // A folder that cannot take the temporary file: the earlier file stays.
  ::chmod(dir.c_str(), 0555);
  if (::access(dir.c_str(), W_OK) != 0) {  // root may write anyway
    Status failed = outputs.Write(path, "third\n");
    EXPECT_EQ(failed.exit_status(), 2);
    EXPECT_EQ(failed.lines().front(), "l8static: cannot write " + path + ": Permission denied");
    EXPECT_EQ(Get(path), "second\n");
  }
  ::chmod(dir.c_str(), 0755);
  Status missing = outputs.Write((dir / "no" / "r.json").string(), "x");
  EXPECT_EQ(missing.lines().front(),
            "l8static: cannot write " + (dir / "no" / "r.json").string() +
                ": No such file or directory");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
}

// A stop signal that arrives before the write, or while the temporary file
// is written, puts nothing into place: the earlier file stays, no temporary
// file is left, and the stop ends the write.
TEST(OutputFilesTest, AStopSignalPutsNothingIntoPlace) {
  char pattern[] = "/tmp/l8out.XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  const std::string path = (dir / "page.html").string();
  RealOutputFiles outputs;
  ASSERT_TRUE(outputs.Write(path, "earlier\n").ok());
  for (int at : {1, 2}) {
    SCOPED_TRACE("stop at check " + std::to_string(at));
    StopAt stop(at);
    outputs.WatchStop(&stop);
    EXPECT_THROW((void)outputs.Write(path, "later\n"), ConsoleInterrupted);
    EXPECT_EQ(stop.checks(), at);
    EXPECT_EQ(Get(path), "earlier\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_THROW((void)outputs.Write((dir / "new.json").string(), "x"), ConsoleInterrupted);
    EXPECT_FALSE(fs::exists(dir / "new.json"));
  }
  outputs.WatchStop(nullptr);
  fs::remove_all(dir);
}

// The stop flag of the run's signal handlers, as a terminal run sees it.
class HandlersStop : public StopSignal {
 public:
  int PendingStop() override { return PendingStopSignal(); }
};

// Standard output is a pipe that nobody reads: the write of a large JSON is
// held once the pipe is full, and a stop signal that arrives then ends the
// write at once instead of leaving the program hanging on the pipe.
TEST(OutputFilesTest, AStopSignalEndsAWriteThatAFullPipeHolds) {
  const int status = ExitAfterStopOnAFullPipe([] {
    InstallSignalHandlers();
    HandlersStop stop;
    RealOutputFiles outputs;
    outputs.WatchStop(&stop);
    try {
      (void)outputs.Write("-", std::string(std::size_t{1} << 22, 'x'));
    } catch (const ConsoleInterrupted& interrupted) {
      ::_exit(interrupted.signal_number == SIGTERM ? 42 : 2);
    }
  });
  EXPECT_EQ(status, 42) << "-1: the write went on after the stop signal";
}

}  // namespace
}  // namespace l8
