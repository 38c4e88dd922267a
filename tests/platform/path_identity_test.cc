// Path identities: two paths to one file share a key (links followed,
// compared by device and inode), a missing file is known by its folder and
// name, and a device or FIFO has none; an output path is checked for its
// folder without creating anything.
#include "platform/path_identity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

class PathIdentityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "sub");
    std::ofstream(Path("A.PAR")) << "design";
    std::ofstream(Path("B.PAR")) << "design";
    fs::create_hard_link(Path("A.PAR"), Path("HARD"));
    fs::create_symlink("A.PAR", Path("LINK"));
    fs::create_symlink("sub/../NEW.json", Path("DANGLING"));
    ASSERT_EQ(::mkfifo(Path("FIFO").c_str(), 0644), 0);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  ScratchFolder scratch_{"l8id"};
  const fs::path dir_ = scratch_.path();
};

TEST_F(PathIdentityTest, PathsToOneFileShareAKey) {
  struct Case {
    const char* left;
    const char* right;
    bool same;
  } cases[] = {
      {"A.PAR", "HARD", true},
      {"A.PAR", "LINK", true},
      {"A.PAR", "sub/../A.PAR", true},
      {"A.PAR", "B.PAR", false},
      {"NEW.json", "sub/../NEW.json", true},
      {"NEW.json", "DANGLING", true},
      {"NEW.json", "sub/NEW.json", false},
      {"NEW.json", "A.PAR", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathIdentity(Path(c.left)) == PathIdentity(Path(c.right)), c.same)
        << c.left << " and " << c.right;
  }
  EXPECT_EQ(PathIdentity(Path("FIFO")), "") << "a FIFO is written into, not replaced";
  EXPECT_NE(PathIdentity(Path("A.PAR")), "");
}

TEST_F(PathIdentityTest, OutputPathNeedsAFolderItCanCreateFilesIn) {
  struct Case {
    const char* name;
    const char* reason;  // null: can be written
  } cases[] = {
      {"r.json", nullptr},
      {"A.PAR", nullptr},
      {"LINK", nullptr},
      {"DANGLING", nullptr},
      {"FIFO", nullptr},
      {"sub", "Is a directory"},
      {"sub/", "Is a directory"},
      {"nofolder/r.json", "No such file or directory"},
      {"A.PAR/r.json", "Not a directory"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_EQ(CheckOutputPath(Path(c.name), &reason), c.reason == nullptr) << c.name;
    EXPECT_EQ(reason, c.reason ? c.reason : "") << c.name;
  }
  EXPECT_FALSE(fs::exists(Path("r.json"))) << "a check creates nothing";
}

}  // namespace
}  // namespace l8
