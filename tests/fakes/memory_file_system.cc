// The in-memory file system.
#include "fakes/memory_file_system.h"

#include <utility>

namespace l8 {
namespace {

// Keeps files as strings in memory and logs each open, write check and lock attempt, so a test can
// see what a run touched. OpenForWrite hands out a MemoryFile that appends straight to the stored
// string, so text is visible before Close. Sets of names choose the failures: refused altogether,
// refused for writing, or failing only when closed. A lock is a name in a set, taken out again
// when its MemoryLock is destroyed.
class MemoryFile : public WritableFile {
 public:
  MemoryFile(std::string* target, bool fails) : target_(target), fails_(fails) {}
  void Append(std::string_view text) override { target_->append(text); }
  bool Close() override { return !fails_; }
  std::string error() const override { return fails_ ? "No space left on device" : ""; }

 private:
  std::string* target_;  // owned by the MemoryFileSystem, which outlives it
  bool fails_;
};

// A lock of the memory file system: released when it is destroyed.
class MemoryLock : public FileLock {
 public:
  MemoryLock(std::set<std::string>* held, std::string name)
      : held_(held), name_(std::move(name)) {}
  ~MemoryLock() override { held_->erase(name_); }

 private:
  std::set<std::string>* held_;  // owned by the MemoryFileSystem, which outlives it
  std::string name_;
};

// Returns false in each case, so callers can report and leave in one statement; `reason` may be
// null.
bool Fail(std::string* reason, const std::string& text) {
  if (reason) *reason = text;
  return false;
}

}  // namespace

bool MemoryFileSystem::ReadFile(const std::string& name, std::string* contents,
                                std::string* reason, const InputLimit& limit) {
  // Logged before the checks, so refused attempts appear too.
  opens_.push_back("read " + name);
  auto it = files_.find(name);
  if (failing_.count(name)) return Fail(reason, "Permission denied");
  if (it == files_.end()) return Fail(reason, "No such file or directory");
  // A file of exactly the limit still passes.
  if (it->second.size() > limit.bytes) return Fail(reason, TooLargeReason(limit.bytes));
  if (!StopStatus(limit.stop).ok()) return Fail(reason, "");
  *contents = it->second;
  return true;
}

bool MemoryFileSystem::CanWrite(const std::string& name, std::string* reason) {
  // A missing file passes, and none is created.
  opens_.push_back("check " + name);
  if (failing_.count(name) || read_only_.count(name)) return Fail(reason, "Permission denied");
  return true;
}

std::unique_ptr<WritableFile> MemoryFileSystem::OpenForWrite(const std::string& name,
                                                             std::string* reason) {
  opens_.push_back("write " + name);
  if (failing_.count(name) || read_only_.count(name)) {
    Fail(reason, "Permission denied");
    return nullptr;
  }
  std::string& target = files_[name];
  // Old contents go at opening, before anything is appended.
  target.clear();
  return std::make_unique<MemoryFile>(&target, failing_writes_.count(name) != 0);
}

std::string MemoryFileSystem::Identity(const std::string& name) {
  auto it = links_.find(name);
  return it == links_.end() ? name : it->second;
}

bool MemoryFileSystem::TryLock(const std::string& name, std::unique_ptr<FileLock>* lock) {
  // Drops any lock the caller still holds here first, so taking the same name again through one
  // pointer succeeds.
  lock->reset();
  if (held_.count(name)) {
    locks_.push_back("busy " + name);
    return false;
  }
  locks_.push_back("lock " + name);
  // Creates an empty file if there is none, but leaves existing contents alone.
  files_.emplace(name, std::string());
  held_.insert(name);
  *lock = std::make_unique<MemoryLock>(&held_, name);
  return true;
}

const std::string& MemoryFileSystem::Contents(const std::string& name) const {
  // Static because a reference is returned; a missing file thus looks like an empty one.
  static const std::string kEmpty;
  auto it = files_.find(name);
  return it == files_.end() ? kEmpty : it->second;
}

}  // namespace l8
