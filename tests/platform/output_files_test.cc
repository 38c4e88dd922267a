// The output files: a regular file written whole through a temporary file
// renamed into place, so a failed write leaves the earlier file as it was,
// with its permissions, after it reached the disk; devices, FIFOs and
// descriptors written into; folders and other kinds refused; links followed
// only when their owner may be trusted.
#include "platform/output_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/output_lock.h"
#include "platform/output_set.h"
#include "platform/terminal_mode.h"
#include "support/scratch_folder.h"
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
  const ScratchFolder scratch("l8out");
  const fs::path dir = scratch.path();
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
}

// The real system calls, with a log of those that write or lock and a
// chosen call that fails with EIO.
class LoggingOutputSystem : public RealOutputSystem {
 public:
  std::vector<std::string> log;
  std::string failing;  // the name of a call that fails
  int passing = 0;      // calls of that name that succeed before it fails
  int interrupted = -1;  // a descriptor whose writes are all interrupted (EINTR)

  int Mkstemp(std::string* pattern) override {
    return Logged("mkstemp", [&] { return RealOutputSystem::Mkstemp(pattern); });
  }
  ssize_t Write(int fd, const char* data, size_t size) override {
    if (fd == interrupted) {
      errno = EINTR;
      return -1;
    }
    return Logged("write", [&] { return RealOutputSystem::Write(fd, data, size); });
  }
  int OpenCreating(const std::string& path, int flags, mode_t mode) override {
    return Logged("open " + fs::path(path).parent_path().filename().string() + "/" +
                      fs::path(path).filename().string(),
                  [&] { return RealOutputSystem::OpenCreating(path, flags, mode); });
  }
  int Flock(int fd, int operation) override {
    return Logged("flock", [&] { return RealOutputSystem::Flock(fd, operation); });
  }
  int Fchown(int fd, uid_t owner, gid_t group) override {
    return Logged("fchown", [&] { return RealOutputSystem::Fchown(fd, owner, group); });
  }
  int Fchmod(int fd, mode_t mode) override {
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode));
    return Logged(std::string("fchmod ") + octal,
                  [&] { return RealOutputSystem::Fchmod(fd, mode); });
  }
  int Fsync(int fd) override {
    return Logged("fsync", [&] { return RealOutputSystem::Fsync(fd); });
  }
  int Close(int fd) override {
    return Logged("close", [&] { return RealOutputSystem::Close(fd); });
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Logged("rename", [&] { return RealOutputSystem::Rename(from, to); });
  }
  int Unlink(const std::string& path) override {
    return Logged("unlink", [&] { return RealOutputSystem::Unlink(path); });
  }

 private:
  template <typename Call>
  auto Logged(const std::string& name, Call call) -> decltype(call()) {
    log.push_back(name);
    if (!failing.empty() && name.rfind(failing, 0) == 0 && passed_++ >= passing) {
      errno = EIO;
      return -1;
    }
    return call();
  }

  int passed_ = 0;
};

class OutputTargetsTest : public ::testing::Test {
 protected:
  std::string At(const std::string& name) const { return (dir_ / name).string(); }
  void Put(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // The kind of file a path names, not following a link.
  static std::string KindOf(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return "none";
    switch (info.st_mode & S_IFMT) {
      case S_IFREG: return "file";
      case S_IFDIR: return "folder";
      case S_IFIFO: return "fifo";
      case S_IFCHR: return "device";
      case S_IFLNK: return "link";
      default: return "other";
    }
  }
  // The error line of a status; "" when it is ok.
  static std::string LineOf(const Status& status) {
    return status.ok() ? "" : status.lines().front();
  }

  ScratchFolder scratch_{"l8targets"};
  const fs::path dir_ = scratch_.path();
};

std::string Get(const std::string& path) { return Get(fs::path(path)); }

TEST_F(OutputTargetsTest, DescriptorPathsAreKnownByName) {
  const struct {
    const char* path;
    int fd;
  } cases[] = {
      {"-", 1},           {"/dev/stdout", 1},   {"/dev/stderr", 2}, {"/dev/stdin", 0},
      {"/dev/fd/1", 1},   {"/dev/fd/17", 17},   {"/proc/self/fd/4", 4},
      {"/dev/fd/", -1},   {"/dev/fd/x", -1},    {"/dev/fd/1/", -1}, {"/dev/fdx", -1},
      {"dev/fd/1", -1},   {"--", -1},           {"out.json", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(DescriptorOfPath(c.path), c.fd) << c.path;
}

TEST_F(OutputTargetsTest, WhatThePathNamesDecidesHowItIsWritten) {
  Put("old.json", "earlier\n");
  Put("readonly.json", "kept\n");
  ::chmod(At("readonly.json").c_str(), 0444);
  fs::create_directory(dir_ / "adir");
  ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0644), 0);
  const int socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", At("socket").c_str());
  ASSERT_EQ(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  using Kind = OutputTarget::Kind;
  const struct {
    std::string name;
    Kind kind;
    std::string error;  // the line after "cannot write PATH: ", or "" when written
  } cases[] = {
      {"new.json", Kind::kFile, ""},
      {"old.json", Kind::kFile, ""},
      {"fifo", Kind::kFifo, "it is a FIFO with no reader"},
      {"adir", Kind::kFile, "it is a folder"},
      {"adir/", Kind::kFile, "it is a folder"},
      {"nodir/", Kind::kFile, "it ends in /, so it names a folder"},
      {"socket", Kind::kFile, "it is a socket"},
      {"readonly.json", Kind::kFile, "Permission denied"},
      {"nodir/r.json", Kind::kFile, "No such file or directory"},
      {"old.json/r.json", Kind::kFile, "Not a directory"},
  };
  RealOutputFiles outputs;
  for (const auto& c : cases) {
    const std::string path = At(c.name);
    const std::string before = KindOf(path);
    const std::string error = c.error.empty() ? "" : "l8static: cannot write " + path + ": " + c.error;
    OutputTarget target;
    const Status checked = outputs.Check(path, &target);
    // Only the write finds that a FIFO has no reader.
    EXPECT_EQ(LineOf(checked), c.kind == Kind::kFifo ? "" : error) << c.name;
    if (checked.ok()) {
      EXPECT_EQ(target.kind, c.kind) << c.name;
    }
    const Status written = outputs.Write(path, "new\n");
    EXPECT_EQ(LineOf(written), error) << c.name;
    if (!written.ok()) {
      EXPECT_EQ(written.exit_status(), 2) << c.name;
    }
    // A refused path is left as it was; a written one is a regular file.
    EXPECT_EQ(KindOf(path), written.ok() ? "file" : before) << c.name;
  }
  EXPECT_EQ(Get(At("old.json")), "new\n");
  EXPECT_EQ(Get(At("readonly.json")), "kept\n");
  ::close(socket_fd);
}

TEST_F(OutputTargetsTest, FifoWithAReaderIsWrittenInto) {
  ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0644), 0);
  const int reader = ::open(At("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  RealOutputFiles outputs;
  ASSERT_EQ(LineOf(outputs.Write(At("fifo"), "through the fifo\n")), "");
  char buf[64];
  const ssize_t n = ::read(reader, buf, sizeof buf);
  EXPECT_EQ(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0), "through the fifo\n");
  ::close(reader);
  EXPECT_EQ(KindOf(At("fifo")), "fifo");
}

TEST_F(OutputTargetsTest, CharacterDeviceIsWrittenIntoNotReplaced) {
  // Nodes of the null and the full device made here, never the real ones.
  if (::mknod(At("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      ::mknod(At("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "device nodes cannot be made here (not the superuser)";
  }
  const int probe = ::open(At("null").c_str(), O_WRONLY);
  if (probe < 0) GTEST_SKIP() << "devices cannot be opened on this file system";
  ::close(probe);
  RealOutputFiles outputs;
  OutputTarget target;
  ASSERT_TRUE(outputs.Check(At("null"), &target).ok());
  EXPECT_EQ(target.kind, OutputTarget::Kind::kDevice);
  EXPECT_EQ(LineOf(outputs.Write(At("null"), "gone\n")), "");
  EXPECT_EQ(LineOf(outputs.Write(At("full"), "gone\n")),
            "l8static: cannot write " + At("full") + ": No space left on device");
  EXPECT_EQ(KindOf(At("null")), "device");
  EXPECT_EQ(KindOf(At("full")), "device");
  // A link to a device is followed to it.
  fs::create_symlink(At("null"), dir_ / "to-null");
  EXPECT_EQ(LineOf(outputs.Write(At("to-null"), "gone\n")), "");
  EXPECT_EQ(KindOf(At("null")), "device");
  EXPECT_EQ(KindOf(At("to-null")), "link");
}

TEST_F(OutputTargetsTest, DescriptorPathsAreWrittenLikeStandardOutput) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  RealOutputFiles outputs;
  for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    const std::string path = prefix + std::to_string(fds[1]);
    OutputTarget target;
    ASSERT_TRUE(outputs.Check(path, &target).ok()) << path;
    EXPECT_EQ(target.kind, OutputTarget::Kind::kDescriptor);
    EXPECT_EQ(target.descriptor, fds[1]);
    ASSERT_EQ(LineOf(outputs.Write(path, "piped\n")), "") << path;
    char buf[16];
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    EXPECT_EQ(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0), "piped\n");
  }
  // A descriptor open for reading only, or not open at all, is refused.
  const std::string reading = "/dev/fd/" + std::to_string(fds[0]);
  EXPECT_EQ(LineOf(outputs.Write(reading, "x")),
            "l8static: cannot write " + reading + ": Bad file descriptor");
  ::close(fds[0]);
  ::close(fds[1]);
  EXPECT_EQ(LineOf(outputs.Write(reading, "x")),
            "l8static: cannot write " + reading + ": Bad file descriptor");
  // Standard output that the program was started without: every name of
  // it fails with the one wording of a failed standard output.
  outputs.TakeAsClosed(1);
  for (const char* path : {"-", "/dev/stdout", "/dev/fd/1"}) {
    EXPECT_EQ(LineOf(outputs.Write(path, "lost")),
              "l8static: cannot write to standard output: Bad file descriptor")
        << path;
  }
}

TEST_F(OutputTargetsTest, LinksAreFollowedToWhatTheyName) {
  Put("target.json", "earlier\n");
  fs::create_directory(dir_ / "sub");
  fs::create_directory(dir_ / "adir");
  ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0644), 0);
  fs::create_symlink(At("target.json"), dir_ / "absolute");
  fs::create_symlink("../target.json", dir_ / "sub" / "relative");
  fs::create_symlink("relative", dir_ / "sub" / "chain");
  fs::create_symlink("made.json", dir_ / "dangling");
  fs::create_symlink("adir", dir_ / "to-folder");
  fs::create_symlink("fifo", dir_ / "to-fifo");
  fs::create_symlink("loop", dir_ / "loop");
  const struct {
    std::string link;
    std::string written;  // the file that gets the contents, or "" when refused
    std::string error;
  } cases[] = {
      {"absolute", "target.json", ""},
      {"sub/relative", "target.json", ""},
      {"sub/chain", "target.json", ""},
      {"dangling", "made.json", ""},
      {"to-folder", "", "it is a folder"},
      {"to-fifo", "", "it is a FIFO with no reader"},
      {"loop", "", "Too many levels of symbolic links"},
  };
  RealOutputFiles outputs;
  for (const auto& c : cases) {
    const std::string error =
        c.error.empty() ? "" : "l8static: cannot write " + At(c.link) + ": " + c.error;
    EXPECT_EQ(LineOf(outputs.Write(At(c.link), "via " + c.link + "\n")), error) << c.link;
    EXPECT_EQ(KindOf(At(c.link)), "link") << c.link;
    if (!c.written.empty()) {
      EXPECT_EQ(Get(At(c.written)), "via " + c.link + "\n") << c.link;
    }
  }
  EXPECT_EQ(KindOf(At("adir")), "folder");
  EXPECT_EQ(KindOf(At("fifo")), "fifo");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "adir"), fs::directory_iterator()), 0);
}

TEST_F(OutputTargetsTest, LinkOfAnotherUserIsFollowedOnlyInTheirFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs the superuser";
  constexpr uid_t kOther = 4321;
  Put("mine.json", "kept\n");
  fs::create_directory(dir_ / "theirs");
  fs::create_symlink(At("mine.json"), dir_ / "link");
  fs::create_symlink(At("mine.json"), dir_ / "theirs" / "link");
  ASSERT_EQ(::lchown(At("link").c_str(), kOther, kOther), 0);
  ASSERT_EQ(::lchown(At("theirs/link").c_str(), kOther, kOther), 0);
  RealOutputFiles outputs;
  OutputTarget target;
  // In a folder of the running user, another user's link is not followed.
  EXPECT_EQ(LineOf(outputs.Check(At("link"), &target)),
            "l8static: cannot write " + At("link") + ": it is a symbolic link of another user");
  EXPECT_EQ(outputs.Write(At("link"), "sent\n").exit_status(), 2);
  EXPECT_EQ(Get(At("mine.json")), "kept\n");
  EXPECT_EQ(KindOf(At("link")), "link");
  // In that user's own folder it is.
  ASSERT_EQ(::chown(At("theirs").c_str(), kOther, kOther), 0);
  EXPECT_EQ(LineOf(outputs.Write(At("theirs/link"), "sent\n")), "");
  EXPECT_EQ(Get(At("mine.json")), "sent\n");
}

// The real system calls, with chosen paths (as the walk of an output path
// meets them) shown as owned by another user: links of another user
// without the superuser.
class OwnersOutputSystem : public RealOutputSystem {
 public:
  std::map<std::string, uid_t> owners;

  int Lstat(const std::string& path, struct stat* info) override {
    return Owned(path, info, RealOutputSystem::Lstat(path, info));
  }
  int Stat(const std::string& path, struct stat* info) override {
    return Owned(path, info, RealOutputSystem::Stat(path, info));
  }

 private:
  int Owned(const std::string& path, struct stat* info, int result) {
    const auto owner = owners.find(path);
    if (result == 0 && owner != owners.end()) info->st_uid = owner->second;
    return result;
  }
};

TEST_F(OutputTargetsTest, EveryLinkOnThePathMustBelongToTheUserOrItsFolder) {
  constexpr uid_t kOther = 4321;
  // DROP is a shared folder; LINKS is the other user's own folder; DROP/d
  // and LINKS/d are that user's links to the running user's folder mine/,
  // DROP/mine a link of the running user's, DROP/chain the other user's
  // link to DROP/mine.
  fs::create_directories(dir_ / "DROP");
  fs::create_directories(dir_ / "LINKS");
  fs::create_directories(dir_ / "mine");
  Put("mine/important.json", "kept\n");
  fs::create_symlink(At("mine"), dir_ / "DROP" / "d");
  fs::create_symlink(At("mine"), dir_ / "LINKS" / "d");
  fs::create_symlink("../mine", dir_ / "DROP" / "own");
  fs::create_symlink("own/important.json", dir_ / "DROP" / "chain");
  fs::create_symlink(At("DROP/d"), dir_ / "to-drop-d");
  OwnersOutputSystem system;
  for (const char* link : {"DROP/d", "LINKS/d", "DROP/chain", "LINKS"}) {
    system.owners[At(link)] = kOther;
  }
  const std::string kRefused = " is a symbolic link of another user";
  const struct {
    std::string path;
    std::string error;  // "" when the file is written
  } cases[] = {
      {"DROP/d/important.json", At("DROP/d") + kRefused},
      {"DROP/./d/../d/important.json", At("DROP/d") + kRefused},
      {"DROP/d/new.json", At("DROP/d") + kRefused},
      {"DROP/d", "it" + kRefused},
      {"DROP/chain", "it" + kRefused},
      // Reached through a link of the user's own, the other's link is met too.
      {"to-drop-d/important.json", At("DROP/d") + kRefused},
      {"LINKS/d/important.json", ""},
      {"DROP/own/important.json", ""},
  };
  RealOutputFiles outputs(&system);
  for (const auto& c : cases) {
    Put("mine/important.json", "kept\n");
    const std::string error =
        c.error.empty() ? "" : "l8static: cannot write " + At(c.path) + ": " + c.error;
    const Status written = outputs.Write(At(c.path), "sent\n");
    EXPECT_EQ(LineOf(written), error) << c.path;
    EXPECT_EQ(written.exit_status(), error.empty() ? 0 : 2) << c.path;
    EXPECT_EQ(Get(At("mine/important.json")), error.empty() ? "sent\n" : "kept\n") << c.path;
  }
  EXPECT_FALSE(fs::exists(dir_ / "mine" / "new.json"));
}

TEST_F(OutputTargetsTest, ReplacedFileKeepsItsPermissionsAndReachesTheDiskFirst) {
  Put("r.json", "earlier\n");
  ::chmod(At("r.json").c_str(), 0640);
  LoggingOutputSystem system;
  RealOutputFiles outputs(&system);
  ASSERT_EQ(LineOf(outputs.Write(At("r.json"), "new\n")), "");
  EXPECT_EQ(system.log, (std::vector<std::string>{"mkstemp", "fchmod 0640", "write", "fsync",
                                                  "close", "rename"}));
  struct stat info;
  ASSERT_EQ(::stat(At("r.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Get(At("r.json")), "new\n");
  // A file that does not reach the disk is not renamed into place.
  for (const char* failing : {"fsync", "write", "fchmod", "rename"}) {
    system.failing = failing;
    EXPECT_EQ(LineOf(outputs.Write(At("r.json"), "lost\n")),
              "l8static: cannot write " + At("r.json") + ": Input/output error")
        << failing;
    EXPECT_EQ(Get(At("r.json")), "new\n") << failing;
    EXPECT_EQ(system.log.back(), "unlink") << failing;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  // The superuser keeps another user's file theirs.
  if (::geteuid() == 0) {
    system.failing.clear();
    ASSERT_EQ(::chown(At("r.json").c_str(), 4321, 4322), 0);
    ASSERT_EQ(LineOf(outputs.Write(At("r.json"), "theirs\n")), "");
    ASSERT_EQ(::stat(At("r.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
  }
}

TEST_F(OutputTargetsTest, LongestFileNameWorks) {
  RealOutputFiles outputs;
  for (std::size_t length : {std::size_t{248}, std::size_t{249}, std::size_t{255}}) {
    const std::string path = At(std::string(length, 'n'));
    ASSERT_EQ(LineOf(outputs.Write(path, "first\n")), "") << length;
    ASSERT_EQ(LineOf(outputs.Write(path, "second\n")), "") << length;
    EXPECT_EQ(Get(path), "second\n") << length;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
}

// A stop signal that arrives before the write, or while the temporary file
// is written, puts nothing into place: the earlier file stays, no temporary
// file is left, and the write ends as that stop.
TEST(OutputFilesTest, AStopSignalPutsNothingIntoPlace) {
  const ScratchFolder scratch("l8out");
  const fs::path dir = scratch.path();
  const std::string path = (dir / "page.html").string();
  RealOutputFiles outputs;
  ASSERT_TRUE(outputs.Write(path, "earlier\n").ok());
  for (int at : {1, 2}) {
    SCOPED_TRACE("stop at check " + std::to_string(at));
    StopAt stop(at);
    outputs.WatchStop(&stop);
    const Status stopped = outputs.Write(path, "later\n");
    EXPECT_EQ(stopped.code(), Status::Code::kStopped);
    EXPECT_EQ(stopped.exit_status(), 128 + SIGTERM);
    EXPECT_EQ(stopped.message(), "l8static: stopped by SIGTERM");
    EXPECT_EQ(stop.checks(), at);
    EXPECT_EQ(Get(path), "earlier\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_EQ(outputs.Write((dir / "new.json").string(), "x").code(), Status::Code::kStopped);
    EXPECT_FALSE(fs::exists(dir / "new.json"));
  }
  outputs.WatchStop(nullptr);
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
    const Status written = outputs.Write("-", std::string(std::size_t{1} << 22, 'x'));
    if (written.code() == Status::Code::kStopped) {
      ::_exit(written.signal_number() == SIGTERM ? 42 : 2);
    }
  });
  EXPECT_EQ(status, 42) << "-1: the write went on after the stop signal";
}

// The same for a FIFO that a reader holds open without reading: the stop
// ends the write as a stop, not as an output that failed.
TEST(OutputFilesTest, AStopSignalEndsAWriteThatAFullFifoHolds) {
  const ScratchFolder scratch("l8fifo");
  const std::string fifo = (scratch / "results.json").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int status = ExitAfterStopOnAFullPipe([&fifo] {
    InstallSignalHandlers();
    HandlersStop stop;
    RealOutputFiles outputs;
    outputs.WatchStop(&stop);
    const Status written = outputs.Write(fifo, std::string(std::size_t{1} << 22, 'x'));
    if (written.code() == Status::Code::kStopped) {
      ::_exit(written.signal_number() == SIGTERM ? 42 : 2);
    }
  });
  ::close(reader);
  EXPECT_EQ(status, 42) << "1: the stop was taken for a failed write";
}

// The outputs of a set, three files that hold "earlier" and a pipe between
// the first two, put into place together or not at all.
class OutputSetTest : public OutputTargetsTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(::pipe(pipe_), 0);
    for (const char* name : kNames) {
      Put(name, "earlier\n");
      ::chmod(At(name).c_str(), 0640);
    }
  }
  void TearDown() override {
    ::close(pipe_[0]);
    ::close(pipe_[1]);
  }
  std::string Pipe() const { return "/dev/fd/" + std::to_string(pipe_[1]); }
  // a.json, the pipe, b.html, c.svg; each file gets "new NAME".
  OutputSet Set() const {
    OutputSet set;
    set.AddText(At("a.json"), "new a.json\n");
    set.AddText(Pipe(), "piped\n");
    for (const char* name : {"b.html", "c.svg"}) set.AddText(At(name), std::string("new ") + name + "\n");
    return set;
  }
  // What each file holds, "earlier" or "new", in the order of the set.
  std::string Held() const {
    std::string held;
    for (const char* name : kNames) {
      held += (held.empty() ? "" : " ") + std::string(Get(At(name)) == "earlier\n" ? "earlier" : "new");
    }
    return held;
  }
  // The names in the folder besides the three files and the lock file: the
  // temporary files left.
  std::vector<std::string> Left() const {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name != "a.json" && name != "b.html" && name != "c.svg" && name != kOutputLockName) {
        left.push_back(name);
      }
    }
    return left;
  }
  // What the pipe holds, read without waiting.
  std::string Piped() const {
    char buf[256];
    ::fcntl(pipe_[0], F_SETFL, O_NONBLOCK);
    const ssize_t n = ::read(pipe_[0], buf, sizeof buf);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
  }

  static constexpr const char* kNames[] = {"a.json", "b.html", "c.svg"};
  int pipe_[2] = {-1, -1};
};

TEST_F(OutputSetTest, EveryTemporaryFileIsCompleteBeforeThePipeAndThePipeBeforeTheRenames) {
  LoggingOutputSystem system;
  RealOutputFiles outputs(&system);
  ASSERT_EQ(LineOf(outputs.Commit(Set())), "");
  const std::vector<std::string> temporary = {"mkstemp", "fchmod 0640", "write", "fsync", "close"};
  std::vector<std::string> expected;
  for (int file = 0; file < 3; ++file) expected.insert(expected.end(), temporary.begin(), temporary.end());
  const std::string folder = "open " + dir_.filename().string() + "/" + kOutputLockName;
  for (const std::string& call : {std::string("write"), folder, std::string("flock"),
                                  std::string("rename"), std::string("rename"),
                                  std::string("rename"), std::string("close")}) {
    expected.push_back(call);
  }
  EXPECT_EQ(system.log, expected);
  EXPECT_EQ(Held(), "new new new");
  EXPECT_EQ(Get(At("c.svg")), "new c.svg\n");
  EXPECT_EQ(Piped(), "piped\n");
  EXPECT_EQ(Left(), std::vector<std::string>{});
  // The lock file stays, empty, with the permissions of a new file.
  struct stat info;
  ASSERT_EQ(::stat(At(kOutputLockName).c_str(), &info), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
  EXPECT_EQ(info.st_size, 0);
}

TEST_F(OutputSetTest, AFailureLeavesEveryFileAsItWasUntilTheRenamesBegin) {
  const std::string a = At("a.json"), b = At("b.html"), c = At("c.svg");
  const struct {
    const char* failing;  // the call that fails with EIO
    int passing;          // calls of it that succeed first
    std::string error;
    const char* held;
    const char* piped;
  } cases[] = {
      {"mkstemp", 1, "l8static: cannot write " + b + ": Input/output error", "earlier earlier earlier", ""},
      {"write", 1, "l8static: cannot write " + b + ": Input/output error", "earlier earlier earlier", ""},
      {"fsync", 2, "l8static: cannot write " + c + ": Input/output error", "earlier earlier earlier", ""},
      // The fourth write is the pipe's, after the three temporary files.
      {"write", 3, "l8static: cannot write " + Pipe() + ": Input/output error", "earlier earlier earlier", ""},
      {"rename", 0, "l8static: cannot write " + a + ": Input/output error", "earlier earlier earlier",
       "piped\n"},
      {"rename", 1, "l8static: cannot replace " + b + ": Input/output error (" + a + " was replaced)",
       "new earlier earlier", "piped\n"},
      {"rename", 2,
       "l8static: cannot replace " + c + ": Input/output error (" + a + " and " + b + " were replaced)",
       "new new earlier", "piped\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.failing) + " after " + std::to_string(c.passing));
    for (const char* name : kNames) Put(name, "earlier\n");
    LoggingOutputSystem system;
    system.failing = c.failing;
    system.passing = c.passing;
    RealOutputFiles outputs(&system);
    const Status failed = outputs.Commit(Set());
    EXPECT_EQ(LineOf(failed), c.error);
    EXPECT_EQ(failed.exit_status(), 2);
    EXPECT_EQ(Held(), c.held);
    EXPECT_EQ(Piped(), c.piped);
    EXPECT_EQ(Left(), std::vector<std::string>{});
  }
}

TEST_F(OutputSetTest, AStopBeforeTheRenamesPutsNothingIntoPlaceAndOneAfterThemLetsThemEnd) {
  StopAt uncounted(0);
  {
    RealOutputFiles outputs;
    outputs.WatchStop(&uncounted);
    ASSERT_EQ(LineOf(outputs.Commit(Set())), "");
    Piped();
  }
  const int checks = uncounted.checks();
  ASSERT_GE(checks, 5);  // before, after each temporary file, before and after the renames
  for (int at = 1; at <= checks; ++at) {
    SCOPED_TRACE("stop at check " + std::to_string(at));
    for (const char* name : kNames) Put(name, "earlier\n");
    StopAt stop(at);
    RealOutputFiles outputs;
    outputs.WatchStop(&stop);
    const Status stopped = outputs.Commit(Set());
    EXPECT_EQ(stopped.exit_status(), 128 + SIGTERM);
    EXPECT_EQ(stop.checks(), at);
    // Only the last check comes after the renames.
    EXPECT_EQ(Held(), at < checks ? "earlier earlier earlier" : "new new new");
    Piped();
    EXPECT_EQ(Left(), std::vector<std::string>{});
  }
}

// The stop signal of a run that waits for a lock: at check `release_at` it
// releases the lock the test holds on `fd`; from check `raise_at` on it is
// raised (0: never).
class LockWatch : public StopSignal {
 public:
  LockWatch(int fd, int release_at, int raise_at) : fd_(fd), release_at_(release_at), raise_at_(raise_at) {}
  int PendingStop() override {
    ++checks_;
    if (checks_ == release_at_) ::flock(fd_, LOCK_UN);
    return raise_at_ != 0 && checks_ >= raise_at_ ? SIGTERM : 0;
  }
  int checks() const { return checks_; }

 private:
  int fd_, release_at_, raise_at_;
  int checks_ = 0;
};

TEST_F(OutputSetTest, ALockAnotherRunHoldsIsWaitedForAndAStopEndsTheWait) {
  // A commit without the lock held looks at the stop this many times.
  StopAt uncounted(0);
  {
    RealOutputFiles outputs;
    outputs.WatchStop(&uncounted);
    ASSERT_EQ(LineOf(outputs.Commit(Set())), "");
    Piped();
  }
  const int checks = uncounted.checks();
  // The other run: the lock file opened on its own and locked.
  const int held = ::open(At(kOutputLockName).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  for (const char* name : kNames) Put(name, "earlier\n");
  {
    LockWatch stop(held, 0, checks + 3);
    RealOutputFiles outputs;
    outputs.WatchStop(&stop);
    const Status stopped = outputs.Commit(Set());
    EXPECT_EQ(stopped.exit_status(), 128 + SIGTERM);
    EXPECT_EQ(stopped.message(), "l8static: stopped by SIGTERM");
    EXPECT_EQ(stop.checks(), checks + 3) << "the run did not wait for the lock";
    EXPECT_EQ(Held(), "earlier earlier earlier");
    EXPECT_EQ(Left(), std::vector<std::string>{});
    Piped();
  }
  {
    // Released while the run waits: the run goes on and puts its files in.
    LockWatch release(held, checks + 3, 0);
    RealOutputFiles outputs;
    outputs.WatchStop(&release);
    ASSERT_EQ(LineOf(outputs.Commit(Set())), "");
    EXPECT_GT(release.checks(), checks + 3);
    EXPECT_EQ(Held(), "new new new");
  }
  // A single write takes no lock.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  StopAt bound(100);
  RealOutputFiles outputs;
  outputs.WatchStop(&bound);
  EXPECT_EQ(LineOf(outputs.Write(At("a.json"), "alone\n")), "");
  ::close(held);
}

TEST_F(OutputSetTest, EachFolderIsLockedOnceInTheOrderOfItsIdentity) {
  for (const char* folder : {"x", "y"}) fs::create_directory(dir_ / folder);
  std::vector<std::pair<ino_t, std::string>> folders;
  for (const char* folder : {"x", "y"}) {
    struct stat info;
    ASSERT_EQ(::stat(At(folder).c_str(), &info), 0);
    folders.emplace_back(info.st_ino, std::string("open ") + folder + "/" + kOutputLockName);
  }
  std::sort(folders.begin(), folders.end());
  OutputSet set;
  for (const char* path : {"y/1.json", "x/2.html", "y/3.svg", "x/4.svg"}) set.AddText(At(path), path);
  LoggingOutputSystem system;
  RealOutputFiles outputs(&system);
  ASSERT_EQ(LineOf(outputs.Commit(set)), "");
  std::vector<std::string> locks;
  for (const std::string& call : system.log) {
    if (call.rfind("open ", 0) == 0 || call == "flock") locks.push_back(call);
  }
  EXPECT_EQ(locks, (std::vector<std::string>{folders[0].second, "flock", folders[1].second, "flock"}));
  for (const char* folder : {"x", "y"}) EXPECT_TRUE(fs::exists(dir_ / folder / kOutputLockName)) << folder;
  EXPECT_FALSE(fs::exists(At(kOutputLockName)));
  EXPECT_EQ(Get(At("x/4.svg")), "x/4.svg");
}

// A write that a full pipe holds is interrupted by the stop signal's
// handler (EINTR): once the stop is up it ends there, as that stop, and no
// file is put into place.
TEST_F(OutputSetTest, AStopEndsAWriteThatAFullPipeHolds) {
  LoggingOutputSystem system;
  system.interrupted = pipe_[1];
  StopAt stop(10);
  RealOutputFiles outputs(&system);
  outputs.WatchStop(&stop);
  const Status stopped = outputs.Commit(Set());
  EXPECT_EQ(stopped.exit_status(), 128 + SIGTERM);
  EXPECT_GE(stop.checks(), 10) << "the interrupted write was not tried again until the stop";
  EXPECT_EQ(Held(), "earlier earlier earlier");
  EXPECT_EQ(Left(), std::vector<std::string>{});
  EXPECT_EQ(std::count(system.log.begin(), system.log.end(), "rename"), 0);
}

}  // namespace
}  // namespace l8
