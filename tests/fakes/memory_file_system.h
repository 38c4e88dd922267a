// MemoryFileSystem: every file of a run held in memory, for tests and the
// fuzz targets; a chosen open, or the writing of a chosen file, can be made
// to fail.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace l8 {

// Files held in memory, with a log of the opens. Written text becomes
// visible at once, also before the file is closed.
class MemoryFileSystem : public FileSystem {
 public:
  // Fails with "No such file or directory" for a missing file, "it is
  // larger than 64 MiB" beyond the limit's bytes and "Permission denied" for a
  // file made to fail.
  // A raised limit.stop fails the read (with an empty reason).
  bool ReadFile(const std::string& name, std::string* contents, std::string* reason = nullptr,
                const InputLimit& limit = {}) override;
  // Fails with "Permission denied" for a file made to fail or read-only.
  std::unique_ptr<WritableFile> OpenForWrite(const std::string& name,
                                             std::string* reason = nullptr) override;
  bool CanWrite(const std::string& name, std::string* reason) override;
  // The name of the file `name` is another name of (see Link), else `name`.
  std::string Identity(const std::string& name) override;
  // Creates the lock file when missing; false while the test holds the lock
  // (HoldLock) or an earlier lock on the name is still alive.
  bool TryLock(const std::string& name, std::unique_ptr<FileLock>* lock) override;

  void Add(const std::string& name, std::string contents) { files_[name] = std::move(contents); }
  bool Exists(const std::string& name) const override { return files_.count(name) != 0; }
  // The contents of a file; empty when it does not exist.
  const std::string& Contents(const std::string& name) const;
  // Makes every later open of `name` (reading or writing) fail.
  void FailOpen(const std::string& name) { failing_.insert(name); }
  // Makes `name` a file that can be read but not written.
  void MakeReadOnly(const std::string& name) { read_only_.insert(name); }
  // Makes the writing of `name` fail: it opens, keeps what is appended, and
  // its Close fails with "No space left on device".
  void FailWrites(const std::string& name) { failing_writes_.insert(name); }

  // Makes `name` another name of the file `target` for the checks that
  // compare files (a hard link); the two keep their contents apart.
  void Link(const std::string& name, const std::string& target) { links_[name] = target; }
  // Holds the lock on `name` as another run would, until ReleaseLock.
  void HoldLock(const std::string& name) { held_.insert(name); }
  void ReleaseLock(const std::string& name) { held_.erase(name); }

  // Every lock asked for in order, as "lock NAME" (taken) or "busy NAME".
  const std::vector<std::string>& locks() const { return locks_; }

  // Every open in order, as "read NAME", "write NAME" or, for a check
  // before opening, "check NAME".
  const std::vector<std::string>& opens() const { return opens_; }

 private:
  std::map<std::string, std::string> files_;
  std::set<std::string> failing_;
  std::set<std::string> read_only_;
  std::set<std::string> failing_writes_;
  std::vector<std::string> opens_;
  std::map<std::string, std::string> links_;
  std::set<std::string> held_;
  std::vector<std::string> locks_;
};

}  // namespace l8
