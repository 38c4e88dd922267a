// Writing the output files of a run: a regular file through a temporary
// file renamed into place, a device, a FIFO or a descriptor directly.
#include "platform/output_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/path_identity.h"

namespace l8 {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// Writes all of `contents` to `fd`, going on after an interrupted or a
// partial write unless a stop signal has arrived (a pipe that nobody reads
// would otherwise hold the run after Ctrl-C); false with errno set when it
// cannot, EINTR after a stop.
bool WriteAll(OutputSystem& system, int fd, std::string_view contents, StopSignal* stop) {
  while (!contents.empty()) {
    const ssize_t n = system.Write(fd, contents.data(), contents.size());
    if (n < 0 && errno != EINTR) return false;
    if (n > 0) contents.remove_prefix(static_cast<std::size_t>(n));
    if (!contents.empty() && stop != nullptr && stop->PendingStop() != 0) {
      errno = EINTR;
      return false;
    }
  }
  return true;
}

Status WriteDescriptor(OutputSystem& system, const std::string& given, int fd,
                       std::string_view contents, StopSignal* stop) {
  // What the run printed through stdio goes first.
  if (fd == STDOUT_FILENO) std::fflush(stdout);
  if (fd == STDERR_FILENO) std::fflush(stderr);
  if (!WriteAll(system, fd, contents, stop)) {
    const int error = errno;
    L8_RETURN_IF_ERROR(StopStatus(stop));
    return OutputFailed(given, Reason(error));
  }
  return Status::Ok();
}

// Writes into an existing device or FIFO where it is, so that it stays what
// it is. It is opened without waiting: a FIFO with no reader fails at once
// (rather than holding the run until one comes), and so does a device that
// would wait for a line; the writes then wait as usual.
Status WriteInPlace(OutputSystem& system, const std::string& given, const OutputTarget& target,
                    std::string_view contents, StopSignal* stop) {
  const bool fifo = target.kind == OutputTarget::Kind::kFifo;
  const int fd = system.Open(target.path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (fifo && errno == ENXIO) return OutputFailed(given, "it is a FIFO with no reader");
    return OutputFailed(given, Reason(errno));
  }
  // The path may have been replaced since it was checked: write only into
  // the kind of file that was checked.
  struct stat info;
  const mode_t expected = fifo ? S_IFIFO : S_IFCHR;
  std::string failure;
  if (system.Fstat(fd, &info) != 0 || (info.st_mode & S_IFMT) != expected) {
    failure = "it was replaced while it was opened";
  } else {
    const int flags = system.Fcntl(fd, F_GETFL, 0);
    if (flags < 0 || system.Fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !WriteAll(system, fd, contents, stop)) {
      failure = Reason(errno);
    }
  }
  if (system.Close(fd) != 0 && failure.empty()) failure = Reason(errno);
  // A write that a stop signal ended (a FIFO nobody reads holds it) ends the
  // run as that stop, not as a failed output.
  if (!failure.empty()) L8_RETURN_IF_ERROR(StopStatus(stop));
  if (!failure.empty()) return OutputFailed(given, failure);
  return Status::Ok();
}

// The pattern of the temporary file beside `path`: the file's name, cut so
// that with the dot and the six characters mkstemp fills in it is no longer
// than the longest name a folder takes, so any name that fits works.
std::string TemporaryPattern(const std::string& path) {
  constexpr std::size_t kSuffix = 7;  // ".XXXXXX"
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, start) + path.substr(start, NAME_MAX - kSuffix) + ".XXXXXX";
}

// Gives the temporary file the owner, group and permissions of the file it
// replaces, or those of a new file. A changed owner is kept only where the
// system lets the program give it (as the superuser does); the permissions
// are set after it, as a change of owner clears the set-id bits.
bool SetPermissions(OutputSystem& system, int fd, const OutputTarget& target) {
  if (!target.exists) return system.Fchmod(fd, 0666 & ~system.Umask()) == 0;
  struct stat info;
  if (system.Fstat(fd, &info) == 0 && (info.st_uid != target.owner || info.st_gid != target.group)) {
    (void)system.Fchown(fd, target.owner, target.group);
  }
  return system.Fchmod(fd, target.mode) == 0;
}

// Replaces a regular file (or creates one) through a temporary file in the
// same folder, so the rename stays within one file system and replaces the
// file in one step. The temporary file is flushed to disk before the rename,
// so that a crash after it cannot leave an empty file in the place of the
// earlier one.
Status Replace(OutputSystem& system, const std::string& given, const OutputTarget& target,
               std::string_view contents, StopSignal* stop) {
  std::string temporary = TemporaryPattern(target.path);
  const int fd = system.Mkstemp(&temporary);
  if (fd < 0) return OutputFailed(given, Reason(errno));
  bool ok = SetPermissions(system, fd, target) && WriteAll(system, fd, contents, stop) &&
            system.Fsync(fd) == 0;
  int error = errno;
  if (system.Close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // A stop that arrived while the file was written: nothing goes into place.
  if (Status stopped = StopStatus(stop); !stopped.ok()) {
    system.Unlink(temporary);
    return stopped;
  }
  if (ok && system.Rename(temporary, target.path) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    system.Unlink(temporary);
    return OutputFailed(given, Reason(error));
  }
  return Status::Ok();
}

}  // namespace

RealOutputFiles::RealOutputFiles() {
  static RealOutputSystem real;
  system_ = &real;
}

Status RealOutputFiles::Check(const std::string& path, OutputTarget* target) {
  L8_RETURN_IF_ERROR(FindOutputTarget(*system_, path, target));
  if (target->kind == OutputTarget::Kind::kDescriptor &&
      std::find(closed_.begin(), closed_.end(), target->descriptor) != closed_.end()) {
    return OutputFailed(path, Reason(EBADF));
  }
  // A file that is replaced also needs a folder the user may create files
  // in, a read-only mount included (root passes every permission bit).
  std::string reason;
  if (target->kind == OutputTarget::Kind::kFile && !CheckOutputPath(path, &reason)) {
    return OutputFailed(path, reason);
  }
  return Status::Ok();
}

std::string RealOutputFiles::Identity(const std::string& path) {
  const int fd = DescriptorOfPath(path);
  if (fd < 0) return PathIdentity(path);
  // A descriptor is written into the file it is open on: only a regular
  // file there is one a run could destroy.
  struct stat info;
  if (std::find(closed_.begin(), closed_.end(), fd) != closed_.end() ||
      system_->Fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    return "";
  }
  return StatIdentity(info);
}

Status RealOutputFiles::Write(const std::string& path, std::string_view contents) {
  L8_RETURN_IF_ERROR(CheckStop());
  OutputTarget target;
  L8_RETURN_IF_ERROR(Check(path, &target));
  switch (target.kind) {
    case OutputTarget::Kind::kDescriptor:
      return WriteDescriptor(*system_, path, target.descriptor, contents, stop_);
    case OutputTarget::Kind::kDevice:
    case OutputTarget::Kind::kFifo:
      return WriteInPlace(*system_, path, target, contents, stop_);
    case OutputTarget::Kind::kFile:
      break;
  }
  return Replace(*system_, path, target, contents, stop_);
}

Status RealOutputFiles::MakeFolder(const std::string& path) {
  struct stat info {};
  if (system_->Stat(path, &info) == 0 && S_ISDIR(info.st_mode)) return Status::Ok();
  if (system_->Mkdir(path, 0777) == 0) return Status::Ok();
  return Status::Output("l8static: cannot make the folder " + path + ": " + Reason(errno));
}

}  // namespace l8
