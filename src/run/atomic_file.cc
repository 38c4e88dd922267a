// WriteFileAtomically: a temporary file beside the target, then rename(2).
#include "run/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace l8 {
namespace {

// The folder part of `path` with its final '/', or "" for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Creates a new temporary file beside `path`; returns its descriptor (or
// -1 with errno set) and its name in *temporary.
int CreateTemporary(const std::string& path, std::string* temporary) {
  const std::string stem = FolderOf(path) + ".l8static-" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temporary = stem + std::to_string(attempt) + ".tmp";
    const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view contents,
                           const std::string& what) {
  const auto failure = [&](int error) {
    return Status::Error("l8static: cannot write the " + what + " " + path + ": " +
                         std::strerror(error));
  };
  if (path.empty()) return failure(ENOENT);
  std::string temporary;
  const int fd = CreateTemporary(path, &temporary);
  if (fd < 0) return failure(errno);
  bool written = WriteAll(fd, contents);
  int error = written ? 0 : (errno != 0 ? errno : EIO);
  if (::close(fd) != 0 && written) written = false, error = errno;
  if (written && ::rename(temporary.c_str(), path.c_str()) != 0) written = false, error = errno;
  if (!written) {
    ::unlink(temporary.c_str());
    return failure(error);
  }
  return Status::Ok();
}

}  // namespace l8
