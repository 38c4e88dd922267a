// The real file system: stdio files in the working folder.
#include "run/real_file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace l8 {
namespace {

class StdioFile : public WritableFile {
 public:
  explicit StdioFile(std::FILE* file) : file_(file) {}
  ~StdioFile() override { Close(); }
  void Append(std::string_view text) override {
    if (file_ && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
      failed_ = true;
    }
  }
  bool Close() override {
    if (file_) {
      if (std::fclose(file_) != 0) failed_ = true;
      file_ = nullptr;
    }
    return !failed_;
  }

 private:
  std::FILE* file_;
  bool failed_ = false;
};

}  // namespace

std::string RealFileSystem::PathOf(const std::string& name) const {
  if (folder_.empty() || (!name.empty() && name[0] == '/')) return name;
  return folder_.back() == '/' ? folder_ + name : folder_ + "/" + name;
}

bool RealFileSystem::ReadFile(const std::string& name, std::string* contents) {
  std::FILE* file = std::fopen(PathOf(name).c_str(), "rb");
  if (!file) return false;
  contents->clear();
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) contents->append(buf, n);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

std::unique_ptr<WritableFile> RealFileSystem::OpenForWrite(const std::string& file_name) {
  const std::string name = PathOf(file_name);
  // A report from an earlier run is removed before the new one is created,
  // rather than cut to nothing in place: the file system flushes a file that
  // was cut to nothing and written again when it is closed, which made
  // replacing the nine reports cost more than the whole rest of a run. Only a
  // plain file with one name that the user may write is removed this way, so
  // a read-only report still refuses to be replaced, and a linked one is still
  // written through its link.
  struct stat info;
  if (::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 &&
      ::access(name.c_str(), W_OK) == 0) {
    ::unlink(name.c_str());
  }
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (!file) return nullptr;
  return std::make_unique<StdioFile>(file);
}

}  // namespace l8
