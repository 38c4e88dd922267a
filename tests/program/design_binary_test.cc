// The real program's design command: the sheet on standard output or in a
// file replaced whole, the assignment line on standard error, a sheet that
// holds measurements kept, and Ctrl-C during a long column search.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/program_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

class DesignBinaryTest : public ProgramFolderTest {
 protected:
  // Runs `l8static design ARGUMENTS` in the folder.
  int Design(const std::string& arguments) { return Program("design " + arguments); }
  ino_t Inode(const std::string& name) const {
    struct stat info;
    return ::stat((folder_ / name).c_str(), &info) == 0 ? info.st_ino : 0;
  }
};

TEST_F(DesignBinaryTest, TheSheetGoesToStandardOutputOrReplacesTheFileWhole) {
  const std::string kSheet =
      "run,order,Temp,Time,y1\n1,1,150,short,\n2,2,150,long,\n3,3,175,short,\n4,4,175,long,\n";
  ASSERT_EQ(Design("L4 --factor Temp=150,175 --factor 'Time=short,long'"), 0) << err_;
  EXPECT_EQ(out_, kSheet);
  EXPECT_EQ(err_, "L4: A=1 B=2\n  runs: 4 distinct settings of 4\n");

  // An empty sheet is replaced by a new file (another inode), not rewritten
  // in place.
  std::ofstream(folder_ / "plan.csv") << "run,order,Temp,Time,y1\n1,1,150,short,\n";
  const ino_t before = Inode("plan.csv");
  ASSERT_EQ(Design("L4 --factor Temp=150,175 --factor 'Time=short,long' -o plan.csv"), 0) << err_;
  EXPECT_EQ(out_, "");
  EXPECT_EQ(Text("plan.csv"), kSheet);
  EXPECT_NE(Inode("plan.csv"), before);
}

TEST_F(DesignBinaryTest, ASheetWithMeasurementsIsKeptUnlessForced) {
  const std::string kFilled = "run,order,A,y1\n1,1,a1,12.5\n2,2,a1,\n3,3,a2,\n4,4,a2,\n";
  std::ofstream(folder_ / "plan.csv") << kFilled;
  EXPECT_EQ(Design("L4 --factor A=x1,x2 -o plan.csv"), 2);
  EXPECT_EQ(err_, "l8static: -o plan.csv: the sheet there holds measured values (row 2, y1); "
                  "--force replaces it\n");
  EXPECT_EQ(Text("plan.csv"), kFilled);
  EXPECT_EQ(Design("L4 --factor A=x1,x2 -o plan.csv --force"), 0) << err_;
  EXPECT_EQ(Text("plan.csv"), "run,order,A,y1\n1,1,x1,\n2,2,x1,\n3,3,x2,\n4,4,x2,\n");
  // A link is followed to the sheet it names; a link to no file loses
  // nothing.
  fs::create_symlink("plan.csv", folder_ / "link.csv");
  std::ofstream(folder_ / "plan.csv") << kFilled;
  EXPECT_EQ(Design("L4 --factor A=x1,x2 -o link.csv"), 2);
  EXPECT_EQ(Text("plan.csv"), kFilled);
  fs::create_symlink("new.csv", folder_ / "dangling.csv");
  EXPECT_EQ(Design("L4 --factor A=x1,x2 -o dangling.csv"), 0) << err_;
  EXPECT_EQ(Text("new.csv"), "run,order,A,y1\n1,1,x1,\n2,2,x1,\n3,3,x2,\n4,4,x2,\n");
  // A folder is no sheet to write.
  fs::create_directories(folder_ / "dir");
  EXPECT_EQ(Design("L4 --factor A=x1,x2 -o dir"), 2);
  EXPECT_EQ(err_, "l8static: cannot write dir: it is a folder\n");
}

TEST_F(DesignBinaryTest, OnlyAnEmptyRunSheetIsReplacedWithoutForce) {
  const std::string kPage = "<!DOCTYPE html>\n<html><body>the analysis</body></html>\n";
  const std::string kSheet = "run,order,A,y1\n1,1,1,\n2,2,1,\n3,3,2,\n4,4,2,\n";
  Write("res.html", kPage);
  EXPECT_EQ(Design("L4 --factor A=1,2 -o res.html"), 2);
  EXPECT_EQ(err_, "l8static: -o res.html exists and is not an empty run sheet; give --force to "
                  "replace it\n");
  EXPECT_EQ(Text("res.html"), kPage);
  Write("empty.csv", "run,order,A,y1\n1,1,x,\n");
  EXPECT_EQ(Design("L4 --factor A=1,2 -o empty.csv"), 0) << err_;
  EXPECT_EQ(Text("empty.csv"), kSheet);
  EXPECT_EQ(Design("L4 --factor A=1,2 -o res.html --force"), 0) << err_;
  EXPECT_EQ(Text("res.html"), kSheet);
}

// Seven factors on the L32 with all their interactions: a search of a
// million placements, several seconds, that Ctrl-C ends at once.
TEST_F(DesignBinaryTest, CtrlCEndsALongColumnSearchAndWritesNothing) {
  std::string plan = "design L32 -o plan.csv";
  const std::string letters = "ABCDEFG";
  for (std::size_t k = 0; k < letters.size(); ++k) {
    plan += std::string(" --factor ") + letters[k] + "=1,2";
    for (std::size_t other = k + 1; other < letters.size(); ++other) {
      plan += std::string(" --interaction ") + letters[k] + "*" + letters[other];
    }
  }
  const auto start = std::chrono::steady_clock::now();
  const std::string line = "cd '" + folder_.string() +
                           "' && timeout --preserve-status -s INT 0.5 '" + L8_BINARY + "' " +
                           plan + " < /dev/null > /dev/null 2> err.txt";
  const int status = std::system(line.c_str());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);
  EXPECT_EQ(Text("err.txt"), "l8static: stopped by SIGINT (Ctrl-C)\n");
  EXPECT_FALSE(fs::exists(folder_ / "plan.csv"));
  EXPECT_LT(seconds, 3.0);
}

}  // namespace
}  // namespace l8
