// The real output system: each call is the system call of its name.
#include "platform/output_system.h"

#include <sys/stat.h>

#include <fcntl.h>
#include <sys/file.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace l8 {

int RealOutputSystem::Lstat(const std::string& path, struct stat* info) {
  return ::lstat(path.c_str(), info);
}

int RealOutputSystem::Stat(const std::string& path, struct stat* info) {
  return ::stat(path.c_str(), info);
}

int RealOutputSystem::Readlink(const std::string& path, std::string* target) {
  // A link's text is at most PATH_MAX bytes; a longer one is cut, and its
  // path then fails where it is used.
  char buf[4096];
  const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
  if (n < 0) return -1;
  target->assign(buf, static_cast<std::size_t>(n));
  return 0;
}

int RealOutputSystem::Access(const std::string& path, int mode) {
  return ::access(path.c_str(), mode);
}

int RealOutputSystem::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }

int RealOutputSystem::Fcntl(int fd, int command, int argument) {
  return ::fcntl(fd, command, argument);
}

uid_t RealOutputSystem::Geteuid() { return ::geteuid(); }

mode_t RealOutputSystem::Umask() {
  // The mask can only be read by setting it: set it back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

int RealOutputSystem::Open(const std::string& path, int flags) {
  return ::open(path.c_str(), flags);
}

int RealOutputSystem::OpenCreating(const std::string& path, int flags, mode_t mode) {
  return ::open(path.c_str(), flags, mode);
}

int RealOutputSystem::Mkstemp(std::string* pattern) {
  return ::mkostemp(pattern->data(), O_CLOEXEC);
}

ssize_t RealOutputSystem::Write(int fd, const char* data, size_t size) {
  return ::write(fd, data, size);
}

int RealOutputSystem::Fchown(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}

int RealOutputSystem::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int RealOutputSystem::Fsync(int fd) { return ::fsync(fd); }

int RealOutputSystem::Close(int fd) { return ::close(fd); }

int RealOutputSystem::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

int RealOutputSystem::Unlink(const std::string& path) { return ::unlink(path.c_str()); }

int RealOutputSystem::Mkdir(const std::string& path, mode_t mode) {
  return ::mkdir(path.c_str(), mode);
}

int RealOutputSystem::Flock(int fd, int operation) { return ::flock(fd, operation); }

void RealOutputSystem::Pause(long milliseconds) {
  // A signal may end the pause early: the caller looks at the stop flag next.
  struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  ::nanosleep(&pause, nullptr);
}

}  // namespace l8
