// Writing the output files of a run: a temporary file renamed into place.
#include "run/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace l8 {
namespace {

Status Failed(const std::string& path, int error) {
  return Status::Error("l8static: cannot write " + path + ": " + std::strerror(error));
}

// Writes all of `contents` to `fd`, going on after an interrupted or a
// partial write unless a stop signal has arrived (a pipe that nobody reads
// would otherwise hold the run after Ctrl-C); false with errno set when it
// cannot, EINTR after a stop.
bool WriteAll(int fd, std::string_view contents, StopSignal* stop) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0 && errno != EINTR) return false;
    if (n > 0) contents.remove_prefix(static_cast<std::size_t>(n));
    if (!contents.empty() && stop != nullptr && stop->PendingStop() != 0) {
      errno = EINTR;
      return false;
    }
  }
  return true;
}

}  // namespace

Status RealOutputFiles::Write(const std::string& path, std::string_view contents) {
  ThrowIfStopped();
  if (path == "-") {
    std::fflush(stdout);
    if (!WriteAll(STDOUT_FILENO, contents, stop_)) {
      const int error = errno;
      ThrowIfStopped();
      return Failed("standard output", error);
    }
    return Status::Ok();
  }
  // The temporary file sits beside the target, so the rename stays within
  // one file system and replaces the target in one step.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Failed(path, errno);
  // mkstemp creates the file for the owner only; the result gets the usual
  // permissions of a new file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, contents, stop_);
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // A stop that arrived while the file was written: nothing goes into place.
  if (const int signal_number = stop_ ? stop_->PendingStop() : 0) {
    ::unlink(temporary.c_str());
    throw ConsoleInterrupted{signal_number};
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return Failed(path, error);
  }
  return Status::Ok();
}

Status MemoryOutputFiles::Write(const std::string& path, std::string_view contents) {
  ThrowIfStopped();
  writes_.push_back(path);
  if (std::find(failing_.begin(), failing_.end(), path) != failing_.end()) {
    return Status::Error("l8static: cannot write " + path + ": the test makes it fail");
  }
  files_[path] = std::string(contents);
  return Status::Ok();
}

const std::string& MemoryOutputFiles::Contents(const std::string& path) const {
  static const std::string kEmpty;
  auto it = files_.find(path);
  return it == files_.end() ? kEmpty : it->second;
}

}  // namespace l8
