// FileSystem: the one seam through which a run opens files. Abstract so that
// a test can hold every file of a run in memory and make a chosen open fail;
// the real implementation (run/real_file_system.h) and the in-memory one
// (run/memory_file_system.h) sit side by side in the run layer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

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

}  // namespace l8
