// RealFileSystem: files of the working folder of the process.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/file_system.h"

namespace l8 {

// Files of the run's working folder, by the name given: `folder` (PARFILE's
// folder of a batch run) when it is not empty, else the working folder of
// the process. A name that starts with "/" is taken as it is.
class RealFileSystem : public FileSystem {
 public:
  explicit RealFileSystem(std::string folder = "") : folder_(std::move(folder)) {}

  // Reads the file a MiB at a time, the stop flag looked at before each.
  bool ReadFile(const std::string& name, std::string* contents, std::string* reason = nullptr,
                const InputLimit& limit = {}) override;
  std::unique_ptr<WritableFile> OpenForWrite(const std::string& name,
                                             std::string* reason = nullptr) override;
  // Also refuses a name that is a symbolic link ("it is a symbolic link,
  // not a regular file") or any other file that is not a regular one ("it
  // is a FIFO, not a regular file"): a report is opened without following
  // links and written only into a regular file.
  bool CanWrite(const std::string& name, std::string* reason) override;
  std::string Identity(const std::string& name) override;
  // An flock(2) lock on the file, opened for reading only (so that a lock
  // file another user created can be locked too), without following a link.
  bool TryLock(const std::string& name, std::unique_ptr<FileLock>* lock) override;
  bool Exists(const std::string& name) const override;

 private:
  // The path of `name` in the folder.
  std::string PathOf(const std::string& name) const;

  std::string folder_;
};

}  // namespace l8
