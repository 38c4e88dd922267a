// RealFileSystem: files of the working folder of the process.
#pragma once

#include <memory>
#include <string>

#include "base/file_system.h"

namespace l8 {

// Files of the working folder of the process, by the name given.
class RealFileSystem : public FileSystem {
 public:
  bool ReadFile(const std::string& name, std::string* contents,
                std::string* reason = nullptr) override;
  std::unique_ptr<WritableFile> OpenForWrite(const std::string& name,
                                             std::string* reason = nullptr) override;
  bool CanWrite(const std::string& name, std::string* reason) override;
};

}  // namespace l8
