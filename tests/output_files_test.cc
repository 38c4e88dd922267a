// The output files: each written whole through a temporary file renamed into
// place, so a failed write leaves the earlier file as it was.
#include "run/output_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace l8 {
namespace {

namespace fs = std::filesystem;

std::string Get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(OutputFilesTest, ReplacesWholeOrNotAtAll) {
  char pattern[] = "/tmp/l8out.XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  const std::string path = (dir / "results.json").string();
  RealOutputFiles outputs;
  ASSERT_TRUE(outputs.Write(path, "first\n").ok());
  ASSERT_TRUE(outputs.Write(path, "second\n").ok());
  EXPECT_EQ(Get(path), "second\n");
  struct stat info;
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
  // A folder that cannot take the temporary file: the earlier file stays.
  ::chmod(dir.c_str(), 0555);
  if (::access(dir.c_str(), W_OK) != 0) {  // root may write anyway
    Status failed = outputs.Write(path, "third\n");
    EXPECT_EQ(failed.exit_status(), 2);
    EXPECT_EQ(failed.lines().front(), "l8static: cannot write " + path + ": Permission denied");
    EXPECT_EQ(Get(path), "second\n");
  }
  ::chmod(dir.c_str(), 0755);
  Status missing = outputs.Write((dir / "no" / "r.json").string(), "x");
  EXPECT_EQ(missing.lines().front(),
            "l8static: cannot write " + (dir / "no" / "r.json").string() +
                ": No such file or directory");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace l8
