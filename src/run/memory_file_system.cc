// The in-memory file system.
#include "run/memory_file_system.h"

namespace l8 {
namespace {

// Files are strings in a map, and an open writer appends straight into its mapped string, so reads
// see the text before Close. Opens are logged before they can fail.
class MemoryFile : public WritableFile {
 public:
  explicit MemoryFile(std::string* target) : target_(target) {}
  void Append(std::string_view text) override { target_->append(text); }
  bool Close() override { return true; }

 private:
  std::string* target_;  // owned by the MemoryFileSystem, which outlives it
};

}  // namespace

bool MemoryFileSystem::ReadFile(const std::string& name, std::string* contents) {
  opens_.push_back("read " + name);
  auto it = files_.find(name);
  // On failure *contents stays as it was.
  if (it == files_.end() || failing_.count(name)) return false;
  *contents = it->second;
  return true;
}

std::unique_ptr<WritableFile> MemoryFileSystem::OpenForWrite(const std::string& name) {
  opens_.push_back("write " + name);
  if (failing_.count(name)) return nullptr;
  // Map entries keep their address when others are added, so this writer's pointer survives later
  // opens.
  std::string& target = files_[name];
  target.clear();
  return std::make_unique<MemoryFile>(&target);
}

const std::string& MemoryFileSystem::Contents(const std::string& name) const {
  // Static, so the reference returned for a missing name stays valid.
  static const std::string kEmpty;
  auto it = files_.find(name);
  return it == files_.end() ? kEmpty : it->second;
}

}  // namespace l8
