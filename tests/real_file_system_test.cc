// The real file system: a report from an earlier run is replaced whole, and a
// report reached through a link is still written through the link.
#include "run/real_file_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace l8 {
namespace {

namespace fs = std::filesystem;

// Exercises the class on a real disk. Each fixture test gets a fresh folder under /tmp, removed
// with its contents afterwards. Put and Get use plain binary streams, so the starting and
// resulting bytes are checked independently of the code under test, while Write goes through
// OpenForWrite, Append and Close. The last test stands outside the fixture, since it passes its
// own folder to the constructor.
class RealFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array, not a pointer
    // to a literal.
    char pattern[] = "/tmp/l8fs.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // False means either that the file could not be opened or that Close reported a failure.
  static bool Write(const std::string& path, const std::string& text) {
    RealFileSystem files;
    std::unique_ptr<WritableFile> file = files.OpenForWrite(path);
    if (!file) return false;
    file->Append(text);
    return file->Close();
  }

  fs::path dir_;
};

TEST_F(RealFileSystemTest, EarlierReportIsReplacedWhole) {
  // The old text is far longer than the new: without truncation, 4995 of the 5000 x's would remain
  // after the five new bytes.
  Put(Path("OLD1.OUT"), std::string(5000, 'x'));
  ASSERT_TRUE(Write(Path("OLD1.OUT"), "new\r\n"));
  EXPECT_EQ(Get(Path("OLD1.OUT")), "new\r\n");
  ASSERT_TRUE(Write(Path("NEW1.OUT"), "first\r\n"));
  EXPECT_EQ(Get(Path("NEW1.OUT")), "first\r\n");

  RealFileSystem files;
  // Starts non-empty, so a read that appended would give "keptnew" and fail the comparison.
  std::string contents = "kept";
  EXPECT_TRUE(files.ReadFile(Path("OLD1.OUT"), &contents));
  EXPECT_EQ(contents, "new\r\n");
  EXPECT_FALSE(files.ReadFile(Path("NONE.OUT"), &contents));
}

TEST_F(RealFileSystemTest, LinkedReportIsWrittenThroughItsLink) {
  Put(Path("TARGET"), "old old old");
  fs::create_symlink(Path("TARGET"), Path("SYM1.OUT"));
  ASSERT_TRUE(Write(Path("SYM1.OUT"), "via symlink"));
  EXPECT_TRUE(fs::is_symlink(Path("SYM1.OUT")));
  EXPECT_EQ(Get(Path("TARGET")), "via symlink");

  Put(Path("HARD1.OUT"), "old old old");
  fs::create_hard_link(Path("HARD1.OUT"), Path("OTHER"));
  ASSERT_TRUE(Write(Path("HARD1.OUT"), "via hard link"));
  // Both names share one inode. Renaming a new file over HARD1.OUT would leave the old text here.
  EXPECT_EQ(Get(Path("OTHER")), "via hard link");
}

TEST_F(RealFileSystemTest, ReportInAMissingFolderCannotBeCreated) {
  RealFileSystem files;
  EXPECT_EQ(files.OpenForWrite(Path("NOFOLDER/X1.OUT")), nullptr);
}

}  // namespace
}  // namespace l8

namespace l8 {
namespace {

TEST(RealFileSystemFolderTest, NamesAreTakenInTheRunsFolder) {
  char pattern[] = "/tmp/l8folder.XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  std::ofstream(dir + "/IN.PAR") << "design";
  RealFileSystem files(dir);
  std::string contents;
  EXPECT_TRUE(files.ReadFile("IN.PAR", &contents));
  EXPECT_EQ(contents, "design");
  std::unique_ptr<WritableFile> out = files.OpenForWrite("OUT1.OUT");
  ASSERT_NE(out, nullptr);
  out->Append("report");
  EXPECT_TRUE(out->Close());
  EXPECT_TRUE(fs::exists(dir + "/OUT1.OUT"));
  // A name from the root stays as it is.
  EXPECT_TRUE(RealFileSystem("/nonexistent").ReadFile(dir + "/IN.PAR", &contents));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace l8
