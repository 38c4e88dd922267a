// OutputFolderLocks: the locks that keep two runs from putting their
// outputs into the same folder at once, so that the files a run puts into
// place together (a results document, its page, its plots) all come from
// that one run. The lock of a folder is an flock(2) lock on the file
// `.l8static-outputs.lock` in it, created when missing (mode 0666 less the
// umask) and never removed, so that no run can remove a lock file another
// run holds.
#pragma once

#include <string>
#include <vector>

#include "base/status.h"
#include "base/stop_signal.h"
#include "platform/output_system.h"

namespace l8 {

// The name of the lock file in each folder that outputs are put into.
inline constexpr const char* kOutputLockName = ".l8static-outputs.lock";

class OutputFolderLocks {
 public:
  // *system must outlive this object.
  explicit OutputFolderLocks(OutputSystem& system) : system_(system) {}
  OutputFolderLocks(const OutputFolderLocks&) = delete;
  OutputFolderLocks& operator=(const OutputFolderLocks&) = delete;
  // Releases every lock held.
  ~OutputFolderLocks() { Release(); }

  // Takes the lock of the folder of each of `files` (paths of files, after
  // links are followed): one lock per distinct folder, told apart by device
  // and inode, taken in increasing (device, inode) order so that two runs
  // that lock the same folders cannot each wait for the other. A lock that
  // another run holds is waited for, the stop signal looked at between
  // tries: once it has arrived, every lock taken is released and Lock
  // returns Status::Stopped. A folder whose lock file cannot be opened (one
  // of another user that the running user may not read), or where it is no
  // regular file, or whose file system does not lock, is written without
  // its lock, as the lock only keeps runs of willing users apart.
  Status Lock(const std::vector<std::string>& files, StopSignal* stop);
  // Releases every lock held (the lock files stay).
  void Release();

  // How many locks are held.
  std::size_t held() const { return descriptors_.size(); }

 private:
  // Opens the lock file of `folder` and waits for its lock: the locked
  // descriptor, or -1 when the folder is written without it or the wait
  // was stopped (*stopped_by then the stop's signal number).
  int LockFolder(const std::string& folder, StopSignal* stop, int* stopped_by);

  OutputSystem& system_;
  std::vector<int> descriptors_;  // the open lock files, each locked
};

// The folder of the file `path`: "." for a bare name, "/" for a file of the
// root folder.
std::string FolderOfPath(const std::string& path);

}  // namespace l8
