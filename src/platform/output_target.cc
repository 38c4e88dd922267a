// Finding what an output path names: descriptors, links, then the kind of
// the file at the end.
#include "platform/output_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/console.h"

namespace l8 {
namespace {

// Links followed in a row before the path is refused, as the system does.
constexpr int kMaxLinks = 40;

std::string SystemReason(int error) { return std::strerror(error); }

// The folder a path stands in.
std::string TargetFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The number that `digits` spell, or -1 when they are not a descriptor
// number.
int DescriptorNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 9) return -1;
  int number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

void FillIdentity(const struct stat& info, OutputTarget* target) {
  target->exists = true;
  target->device = info.st_dev;
  target->inode = info.st_ino;
  target->mode = info.st_mode & 07777;
  target->owner = info.st_uid;
  target->group = info.st_gid;
}

Status DescriptorTarget(OutputSystem& system, const std::string& given, int fd,
                        OutputTarget* target) {
  const int flags = system.Fcntl(fd, F_GETFL, 0);
  struct stat info;
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY || system.Fstat(fd, &info) != 0) {
    return OutputFailed(given, SystemReason(EBADF));
  }
  target->kind = OutputTarget::Kind::kDescriptor;
  target->path = given;
  target->descriptor = fd;
  FillIdentity(info, target);
  return Status::Ok();
}

// A file can be created or replaced in the folder of `path`.
Status CheckFolder(OutputSystem& system, const std::string& given, const std::string& path) {
  if (system.Access(TargetFolderOf(path), W_OK | X_OK) != 0) return OutputFailed(given, SystemReason(errno));
  return Status::Ok();
}

// An existing file at the end of the links. Write permission bits are
// checked here and not left to the system, which lets the superuser write
// any file: a read-only file is not an output's to replace.
Status ExistingTarget(OutputSystem& system, const std::string& given, const std::string& path,
                      const struct stat& info, OutputTarget* target) {
  const mode_t type = info.st_mode & S_IFMT;
  if (type == S_IFDIR) return OutputFailed(given, "it is a folder");
  if (type == S_IFBLK) return OutputFailed(given, "it is a block device");
  if (type == S_IFSOCK) return OutputFailed(given, "it is a socket");
  if (type != S_IFREG && type != S_IFCHR && type != S_IFIFO) {
    return OutputFailed(given, "it is not a file that can be written");
  }
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    return OutputFailed(given, SystemReason(EACCES));
  }
  if (system.Access(path, W_OK) != 0) return OutputFailed(given, SystemReason(errno));
  if (type == S_IFREG) L8_RETURN_IF_ERROR(CheckFolder(system, given, path));
  target->kind = type == S_IFREG   ? OutputTarget::Kind::kFile
                 : type == S_IFCHR ? OutputTarget::Kind::kDevice
                                   : OutputTarget::Kind::kFifo;
  target->path = path;
  FillIdentity(info, target);
  return Status::Ok();
}

// A link is followed when the running user or the owner of its folder owns
// it: anyone else's link is refused, whoever runs the program.
Status CheckLinkOwner(OutputSystem& system, const std::string& given, const std::string& link,
                      const struct stat& info) {
  if (info.st_uid == system.Geteuid()) return Status::Ok();
  struct stat folder;
  if (system.Stat(TargetFolderOf(link), &folder) == 0 && folder.st_uid == info.st_uid) {
    return Status::Ok();
  }
  return OutputFailed(given, "it is a symbolic link of another user");
}

// Replaces *path, a symbolic link, by the path it points to, taken from the
// link's folder when it is relative.
Status FollowLink(OutputSystem& system, const std::string& given, std::string* path) {
  std::string text;
  if (system.Readlink(*path, &text) != 0) return OutputFailed(given, SystemReason(errno));
  if (text.empty()) return OutputFailed(given, SystemReason(ENOENT));
  if (text[0] == '/' || path->find('/') == std::string::npos) {
    *path = text;
  } else {
    *path = TargetFolderOf(*path) + "/" + text;
  }
  return Status::Ok();
}

}  // namespace

Status OutputFailed(const std::string& path, const std::string& reason) {
  if (DescriptorOfPath(path) == STDOUT_FILENO) return Status::Output(kOutputFailed + reason);
  return Status::Output("l8static: cannot write " + path + ": " + reason);
}

int DescriptorOfPath(const std::string& path) {
  if (path == "-" || path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  if (path == "/dev/stdin") return STDIN_FILENO;
  const std::string_view view = path;
  for (std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (view.substr(0, folder.size()) == folder) {
      return DescriptorNumber(view.substr(folder.size()));
    }
  }
  return -1;
}

Status FindOutputTarget(OutputSystem& system, const std::string& path, OutputTarget* target) {
  *target = OutputTarget{};
  if (path.empty()) return OutputFailed(path, SystemReason(ENOENT));
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    const int fd = DescriptorOfPath(current);
    if (fd >= 0) return DescriptorTarget(system, path, fd, target);
    struct stat info;
    if (current.back() == '/') {
      if (system.Stat(current, &info) == 0 && S_ISDIR(info.st_mode)) {
        return OutputFailed(path, "it is a folder");
      }
      return OutputFailed(path, "it ends in /, so it names a folder");
    }
    if (system.Lstat(current, &info) != 0) {
      if (errno != ENOENT) return OutputFailed(path, SystemReason(errno));
      // No file (or a dangling link): one is created.
      L8_RETURN_IF_ERROR(CheckFolder(system, path, current));
      target->path = current;
      return Status::Ok();
    }
    if (!S_ISLNK(info.st_mode)) return ExistingTarget(system, path, current, info, target);
    L8_RETURN_IF_ERROR(CheckLinkOwner(system, path, current, info));
    L8_RETURN_IF_ERROR(FollowLink(system, path, &current));
  }
  return OutputFailed(path, SystemReason(ELOOP));
}

}  // namespace l8
