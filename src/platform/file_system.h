// FileSystem: the one seam through which a run opens files. Abstract so that
// a test can hold every file of a run in memory and make a chosen open fail;
// the real implementation (platform/real_file_system.h) and the in-memory one
// of the tests (fakes/memory_file_system.h) implement it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/stop_signal.h"

namespace l8 {

// The largest input file a run reads, in bytes (64 MiB).
inline constexpr std::size_t kMaxInputFile = std::size_t{64} << 20;
// The largest sheet `analyse` reads, in bytes (256 MiB).
inline constexpr std::size_t kMaxSheetFile = std::size_t{256} << 20;

// How large a file ReadFile reads, and the stop flag it looks at while it
// reads.
struct InputLimit {
  std::size_t bytes = kMaxInputFile;  // the largest file read, a whole number of MiB
  StopSignal* stop = nullptr;         // looked at before each MiB is read; null for never
};

// The reason a file beyond `bytes` is refused: "it is larger than 64 MiB".
inline std::string TooLargeReason(std::size_t bytes) {
  return "it is larger than " + std::to_string(bytes >> 20) + " MiB";
}

// A file open for writing. Close (or destruction) makes what was appended
// durable; the file keeps everything appended before a run ends early.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual void Append(std::string_view text) = 0;
  // Returns false when the file could not be written completely.
  virtual bool Close() = 0;
  // After a failed Close: the system's reason ("No space left on device"),
  // or an empty text when it is not known.
  virtual std::string error() const { return std::string(); }
};

// A lock on a file, held for as long as the object lives.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads a whole file by the name given. Only a regular file of at most
  // limit.bytes is read: a directory, a device or a FIFO is refused
  // without waiting on it. Returns false when it cannot be read, with the
  // reason in *reason when given: the system's words ("No such file or
  // directory") or "it is a directory, not a regular file", "it is a device,
  // not a regular file", "it is a FIFO, not a regular file", "it is larger
  // than 64 MiB" (TooLargeReason). Returns false with an empty reason when
  // limit.stop was raised before the whole file was read.
  virtual bool ReadFile(const std::string& name, std::string* contents,
                        std::string* reason = nullptr, const InputLimit& limit = {}) = 0;
  // Opens a file for writing, replacing an existing one. An existing file
  // that has no write permission bit is never replaced, whoever runs the
  // program. Returns nullptr when it cannot be created, with the system's
  // reason in *reason when given ("Permission denied").
  virtual std::unique_ptr<WritableFile> OpenForWrite(const std::string& name,
                                                     std::string* reason = nullptr) = 0;
  // Whether OpenForWrite(name) can be expected to succeed, without creating
  // or changing anything, so that a set of files can be checked before the
  // first of them is replaced. False with the reason as above. An
  // implementation that cannot tell returns true; the open then fails.
  virtual bool CanWrite(const std::string& name, std::string* reason) {
    (void)name;
    (void)reason;
    return true;
  }
  // A key that two names share when they name the same file: the same
  // device and inode for an existing file (links followed), the same folder
  // and last component for a missing one. An implementation that cannot
  // tell files apart returns the name itself.
  virtual std::string Identity(const std::string& name) { return name; }
  // Takes an exclusive lock on the file `name` at once, without waiting,
  // creating the file when it is missing (it is never removed, so that no
  // run can unlink a file another holds). Returns false when another holder
  // has the lock. Returns true with *lock empty when the lock file cannot be
  // opened (a folder without write permission): the run then goes on
  // unlocked, and the checks of its reports say what is wrong. An
  // implementation without locks returns true with *lock empty.
  virtual bool TryLock(const std::string& name, std::unique_ptr<FileLock>* lock) {
    (void)name;
    lock->reset();
    return true;
  }
  // Whether a file of any kind (a dangling link too) has this name, without
  // opening it; lets a run choose between two default names. An
  // implementation that cannot tell returns false.
  virtual bool Exists(const std::string& name) const {
    (void)name;
    return false;
  }
};

}  // namespace l8
