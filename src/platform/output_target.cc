// Finding what an output path names: descriptors, links, then the kind of
// the file at the end.
#include "platform/output_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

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
// it: anyone else's link is refused, whoever runs the program. `shown` is
// the text of the refusal: "it" for the last part of the path, the link's
// path for a folder part.
Status CheckLinkOwner(OutputSystem& system, const std::string& given, const std::string& link,
                      const struct stat& info, const std::string& shown) {
  if (info.st_uid == system.Geteuid()) return Status::Ok();
  struct stat folder;
  if (system.Stat(TargetFolderOf(link), &folder) == 0 && folder.st_uid == info.st_uid) {
    return Status::Ok();
  }
  return OutputFailed(given, shown + " is a symbolic link of another user");
}

// A path on its way to what it names, one component at a time: the part
// walked so far holds no symbolic link (each one met is replaced by its
// text), so the owner of every link on the way is looked at, folder parts
// as well as the last.
struct PathWalk {
  std::string done;                 // "" for the start folder, "/" for the root
  std::deque<std::string> pending;  // the components still to walk, in order
  bool folder_end = false;          // the last component was written with a "/" after it
  int links = 0;                    // links followed so far
};

std::string Joined(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// The whole path still named: the walked part and the components to go.
std::string RemainingPath(const PathWalk& walk) {
  std::string path = walk.done;
  for (const std::string& part : walk.pending) path = Joined(path, part);
  return path;
}

// Puts the components of `text` (a path, or a link's text) before those
// still to walk; an absolute text starts again from the root. "." is no
// step; ".." is kept, as the walked part holds no link it could climb out
// of.
void PushPath(const std::string& text, PathWalk* walk) {
  if (walk->pending.empty() && !text.empty() && text.back() == '/') walk->folder_end = true;
  if (!text.empty() && text[0] == '/') walk->done = "/";
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t slash = text.find('/', start);
    if (slash == std::string::npos) slash = text.size();
    const std::string part = text.substr(start, slash - start);
    if (!part.empty() && part != ".") parts.push_back(part);
    start = slash + 1;
  }
  walk->pending.insert(walk->pending.begin(), parts.begin(), parts.end());
}

// Replaces the link `link` of the walk by its text; fails for a link of
// another user, an unreadable or empty one, and past kMaxLinks links.
Status FollowLink(OutputSystem& system, const std::string& given, const std::string& link,
                  const struct stat& info, PathWalk* walk) {
  const std::string shown = walk->pending.empty() ? "it" : link;
  L8_RETURN_IF_ERROR(CheckLinkOwner(system, given, link, info, shown));
  if (++walk->links > kMaxLinks) return OutputFailed(given, SystemReason(ELOOP));
  std::string text;
  if (system.Readlink(link, &text) != 0) return OutputFailed(given, SystemReason(errno));
  if (text.empty()) return OutputFailed(given, SystemReason(ENOENT));
  PushPath(text, walk);
  return Status::Ok();
}

// The last component of the walk: an existing file, or none (a dangling
// link creates the file it names).
Status LastTarget(OutputSystem& system, const std::string& given, const std::string& path,
                  const struct stat* info, bool folder_end, OutputTarget* target) {
  if (folder_end) {
    struct stat folder;
    if (system.Stat(path, &folder) == 0 && S_ISDIR(folder.st_mode)) {
      return OutputFailed(given, "it is a folder");
    }
    return OutputFailed(given, "it ends in /, so it names a folder");
  }
  if (info != nullptr) return ExistingTarget(system, given, path, *info, target);
  L8_RETURN_IF_ERROR(CheckFolder(system, given, path));
  target->path = path;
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
  // A descriptor path, given or reached through a link, is written as
  // that descriptor: what /dev/fd/N names is not a path to walk.
  if (const int fd = DescriptorOfPath(path); fd >= 0) {
    return DescriptorTarget(system, path, fd, target);
  }
  if (path.back() == '/') return LastTarget(system, path, path, nullptr, true, target);
  PathWalk walk;
  PushPath(path, &walk);
  for (bool followed = false;;) {
    if (followed && walk.done == "/") {
      const int fd = DescriptorOfPath(RemainingPath(walk));
      if (fd >= 0) return DescriptorTarget(system, path, fd, target);
    }
    followed = false;
    // Nothing left to walk: the path names the folder reached ("." or "/").
    if (walk.pending.empty()) return OutputFailed(path, "it is a folder");
    const std::string part = walk.pending.front();
    walk.pending.pop_front();
    const std::string current = Joined(walk.done, part);
    const bool last = walk.pending.empty();
    struct stat info;
    if (system.Lstat(current, &info) != 0) {
      if (errno != ENOENT || !last) return OutputFailed(path, SystemReason(errno));
      return LastTarget(system, path, current, nullptr, walk.folder_end, target);
    }
    if (S_ISLNK(info.st_mode)) {
      L8_RETURN_IF_ERROR(FollowLink(system, path, current, info, &walk));
      followed = true;
      continue;
    }
    if (last) return LastTarget(system, path, current, &info, walk.folder_end, target);
    if (!S_ISDIR(info.st_mode)) return OutputFailed(path, SystemReason(ENOTDIR));
    walk.done = current;
  }
}

}  // namespace l8
