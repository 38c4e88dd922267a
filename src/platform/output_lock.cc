// The output locks of the folders a run puts its files into.
#include "platform/output_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <tuple>

namespace l8 {
namespace {

// The pause between two tries of a lock another run holds: short, as a run
// holds it only while it renames its files.
constexpr long kRetryMilliseconds = 5;

// A folder to lock, by its identity.
struct LockedFolder {
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;  // the folder as the first output in it names it
};

}  // namespace

std::string FolderOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

int OutputFolderLocks::LockFolder(const std::string& folder, StopSignal* stop, int* stopped_by) {
  const std::string path = (folder == "/" ? "" : folder) + "/" + kOutputLockName;
  // Read only, so that another user's lock file can be locked too; not
  // through a link, nor held up by a FIFO planted under the name.
  const int fd = system_.OpenCreating(
      path, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return -1;
  struct stat info;
  if (system_.Fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    system_.Close(fd);
    return -1;
  }
  for (;;) {
    if (stop != nullptr && (*stopped_by = stop->PendingStop()) != 0) {
      system_.Close(fd);
      return -1;
    }
    if (system_.Flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      system_.Close(fd);
      return -1;
    }
    system_.Pause(kRetryMilliseconds);
  }
}

Status OutputFolderLocks::Lock(const std::vector<std::string>& files, StopSignal* stop) {
  std::vector<LockedFolder> folders;
  for (const std::string& file : files) {
    LockedFolder folder;
    folder.path = FolderOfPath(file);
    struct stat info;
    if (system_.Stat(folder.path, &info) != 0) continue;  // its rename fails and says why
    folder.device = info.st_dev;
    folder.inode = info.st_ino;
    folders.push_back(folder);
  }
  const auto identity = [](const LockedFolder& f) { return std::tie(f.device, f.inode); };
  std::stable_sort(folders.begin(), folders.end(), [&](const auto& a, const auto& b) {
    return identity(a) < identity(b);
  });
  folders.erase(std::unique(folders.begin(), folders.end(),
                            [&](const auto& a, const auto& b) { return identity(a) == identity(b); }),
                folders.end());
  for (const LockedFolder& folder : folders) {
    int stopped_by = 0;
    const int fd = LockFolder(folder.path, stop, &stopped_by);
    if (stopped_by != 0) {
      Release();
      return Status::Stopped(stopped_by);
    }
    if (fd >= 0) descriptors_.push_back(fd);
  }
  return Status::Ok();
}

void OutputFolderLocks::Release() {
  // Closing the lock file releases its lock.
  for (int fd : descriptors_) system_.Close(fd);
  descriptors_.clear();
}

}  // namespace l8
