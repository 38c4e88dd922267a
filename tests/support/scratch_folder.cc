// The folder is made by mkdtemp, so two tests running at once never share
// one.
#include "support/scratch_folder.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace l8 {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& stem) {
  std::string pattern = "/tmp/" + stem + ".XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw fs::filesystem_error("cannot make a scratch folder", fs::path(pattern),
                               std::error_code(errno, std::generic_category()));
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
  if (!error) return;
  // A folder without write permission keeps its entries: open every folder
  // up for its owner and try once more.
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  std::error_code walking;
  for (auto it = fs::recursive_directory_iterator(path_, walking);
       !walking && it != fs::recursive_directory_iterator(); it.increment(walking)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(path_, ignored);
}

void ScratchFolder::Clear() const {
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
    entries.push_back(entry.path());
  }
  for (const fs::path& entry : entries) fs::remove_all(entry);
}

}  // namespace l8
