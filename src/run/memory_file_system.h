// MemoryFileSystem: every file of a run held in memory, for tests and the
// fuzz targets; a chosen open can be made to fail.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace l8 {

// Files held in memory, with a log of the opens. Written text becomes
// visible at once, also before the file is closed.
class MemoryFileSystem : public FileSystem {
 public:
  bool ReadFile(const std::string& name, std::string* contents) override;
  std::unique_ptr<WritableFile> OpenForWrite(const std::string& name) override;

  void Add(const std::string& name, std::string contents) { files_[name] = std::move(contents); }
  bool Exists(const std::string& name) const { return files_.count(name) != 0; }
  // The contents of a file; empty when it does not exist.
  const std::string& Contents(const std::string& name) const;
  // Makes every later open of `name` (reading or writing) fail.
  void FailOpen(const std::string& name) { failing_.insert(name); }

  // Every open in order, as "read NAME" or "write NAME".
  const std::vector<std::string>& opens() const { return opens_; }

 private:
  std::map<std::string, std::string> files_;
  std::set<std::string> failing_;
  std::vector<std::string> opens_;
};

}  // namespace l8
