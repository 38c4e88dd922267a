// FileSystem: the one seam through which a run opens files. Abstract so that
// a test can hold every file of a run in memory and make a chosen open fail;
// the real implementation and the in-memory one sit side by side.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace l8 {

// A file open for writing. Close (or destruction) makes what was appended
// durable; the file keeps everything appended before a run ends early.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual void Append(std::string_view text) = 0;
  // Returns false when the file could not be written completely.
  virtual bool Close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads a whole file by the name given. Returns false when it cannot be
  // opened for reading.
  virtual bool ReadFile(const std::string& name, std::string* contents) = 0;
  // Opens a file for writing, replacing an existing one. Returns nullptr
  // when it cannot be created.
  virtual std::unique_ptr<WritableFile> OpenForWrite(const std::string& name) = 0;
};

// Files of the working folder of the process, by the name given.
class RealFileSystem : public FileSystem {
 public:
  bool ReadFile(const std::string& name, std::string* contents) override;
  std::unique_ptr<WritableFile> OpenForWrite(const std::string& name) override;
};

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
  void Remove(const std::string& name) { files_.erase(name); }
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
