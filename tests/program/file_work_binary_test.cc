// The yardstick of the process benchmark stays honest: l8filework writes
// the very bytes, under the very names, that the real program writes for
// the benchmark's scripted run of the bundled example, and nothing else.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "support/master_files.h"
#include "support/run_harness.h"
#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

class FileWorkTest : public ::testing::Test {
 protected:
  // A folder with the example's two inputs alone.
  fs::path Inputs(const std::string& name) {
    const fs::path folder = root_ / name;
    fs::create_directories(folder);
    PutFileBytes(folder / "SPLD7.PAR", ExampleFile("SPLD7.PAR"));
    PutFileBytes(folder / "SPLD7.DAT", ExampleFile("SPLD7.DAT"));
    return folder;
  }

  // Runs `program` in `folder` with the benchmark's answers piped in, the
  // date fixed as the benchmark fixes it; returns the exit status.
  static int RunIn(const fs::path& folder, const std::string& program) {
    const std::string command = "cd '" + folder.string() + "' && " + kMasterEpoch + " '" +
                                program + "' < '" + L8_BENCH_DIR +
                                "/spld7_answers.txt' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  ScratchFolder scratch_{"l8filework"};
  const fs::path root_ = scratch_.path();
};

TEST_F(FileWorkTest, WritesTheNineReportsOfTheRealRunByteForByte) {
  const fs::path real = Inputs("real");
  const fs::path yardstick = Inputs("yardstick");
  ASSERT_EQ(RunIn(real, L8_BINARY), 0);
  ASSERT_EQ(RunIn(yardstick, L8_FILE_WORK), 0);
  std::set<std::string> expected = {"SPLD7.PAR", "SPLD7.DAT"};
  for (int n = 1; n <= 9; ++n) {
    const std::string name = "SPLD7" + std::to_string(n) + ".OUT";
    expected.insert(name);
    const std::string bytes = FileBytes(real / name);
    ASSERT_FALSE(bytes.empty()) << name;
    ExpectSameBytes(bytes, FileBytes(yardstick / name), name);
  }
  // The yardstick writes the reports and nothing else.
  EXPECT_EQ(Names(yardstick), expected);
}

TEST_F(FileWorkTest, FailsWithoutItsInputs) {
  // It reads both inputs, as the run must: a missing one ends it with a
  // failure and no report.
  const fs::path folder = Inputs("missing");
  fs::remove(folder / "SPLD7.DAT");
  EXPECT_NE(RunIn(folder, L8_FILE_WORK), 0);
  EXPECT_FALSE(fs::exists(folder / "SPLD71.OUT"));
}

}  // namespace
}  // namespace l8
