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
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/run_harness.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEpoch = "SOURCE_DATE_EPOCH=814457100";
const char* const kExamples[] = {"SPLD7", "PEELST", "RESIST", "FILLWT", "WELDSP"};

std::string Get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Put(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

bool Writing() { return std::getenv("L8_GOLDEN_WRITE") != nullptr; }

// A level line of `count` levels all `level`.
std::string Levels(std::size_t count, int level) {
  std::string line;
  for (std::size_t k = 0; k < count; ++k) line += (k ? "," : "") + std::to_string(level);
  return line;
}

// The files one run leaves: the reports, the picture, the transcript.
struct RunFiles {
  int status = -1;
  std::vector<std::pair<std::string, std::string>> files;  // golden name, bytes
};

class GoldenMasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/l8golden.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A fresh folder with the example's two files.
  void Fresh(const std::string& base) {
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
    Put(folder_ / (base + ".PAR"), ExampleFile(base + ".PAR"));
    Put(folder_ / (base + ".DAT"), ExampleFile(base + ".DAT"));
  }

  // Runs the program in the folder with `arguments` and `input` piped in.
  RunFiles Run(const std::string& base, const std::string& arguments, const std::string& input,
               bool graphics) {
    Put(folder_ / "in.txt", input);
    const std::string command = "cd '" + folder_.string() + "' && " + kEpoch + " '" +
                                L8_BINARY + "' " + arguments +
                                " < in.txt > transcript.txt 2> err.txt";
    const int status = std::system(command.c_str());
    RunFiles run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (int n = 1; n <= 9; ++n) {
      const std::string name = base + std::to_string(n) + ".OUT";
      run.files.emplace_back(name, Get(folder_ / name));
    }
    if (graphics) run.files.emplace_back(base + "PLOT.SVG", Get(folder_ / (base + "PLOT.SVG")));
    run.files.emplace_back("transcript.txt", Get(folder_ / "transcript.txt"));
    return run;
  }

  // The piped answers that take the interactive run along the batch run's
  // path: the optimum line is the one the batch run answered with.
  std::string PipedAnswers(const std::string& base, int sn, bool graphics) {
    const nlohmann::json doc = nlohmann::json::parse(Get(folder_ / "r.json"));
    std::string optimum;
    for (const auto& level : doc["optimum"]["levels"]) {
      optimum += (optimum.empty() ? "" : ",") + std::to_string(level.get<int>());
    }
    const std::size_t count = doc["factors"].size();
    return std::string(graphics ? "1" : "") + "\n" + base + ".PAR\n\n" + std::to_string(sn) +
           "\n" + Levels(count, 1) + "\n" + optimum + "\n" + Levels(count, 2) + "\n" +
           Levels(count, 0) + "\n";
  }

  void Compare(const fs::path& master, const RunFiles& run, const std::string& what) {
    for (const auto& [name, bytes] : run.files) {
      if (Writing()) {
        Put(master / name, bytes);
        continue;
      }
      ASSERT_TRUE(fs::exists(master / name)) << what << ": no master for " << name;
      EXPECT_TRUE(Get(master / name) == bytes) << what << ": " << name << " differs";
    }
  }

  fs::path folder_;
};

TEST(GoldenMasterCases, EveryExampleHasItsCasesStored) {
  // The case list is the folder's own: an example that lost a type, or a
  // master folder without its files, shows here rather than passing silently.
  const fs::path root = fs::path(L8_TEST_DATA_DIR) / "golden";
  if (Writing()) GTEST_SKIP() << "writing the master";
  for (const char* base : kExamples) {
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
  for (const char* base : kExamples) {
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
        const nlohmann::json doc = nlohmann::json::parse(Get(folder_ / "r.json"));
        const std::size_t count = doc["factors"].size();
        Fresh(base);
        const std::string arguments = std::string(base) + ".PAR --sn " + std::to_string(sn) +
                                      (graphics ? " -g" : "") + " --nominal " +
                                      Levels(count, 1) + " --try " + Levels(count, 2) +
                                      " --json r.json";
        RunFiles batch = Run(base, arguments, "", graphics);
        ASSERT_EQ(batch.status, 0) << name << ": " << Get(folder_ / "err.txt");
        if (Writing()) fs::create_directories(master);
        Compare(master, batch, name + " (batch)");
        const std::string answers = PipedAnswers(base, sn, graphics);
        Fresh(base);
        RunFiles piped = Run(base, "", answers, graphics);
        ASSERT_EQ(piped.status, 0) << name << ": " << Get(folder_ / "err.txt");
        if (!Writing()) Compare(master, piped, name + " (piped)");
      }
    }
  }
}

}  // namespace
}  // namespace l8
