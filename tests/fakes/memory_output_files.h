// MemoryOutputFiles: the output files of a run held in memory, with a log of
// the writes in order, and ways to make a chosen path fail.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "platform/output_files.h"
#include "platform/output_target.h"

namespace l8 {

// Files held in memory, with a log of the writes in order.
class MemoryOutputFiles : public OutputFiles {
 public:
  // A path is a new or a replaced file; Check fails only for a refused one.
  Status Check(const std::string& path, OutputTarget* target) override;
  Status Write(const std::string& path, std::string_view contents) override;
  // All or none, as the real files: every output is produced and checked
  // (a refused or failing path fails the set, the stop is looked at after
  // each), and only then is each one written with Write, in order, the stop
  // no longer looked at (they go into place at once, so no stop arrives
  // while they do).
  Status Commit(const OutputSet& set) override;
  // Records the folder; fails for a path that Refuse names.
  Status MakeFolder(const std::string& path) override;
  const std::vector<std::string>& folders() const { return folders_; }

  // Makes Check and Write of `path` fail with "Permission denied".
  void MakeUnwritable(const std::string& path) { Refuse(path, "Permission denied"); }

  // Makes every write of `path` fail.
  void FailWrite(const std::string& path) { failing_.push_back(path); }
  // Makes Check and Write of `path` fail with `reason`.
  void Refuse(const std::string& path, const std::string& reason) { refused_[path] = reason; }
  bool Exists(const std::string& path) const { return files_.count(path) != 0; }
  // Makes Identity(path) answer `identity`, as the real files do for a
  // second name of a file or a descriptor open on one ("-" open on the
  // sheet: SetIdentity("-", "s.csv")).
  void SetIdentity(const std::string& path, const std::string& identity) {
    identities_[path] = identity;
  }
  std::string Identity(const std::string& path) override {
    const auto set = identities_.find(path);
    return set == identities_.end() ? OutputFiles::Identity(path) : set->second;
  }
  // The contents of a file; empty when it was not written.
  const std::string& Contents(const std::string& path) const;
  // Every write in order, by path (a write refused for a stop is not one,
  // nor is any write of a set that failed or was stopped).
  const std::vector<std::string>& writes() const { return writes_; }

 private:
  std::map<std::string, std::string> files_;
  std::vector<std::string> failing_;
  std::map<std::string, std::string> refused_;
  std::map<std::string, std::string> identities_;
  std::vector<std::string> writes_;
  std::vector<std::string> folders_;
};

}  // namespace l8
