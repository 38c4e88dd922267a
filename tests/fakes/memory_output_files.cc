// The in-memory output files: every write kept by path.
#include "fakes/memory_output_files.h"

#include <algorithm>

namespace l8 {

// Keeps output files in a map from path to text and fails the paths a test has chosen. Write and
// Commit both ask Check first, which turns a refused path into a failure; paths made to fail on
// writing are caught after it. Commit produces every text into memory before storing the first one
// through Write, so a set that fails while being produced leaves the stored files and the write
// log as they were.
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
  // Logged before the path is checked, so a refused or failing write still shows in writes().
  writes_.push_back(path);
  OutputTarget target;
  L8_RETURN_IF_ERROR(Check(path, &target));
  if (std::find(failing_.begin(), failing_.end(), path) != failing_.end()) {
    return OutputFailed(path, "the test makes it fail");
  }
  files_[path] = std::string(contents);
  return Status::Ok();
}

Status MemoryOutputFiles::Commit(const OutputSet& set) {
  L8_RETURN_IF_ERROR(CheckStop());
  std::vector<std::string> texts;
  for (const OutputSet::Output& output : set.outputs()) {
    OutputTarget target;
    L8_RETURN_IF_ERROR(Check(output.path, &target));
    StringSink sink;
    output.produce(sink);
    if (std::find(failing_.begin(), failing_.end(), output.path) != failing_.end()) {
      return OutputFailed(output.path, "the test makes it fail");
    }
    L8_RETURN_IF_ERROR(CheckStop());
    texts.push_back(sink.Take());
  }
  // Put into place at once: no stop can arrive while they are.
  StopSignal* const stop = stop_;
  // Write looks at the stop first; with the signal still set, a late stop could leave only part of
  // the set stored.
  stop_ = nullptr;
  Status written = Status::Ok();
  // A failure ends the loop instead of returning, so stop_ is put back on that path too.
  for (std::size_t i = 0; i < texts.size() && written.ok(); ++i) {
    written = Write(set.outputs()[i].path, texts[i]);
  }
  stop_ = stop;
  return written;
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
