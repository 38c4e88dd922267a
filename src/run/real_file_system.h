// RealFileSystem: files of the working folder of the process.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/file_system.h"

namespace l8 {

// Files of the run's working folder, by the name given: `folder` (PARFILE's
// folder of a batch run) when it is not empty, else the working folder of
// the process. A name that starts with "/" is taken as it is.
class RealFileSystem : public FileSystem {
 public:
  explicit RealFileSystem(std::string folder = "") : folder_(std::move(folder)) {}

  bool ReadFile(const std::string& name, std::string* contents,
                std::string* reason = nullptr) override;
  std::unique_ptr<WritableFile> OpenForWrite(const std::string& name,
                                             std::string* reason = nullptr) override;
  bool CanWrite(const std::string& name, std::string* reason) override;
  bool Exists(const std::string& name) const override;

 private:
  // The path of `name` in the folder.
  std::string PathOf(const std::string& name) const;

  std::string folder_;
};

}  // namespace l8
