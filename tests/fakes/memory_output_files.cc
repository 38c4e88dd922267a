// The in-memory output files: every write kept by path.
#include "fakes/memory_output_files.h"

#include <algorithm>

namespace l8 {

Status MemoryOutputFiles::Check(const std::string& path, OutputTarget* target) {
  *target = OutputTarget{};
  target->path = path;
  target->exists = Exists(path);
  auto refused = refused_.find(path);
  if (refused != refused_.end()) return OutputFailed(path, refused->second);
  return Status::Ok();
}

Status MemoryOutputFiles::Write(const std::string& path, std::string_view contents) {
  L8_RETURN_IF_ERROR(CheckStop());
  writes_.push_back(path);
  OutputTarget target;
  L8_RETURN_IF_ERROR(Check(path, &target));
  if (std::find(failing_.begin(), failing_.end(), path) != failing_.end()) {
    return OutputFailed(path, "the test makes it fail");
  }
  files_[path] = std::string(contents);
  return Status::Ok();
}

const std::string& MemoryOutputFiles::Contents(const std::string& path) const {
  static const std::string kEmpty;
  auto it = files_.find(path);
  return it == files_.end() ? kEmpty : it->second;
}

Status MemoryOutputFiles::MakeFolder(const std::string& path) {
  if (const auto refused = refused_.find(path); refused != refused_.end()) {
    return Status::Output("l8static: cannot make the folder " + path + ": " + refused->second);
  }
  folders_.push_back(path);
  return Status::Ok();
}

}  // namespace l8
