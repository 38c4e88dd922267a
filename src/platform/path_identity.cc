// Path identities and output checks through stat, lstat, readlink and access.
#include "platform/path_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace l8 {
namespace {

// Builds keys that tell whether two paths name one file, and checks whether an output could be
// written, changing nothing on disk. PathIdentity and CheckOutputPath both begin with stat; where
// the file alone does not settle the answer, they go on to the folder of the path that
// ResolvedPath gives. No state is kept between calls.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The space keeps pairs apart: device 1 with inode 23 gives "1 23", device 12 with inode 3 gives
// "12 3".
std::string DeviceAndInode(const struct stat& info) {
  return std::to_string(static_cast<unsigned long long>(info.st_dev)) + " " +
         std::to_string(static_cast<unsigned long long>(info.st_ino));
}

bool FailErrno(std::string* reason, int error) {
  if (reason) *reason = std::strerror(error);
  return false;
}

}  // namespace

std::string ResolvedPath(const std::string& path) {
  std::string current = path;
  std::vector<char> target(4096);
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info;
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    const ssize_t size = ::readlink(current.c_str(), target.data(), target.size());
    // A text that fills all 4096 bytes may have been cut, so the walk stops at the link rather
    // than follow a partial path.
    if (size <= 0 || static_cast<std::size_t>(size) >= target.size()) break;
    const std::string next(target.data(), static_cast<std::size_t>(size));
    // A relative link target is taken from the folder the link stands in.
    current = next[0] == '/' ? next : FolderOf(current) + "/" + next;
  }
  return current;
}

std::string StatIdentity(const struct stat& info) {
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return "";
  return "file " + DeviceAndInode(info);
}

std::string PathIdentity(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) return StatIdentity(info);
  const std::string resolved = ResolvedPath(path);
  if (::stat(FolderOf(resolved).c_str(), &info) == 0) {
    // With a folder of device 5 and inode 77, a missing out/a.json and ./out/a.json both give "new
    // 5 77 a.json".
    return "new " + DeviceAndInode(info) + " " + LeafOf(resolved);
  }
  return "path " + resolved;
}

bool CheckOutputPath(const std::string& path, std::string* reason) {
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return FailErrno(reason, EISDIR);
    if (!S_ISREG(info.st_mode)) return true;
  } else if (errno != ENOENT) {
    // ENOENT goes on to the folder check instead, as a missing file or a dangling link's target
    // may still be created.
    return FailErrno(reason, errno);
  }
  // A regular file is replaced through a new file created in its folder.
  const std::string folder = FolderOf(ResolvedPath(path));
  if (::stat(folder.c_str(), &info) != 0) return FailErrno(reason, errno);
  if (!S_ISDIR(info.st_mode)) return FailErrno(reason, ENOTDIR);
  return ::access(folder.c_str(), W_OK | X_OK) == 0 || FailErrno(reason, errno);
}

}  // namespace l8
