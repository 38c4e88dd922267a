// OutputFiles: where a run writes the files its options name (--json,
// --html, --effects-svg) at its end. Their paths are taken from the folder
// the program was started in, not the run's working folder, like the output
// path of any command-line tool; "-" is standard output. Abstract so that a
// test keeps them in memory; the real and in-memory forms sit side by side.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "run/path_identity.h"

namespace l8 {

class OutputFiles {
 public:
  virtual ~OutputFiles() = default;
  // Writes `contents` as the whole file `path`, atomically: the contents go
  // to a temporary file in the same folder, which is then renamed over
  // `path`, so a reader sees the earlier file or the complete new one and a
  // failure leaves the earlier file in place. "-" writes to standard output.
  // Fails with one line naming the path and the reason.
  virtual Status Write(const std::string& path, std::string_view contents) = 0;
  // Whether Write(path) can be expected to succeed, checked before the run
  // replaces anything and without changing anything; false with the reason
  // ("No such file or directory"). "-" can always be written. An
  // implementation that cannot tell returns true; the write then fails.
  virtual bool CanWrite(const std::string& path, std::string* reason) {
    (void)path;
    (void)reason;
    return true;
  }
  // A key that two paths share when they name the same file, comparable
  // with FileSystem::Identity; empty for "-" and for a file that is written
  // into rather than replaced (a device, a FIFO). An implementation that
  // cannot tell files apart returns the path itself.
  virtual std::string Identity(const std::string& path) { return path == "-" ? "" : path; }
};

// The files of the folder the program was started in, and standard output.
class RealOutputFiles : public OutputFiles {
 public:
  Status Write(const std::string& path, std::string_view contents) override;
  // The checks of run/path_identity.h.
  bool CanWrite(const std::string& path, std::string* reason) override {
    return path == "-" || CheckOutputPath(path, reason);
  }
  std::string Identity(const std::string& path) override {
    return path == "-" ? "" : PathIdentity(path);
  }
};

// Files held in memory, with a log of the writes in order.
class MemoryOutputFiles : public OutputFiles {
 public:
  Status Write(const std::string& path, std::string_view contents) override;

  // Makes the check of `path` before the run fail with "Permission denied".
  void MakeUnwritable(const std::string& path) { unwritable_.push_back(path); }
  bool CanWrite(const std::string& path, std::string* reason) override {
    if (std::find(unwritable_.begin(), unwritable_.end(), path) == unwritable_.end()) return true;
    if (reason) *reason = "Permission denied";
    return false;
  }

  // Makes every write of `path` fail.
  void FailWrite(const std::string& path) { failing_.push_back(path); }
  bool Exists(const std::string& path) const { return files_.count(path) != 0; }
  // The contents of a file; empty when it was not written.
  const std::string& Contents(const std::string& path) const;
  // Every write in order, by path.
  const std::vector<std::string>& writes() const { return writes_; }

 private:
  std::map<std::string, std::string> files_;
  std::vector<std::string> failing_;
  std::vector<std::string> unwritable_;
  std::vector<std::string> writes_;
};

}  // namespace l8
