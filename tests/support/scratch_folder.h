// The scratch folder of a test: a fresh, empty folder under /tmp, made when
// the value is built and removed, with all it holds, when the value goes.
// A fixture keeps one as a member; a test without a fixture keeps one as a
// local.
#pragma once

#include <filesystem>
#include <string>

namespace l8 {

class ScratchFolder {
 public:
  // Makes /tmp/STEM.XXXXXX with a unique suffix. Throws
  // std::filesystem::filesystem_error when it cannot, which GoogleTest
  // reports as the failure of the test that asked for it.
  explicit ScratchFolder(const std::string& stem = "l8scratch");
  // Removes the folder and everything in it, folders a test left without
  // write permission included; what cannot be removed is left.
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` in the folder.
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Removes everything in the folder and keeps the folder.
  void Clear() const;

 private:
  std::filesystem::path path_;
};

}  // namespace l8
