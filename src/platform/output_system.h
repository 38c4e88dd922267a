// OutputSystem: the system calls through which the output files of a run
// (--json, --html, --effects-svg) are looked at, written and locked. Abstract so
// that a test can log the calls in order (that the temporary file reaches
// the disk before it is renamed into place) and make a chosen call fail;
// the real form calls the system. Each call returns what the system call
// of its name returns, with errno set on failure.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace l8 {

class OutputSystem {
 public:
  virtual ~OutputSystem() = default;

  // Looking at what a path names; nothing is changed.
  virtual int Lstat(const std::string& path, struct stat* info) = 0;
  virtual int Stat(const std::string& path, struct stat* info) = 0;
  // The text of a symbolic link into *target; 0 or -1.
  virtual int Readlink(const std::string& path, std::string* target) = 0;
  virtual int Access(const std::string& path, int mode) = 0;
  virtual int Fstat(int fd, struct stat* info) = 0;
  // F_GETFL and F_SETFL.
  virtual int Fcntl(int fd, int command, int argument) = 0;
  virtual uid_t Geteuid() = 0;
  // The file-creation mask of the process.
  virtual mode_t Umask() = 0;

  // Writing.
  virtual int Open(const std::string& path, int flags) = 0;
  // Open with O_CREAT in `flags`: a new file gets `mode` less the umask.
  virtual int OpenCreating(const std::string& path, int flags, mode_t mode) = 0;
  // Creates a new file from a pattern ending in XXXXXX, which it rewrites.
  virtual int Mkstemp(std::string* pattern) = 0;
  virtual ssize_t Write(int fd, const char* data, size_t size) = 0;
  virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Unlink(const std::string& path) = 0;
  virtual int Mkdir(const std::string& path, mode_t mode) = 0;

  // Locks of the folders written into (flock(2)), and the pause between two
  // tries of a lock another run holds.
  virtual int Flock(int fd, int operation) = 0;
  virtual void Pause(long milliseconds) = 0;
};

// The system calls themselves.
class RealOutputSystem : public OutputSystem {
 public:
  int Lstat(const std::string& path, struct stat* info) override;
  int Stat(const std::string& path, struct stat* info) override;
  int Readlink(const std::string& path, std::string* target) override;
  int Access(const std::string& path, int mode) override;
  int Fstat(int fd, struct stat* info) override;
  int Fcntl(int fd, int command, int argument) override;
  uid_t Geteuid() override;
  mode_t Umask() override;
  int Open(const std::string& path, int flags) override;
  int OpenCreating(const std::string& path, int flags, mode_t mode) override;
  int Mkstemp(std::string* pattern) override;
  ssize_t Write(int fd, const char* data, size_t size) override;
  int Fchown(int fd, uid_t owner, gid_t group) override;
  int Fchmod(int fd, mode_t mode) override;
  int Fsync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Unlink(const std::string& path) override;
  int Mkdir(const std::string& path, mode_t mode) override;
  int Flock(int fd, int operation) override;
  void Pause(long milliseconds) override;
};

}  // namespace l8
