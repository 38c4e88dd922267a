// The stored outputs of the results: for every bundled example and every S/N
// type it accepts, the JSON document, the report page and the presentation
// plot of a batch run with settings passes (or of the aborted run), and of
// the first run of each example without settings, are
// kept under tests/data/outputs/ and the real program must write them byte
// for byte. The date and time come from SOURCE_DATE_EPOCH.
//
// To write them anew (only after a change that is meant to change these
// outputs): L8_OUTPUTS_WRITE=1 build/l8tests --gtest_filter='ResultsOutputs*'
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/master_files.h"
#include "support/run_harness.h"
#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

const char* const kOutputs[] = {"r.json", "page.html", "effects.svg"};

bool WritingOutputs() { return std::getenv("L8_OUTPUTS_WRITE") != nullptr; }

class ResultsOutputsTest : public ::testing::Test {
 protected:
  // Runs the program in a fresh folder holding the example; returns its status.
  int Run(const std::string& base, const std::string& arguments) {
    scratch_.Clear();
    PutFileBytes(folder_ / (base + ".PAR"), ExampleFile(base + ".PAR"));
    PutFileBytes(folder_ / (base + ".DAT"), ExampleFile(base + ".DAT"));
    const std::string command = "cd '" + folder_.string() + "' && " + kMasterEpoch + " '" +
                                L8_BINARY + "' " + base + ".PAR " + arguments +
                                " --json r.json --html page.html --effects-svg effects.svg"
                                " < /dev/null > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Compares (or stores) the three outputs of the last run.
  void Compare(const fs::path& master, const std::string& what) {
    if (WritingOutputs()) fs::create_directories(master);
    for (const char* name : kOutputs) {
      ASSERT_TRUE(fs::exists(folder_ / name)) << what << ": the run wrote no " << name;
      const std::string bytes = FileBytes(folder_ / name);
      if (WritingOutputs()) {
        PutFileBytes(master / name, bytes);
        continue;
      }
      ASSERT_TRUE(fs::exists(master / name)) << what << ": no stored " << name;
      ExpectSameBytes(FileBytes(master / name), bytes, what + ": " + name);
    }
  }

  ScratchFolder scratch_{"l8outputs"};
  const fs::path folder_ = scratch_.path();
};

// The number of control factors of the document a run wrote.
int FactorCount(const fs::path& json) {
  return static_cast<int>(nlohmann::json::parse(FileBytes(json))["factors"].size());
}

// A trial set with every level in turn: 0, 1, 2, 0, ...
std::string Mixed(int count) {
  std::string line;
  for (int k = 0; k < count; ++k) line += (k ? "," : "") + std::to_string(k % 3);
  return line;
}

TEST_F(ResultsOutputsTest, EveryExampleAndTypeWritesTheStoredBytes) {
  const fs::path root = fs::path(L8_TEST_DATA_DIR) / "outputs";
  int cases = 0;
  for (const char* base : kMasterExamples) {
    bool plain_done = false;
    for (int sn = 1; sn <= 5; ++sn) {
      const std::string name = std::string(base) + "_sn" + std::to_string(sn);
      const std::string type = "--sn " + std::to_string(sn);
      // A run the verdict aborts (status 1) still writes the three files.
      const int status = Run(base, type);
      if (status != 0 && !(status == 1 && fs::exists(folder_ / "r.json"))) {
        EXPECT_FALSE(fs::exists(root / name)) << name << " is not accepted";
        continue;
      }
      if (status == 1) {
        Compare(root / name, name + " (aborted)");
        ++cases;
        continue;
      }
      if (!plain_done) {
        Compare(root / (std::string(base) + "_plain"), name + " without settings");
        plain_done = true;
      }
      const int count = FactorCount(folder_ / "r.json");
      ASSERT_GE(count, 1) << name;
      ASSERT_EQ(Run(base, type + " --nominal " + LevelLine(count, 1) + " --try " +
                              LevelLine(count, 2) + " --try " + Mixed(count)),
                0)
          << name << ": " << FileBytes(folder_ / "err.txt");
      Compare(root / name, name);
      ++cases;
    }
  }
  EXPECT_GE(cases, 15);
}

}  // namespace
}  // namespace l8
