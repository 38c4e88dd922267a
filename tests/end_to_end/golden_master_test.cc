// The golden master of the classic program: for every bundled example, every
// S/N type it accepts, and a run with and without the plot, the nine
// reports, the transcript and the saved picture are kept under
// tests/data/golden/ and the real program must write them byte for byte,
// from a batch run and from the piped interactive run alike. The date and
// time come from SOURCE_DATE_EPOCH.
//
// To write the master anew (only after a change that is meant to change the
// classic outputs): L8_GOLDEN_WRITE=1 build/l8tests --gtest_filter='Golden*'
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/master_files.h"
#include "support/run_harness.h"
#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

bool Writing() { return std::getenv("L8_GOLDEN_WRITE") != nullptr; }

// The files one run leaves: the reports, the picture, the transcript.
struct RunFiles {
  int status = -1;
  std::vector<std::pair<std::string, std::string>> files;  // golden name, bytes
};

class GoldenMasterTest : public ::testing::Test {
 protected:
  // A fresh folder with the example's two files.
  void Fresh(const std::string& base) {
    scratch_.Clear();
    PutFileBytes(folder_ / (base + ".PAR"), ExampleFile(base + ".PAR"));
    PutFileBytes(folder_ / (base + ".DAT"), ExampleFile(base + ".DAT"));
  }

  // Runs the program in the folder with `arguments` and `input` piped in.
  RunFiles Run(const std::string& base, const std::string& arguments, const std::string& input,
               bool graphics) {
    PutFileBytes(folder_ / "in.txt", input);
    const std::string command = "cd '" + folder_.string() + "' && " + kMasterEpoch + " '" +
                                L8_BINARY + "' " + arguments +
                                " < in.txt > transcript.txt 2> err.txt";
    const int status = std::system(command.c_str());
    RunFiles run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (int n = 1; n <= 9; ++n) {
      const std::string name = base + std::to_string(n) + ".OUT";
      run.files.emplace_back(name, FileBytes(folder_ / name));
    }
    if (graphics) run.files.emplace_back(base + "PLOT.SVG", FileBytes(folder_ / (base + "PLOT.SVG")));
    run.files.emplace_back("transcript.txt", FileBytes(folder_ / "transcript.txt"));
    return run;
  }

  // The piped answers that take the interactive run along the batch run's
  // path: the optimum line is the one the batch run answered with.
  std::string PipedAnswers(const std::string& base, int sn, bool graphics) {
    const nlohmann::json doc = nlohmann::json::parse(FileBytes(folder_ / "r.json"));
    std::string optimum;
    for (const auto& level : doc["optimum"]["levels"]) {
      optimum += (optimum.empty() ? "" : ",") + std::to_string(level.get<int>());
    }
    const std::size_t count = doc["factors"].size();
    return std::string(graphics ? "1" : "") + "\n" + base + ".PAR\n\n" + std::to_string(sn) +
           "\n" + LevelLine(count, 1) + "\n" + optimum + "\n" + LevelLine(count, 2) + "\n" +
           LevelLine(count, 0) + "\n";
  }

  void Compare(const fs::path& master, const RunFiles& run, const std::string& what) {
    for (const auto& [name, bytes] : run.files) {
      if (Writing()) {
        PutFileBytes(master / name, bytes);
        continue;
      }
      ASSERT_TRUE(fs::exists(master / name)) << what << ": no master for " << name;
      ExpectSameBytes(FileBytes(master / name), bytes, what + ": " + name);
    }
  }

  ScratchFolder scratch_{"l8golden"};
  const fs::path folder_ = scratch_.path();
};

TEST(GoldenMasterCases, EveryExampleHasItsCasesStored) {
  // The case list is the folder's own: an example that lost a type, or a
  // master folder without its files, shows here rather than passing silently.
  const fs::path root = fs::path(L8_TEST_DATA_DIR) / "golden";
  if (Writing()) GTEST_SKIP() << "writing the master";
  for (const char* base : kMasterExamples) {
    int cases = 0;
    for (int sn = 1; sn <= 5; ++sn) {
      for (int g = 0; g <= 1; ++g) {
        const fs::path master =
            root / (std::string(base) + "_sn" + std::to_string(sn) + "_g" + std::to_string(g));
        if (fs::exists(master / "transcript.txt")) ++cases;
      }
    }
    EXPECT_GE(cases, 2) << base;
  }
}

TEST_F(GoldenMasterTest, BatchAndPipedRunsWriteTheStoredBytes) {
  const fs::path root = fs::path(L8_TEST_DATA_DIR) / "golden";
  for (const char* base : kMasterExamples) {
    for (int sn = 1; sn <= 5; ++sn) {
      for (bool graphics : {false, true}) {
        const std::string name = std::string(base) + "_sn" + std::to_string(sn) + "_g" +
                                 (graphics ? "1" : "0");
        const fs::path master = root / name;
        Fresh(base);
        // Count the factors from a plain run first: the level lines need it.
        RunFiles probe = Run(base, std::string(base) + ".PAR --sn " + std::to_string(sn) +
                                       " --json r.json", "", false);
        if (probe.status != 0) {
          // A type the example does not accept has no master.
          EXPECT_FALSE(fs::exists(master)) << name << " ended with " << probe.status;
          continue;
        }
        const nlohmann::json doc = nlohmann::json::parse(FileBytes(folder_ / "r.json"));
        const std::size_t count = doc["factors"].size();
        Fresh(base);
        const std::string arguments = std::string(base) + ".PAR --sn " + std::to_string(sn) +
                                      (graphics ? " -g" : "") + " --nominal " +
                                      LevelLine(count, 1) + " --try " + LevelLine(count, 2) +
                                      " --json r.json";
        RunFiles batch = Run(base, arguments, "", graphics);
        ASSERT_EQ(batch.status, 0) << name << ": " << FileBytes(folder_ / "err.txt");
        if (Writing()) fs::create_directories(master);
        Compare(master, batch, name + " (batch)");
        const std::string answers = PipedAnswers(base, sn, graphics);
        Fresh(base);
        RunFiles piped = Run(base, "", answers, graphics);
        ASSERT_EQ(piped.status, 0) << name << ": " << FileBytes(folder_ / "err.txt");
        if (!Writing()) Compare(master, piped, name + " (piped)");
      }
    }
  }
}

}  // namespace
}  // namespace l8
