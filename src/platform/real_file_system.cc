// The real file system: input files read whole through descriptors, reports
// written through their descriptors, in the working folder.
#include "platform/real_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/path_identity.h"

namespace l8 {
namespace {

// A report file written through its descriptor. The text is gathered in a
// buffer of one block and written when the block is full and at the close,
// as a stdio file would write it, without stdio's locking and per-call work
// (a run appends a few thousand short pieces).
class DescriptorFile : public WritableFile {
 public:
  explicit DescriptorFile(int fd) : fd_(fd) {}
  ~DescriptorFile() override { Close(); }
  DescriptorFile(const DescriptorFile&) = delete;
  DescriptorFile& operator=(const DescriptorFile&) = delete;
  void Append(std::string_view text) override {
    while (fd_ >= 0 && error_ == 0 && !text.empty()) {
      const std::size_t part = std::min(text.size(), kBlock - used_);
      std::memcpy(buffer_ + used_, text.data(), part);
      used_ += part;
      text.remove_prefix(part);
      if (used_ == kBlock) Flush();
    }
  }
  bool Close() override {
    if (fd_ >= 0) {
      Flush();
      if (::close(fd_) != 0 && error_ == 0) error_ = errno != 0 ? errno : EIO;
      fd_ = -1;
    }
    return error_ == 0;
  }
  std::string error() const override { return error_ == 0 ? "" : std::strerror(error_); }

 private:
  static constexpr std::size_t kBlock = 4096;

  // Writes the buffer out; the first failure is kept and ends the writing.
  void Flush() {
    std::size_t done = 0;
    while (error_ == 0 && done < used_) {
      const ssize_t n = ::write(fd_, buffer_ + done, used_ - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) error_ = n < 0 && errno != 0 ? errno : EIO;
      if (n > 0) done += static_cast<std::size_t>(n);
    }
    used_ = 0;
  }

  int fd_;
  int error_ = 0;  // the errno of the first failure
  std::size_t used_ = 0;
  char buffer_[kBlock];
};

// The lock of TryLock: the lock ends when its descriptor is closed.
class DescriptorLock : public FileLock {
 public:
  explicit DescriptorLock(int fd) : fd_(fd) {}
  ~DescriptorLock() override { ::close(fd_); }
  DescriptorLock(const DescriptorLock&) = delete;
  DescriptorLock& operator=(const DescriptorLock&) = delete;

 private:
  int fd_;
};

bool Fail(std::string* reason, const std::string& text) {
  if (reason) *reason = text;
  return false;
}

bool FailWithErrno(std::string* reason, int error) { return Fail(reason, std::strerror(error)); }

// Refuses what is not a regular file, in words.
bool CheckRegular(const struct stat& info, std::string* reason) {
  if (S_ISREG(info.st_mode)) return true;
  if (S_ISDIR(info.st_mode)) return Fail(reason, "it is a directory, not a regular file");
  if (S_ISFIFO(info.st_mode)) return Fail(reason, "it is a FIFO, not a regular file");
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
    return Fail(reason, "it is a device, not a regular file");
  }
  return Fail(reason, "it is not a regular file");
}

bool CheckSize(off_t size, std::size_t limit, std::string* reason) {
  if (size >= 0 && static_cast<std::size_t>(size) <= limit) return true;
  return Fail(reason, TooLargeReason(limit));
}

// How much of a file one read(2) asks for: the stop flag is looked at
// between two.
constexpr std::size_t kReadPiece = std::size_t{1} << 20;

// Reads the open file `fd` of `expected` bytes (as fstat said) to its end
// into *contents, a piece at a time; false with the reason when it cannot,
// when it grows beyond `limit`, or when the stop is raised (no reason).
bool ReadWhole(int fd, std::size_t expected, const InputLimit& limit, std::string* contents,
               std::string* reason) {
  // Sized from the file with a byte to spare, so that the end shows
  // without a second allocation.
  contents->resize(expected + 1);
  std::size_t size = 0;
  bool ok = true;
  while (ok) {
    if (!StopStatus(limit.stop).ok()) {
      ok = Fail(reason, "");
      break;
    }
    if (size == contents->size()) contents->resize(std::min(2 * size, limit.bytes + 1));
    const std::size_t ask = std::min(kReadPiece, contents->size() - size);
    const ssize_t n = ::read(fd, contents->data() + size, ask);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = FailWithErrno(reason, errno);
    if (n <= 0) break;
    size += static_cast<std::size_t>(n);
    // A file that grows while it is read is held to the limit too.
    if (size > limit.bytes) ok = CheckSize(-1, limit.bytes, reason);
    // A regular file gives less than asked only at its end.
    if (static_cast<std::size_t>(n) < ask) break;
  }
  contents->resize(size);
  return ok;
}

// An existing file that may not be replaced: a directory, or a file with
// no write permission bit. Write permission bits are checked here and not
// left to the system, which lets the superuser write any file.
bool CheckReplaceable(const struct stat& info, std::string* reason) {
  if (S_ISDIR(info.st_mode)) return FailWithErrno(reason, EISDIR);
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return FailWithErrno(reason, EACCES);
  return true;
}

}  // namespace

std::string RealFileSystem::PathOf(const std::string& name) const {
  if (folder_.empty() || (!name.empty() && name[0] == '/')) return name;
  return folder_.back() == '/' ? folder_ + name : folder_ + "/" + name;
}

bool RealFileSystem::ReadFile(const std::string& file_name, std::string* contents,
                              std::string* reason, const InputLimit& limit) {
  const std::string name = PathOf(file_name);
  // The kind of file is known before it is opened: opening a FIFO would wait
  // for a writer, and opening a device may act on it.
  struct stat info;
  if (::stat(name.c_str(), &info) != 0) return FailWithErrno(reason, errno);
  if (!CheckRegular(info, reason) || !CheckSize(info.st_size, limit.bytes, reason)) return false;
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FailWithErrno(reason, errno);
  // The name may have been replaced in between: check what was opened.
  bool ok = ::fstat(fd, &info) == 0 && CheckRegular(info, reason) &&
            CheckSize(info.st_size, limit.bytes, reason);
  if (ok) ok = ReadWhole(fd, static_cast<std::size_t>(info.st_size), limit, contents, reason);
  ::close(fd);
  return ok;
}

std::unique_ptr<WritableFile> RealFileSystem::OpenForWrite(const std::string& file_name,
                                                           std::string* reason) {
  const std::string name = PathOf(file_name);
  struct stat info;
  const bool exists = ::stat(name.c_str(), &info) == 0;
  if (exists && !CheckReplaceable(info, reason)) return nullptr;
  // A report from an earlier run is removed before the new one is created,
  // rather than cut to nothing in place: the file system flushes a file that
  // was cut to nothing and written again when it is closed, which made
  // replacing the nine reports cost more than the whole rest of a run. Only a
  // plain file with one name that the user may write is removed this way, so
  // a report with a second (hard) link is still written in place. A name
  // that stat did not find is at most a dangling link, never removed.
  if (exists && ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
      info.st_nlink == 1 && ::access(name.c_str(), W_OK) == 0) {
    ::unlink(name.c_str());
  }
  // A report is never written through a symbolic link: a link planted
  // under a report's name would send the report into any file.
  const int fd =
      ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    FailWithErrno(reason, errno);
    return nullptr;
  }
  return std::make_unique<DescriptorFile>(fd);
}

bool RealFileSystem::CanWrite(const std::string& file_name, std::string* reason) {
  const std::string name = PathOf(file_name);
  struct stat info;
  if (::lstat(name.c_str(), &info) == 0) {
    if (S_ISLNK(info.st_mode)) return Fail(reason, "it is a symbolic link, not a regular file");
    if (!CheckReplaceable(info, reason) || !CheckRegular(info, reason)) return false;
    return ::access(name.c_str(), W_OK) == 0 || FailWithErrno(reason, errno);
  }
  if (errno != ENOENT) return FailWithErrno(reason, errno);
  // A new file: its folder must let a file be created in it.
  const std::size_t slash = name.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
  return ::access(folder.c_str(), W_OK | X_OK) == 0 || FailWithErrno(reason, errno);
}

std::string RealFileSystem::Identity(const std::string& name) {
  return PathIdentity(PathOf(name));
}

bool RealFileSystem::TryLock(const std::string& name, std::unique_ptr<FileLock>* lock) {
  lock->reset();
  // O_NONBLOCK: a FIFO planted under the name does not hold the run up.
  const int fd = ::open(PathOf(name).c_str(),
                        O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return true;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return true;
  }
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return !busy;
  }
  *lock = std::make_unique<DescriptorLock>(fd);
  return true;
}

bool RealFileSystem::Exists(const std::string& file_name) const {
  struct stat info;
  return ::lstat(PathOf(file_name).c_str(), &info) == 0;
}

}  // namespace l8
