// The real program on the command line: PARFILE's folder is the working
// folder while the output files are taken from the start folder; --quiet
// and --json - keep the transcript off standard output; SOURCE_DATE_EPOCH
// makes runs byte-identical; a batch run equals the piped interactive run;
// refused options end with their one line on standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/run_harness.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class BatchBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/l8batch.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    start_ = pattern;
    fs::create_directories(start_ / "data");
    for (const char* name : {"SPLD7.PAR", "SPLD7.DAT", "FILLWT.PAR", "FILLWT.DAT"}) {
      Put(start_ / "data" / name, ExampleFile(name));
    }
  }
  void TearDown() override { fs::remove_all(start_); }

  static void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs the program in the start folder with `arguments` (shell words) and
  // `input` on standard input.
  Outcome Run(const std::string& arguments, const std::string& environment = "",
              const std::string& input = "") {
    Put(start_ / "in.txt", input);
    const std::string start = "'" + start_.string() + "/";
    const std::string command = "cd '" + start_.string() + "' && " + environment + " '" +
                                L8_BINARY + "' " + arguments + " < " + start + "in.txt' > " +
                                start + "out.txt' 2> " + start + "err.txt'";
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = Get(start_ / "out.txt");
    outcome.err = Get(start_ / "err.txt");
    return outcome;
  }
  std::string Reports(const std::string& base) {
    std::string all;
    for (int n = 1; n <= 9; ++n) all += Get(start_ / "data" / (base + std::to_string(n) + ".OUT"));
    return all;
  }

  fs::path start_;
};

constexpr const char* kEpoch = "SOURCE_DATE_EPOCH=814457100";

TEST_F(BatchBinaryTest, ReportsInTheParameterFolderOutputsInTheStartFolder) {
  Outcome run = Run("data/SPLD7.PAR -n 1,1,1,1,1 -t 2,2,2,2,2 --json r.json", kEpoch);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("\n? SPLD7.PAR\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n? 2,1,0,2,0\n"), std::string::npos);  // the optimum levels
  EXPECT_TRUE(fs::exists(start_ / "data" / "SPLD77.OUT"));
  EXPECT_FALSE(fs::exists(start_ / "SPLD77.OUT"));
  ASSERT_TRUE(fs::exists(start_ / "r.json"));
  const nlohmann::json doc = nlohmann::json::parse(Get(start_ / "r.json"));
  EXPECT_EQ(doc["run"]["date"], "10-23-95");
  EXPECT_EQ(doc["run"]["time"], "14:05");
  EXPECT_EQ(doc["settings"]["passes"].size(), 2u);
  EXPECT_NE(Get(start_ / "data" / "SPLD71.OUT").find("10-23-95 14:05//SPLD7//"),
            std::string::npos);

  // --quiet: nothing on standard output; --json -: the document alone.
  Outcome quiet = Run("-q data/SPLD7.PAR -n 1,1,1,1,1 -t 2,2,2,2,2", kEpoch);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.out, "");
  Outcome piped = Run("data/SPLD7.PAR --json - -n 1,1,1,1,1 -t 2,2,2,2,2", kEpoch);
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, Get(start_ / "r.json"));
}

TEST_F(BatchBinaryTest, SourceDateEpochGivesByteIdenticalReports) {
  ASSERT_EQ(Run("data/SPLD7.PAR -g --json r.json", kEpoch).status, 0);
  const std::string first = Reports("SPLD7") + Get(start_ / "data" / "SPLD7PLOT.SVG");
  const std::string first_json = Get(start_ / "r.json");
  // The header holds the moment of SOURCE_DATE_EPOCH, not the time of the
  // run, so a second run at any later time writes the same bytes.
  ASSERT_EQ(Run("data/SPLD7.PAR -g --json r.json", kEpoch).status, 0);
  EXPECT_EQ(Reports("SPLD7") + Get(start_ / "data" / "SPLD7PLOT.SVG"), first);
  EXPECT_EQ(Get(start_ / "r.json"), first_json);
  EXPECT_NE(first.find("..QARV..10-23-95 14:05//SPLD7//"), std::string::npos);
}

TEST_F(BatchBinaryTest, BatchRunEqualsThePipedInteractiveRun) {
  Outcome batch =
      Run("data/SPLD7.PAR -g --sn larger -n 1,2,1,2,1 -t 2,2,2,2,2 --json r.json", kEpoch);
  ASSERT_EQ(batch.status, 0) << batch.err;
  const std::string reports = Reports("SPLD7") + Get(start_ / "data" / "SPLD7PLOT.SVG");
  std::string optimum;
  const nlohmann::json results = nlohmann::json::parse(Get(start_ / "r.json"));
  for (const auto& level : results["optimum"]["levels"]) {
    optimum += (optimum.empty() ? "" : ",") + std::to_string(level.get<int>());
  }
  Outcome typed = Run("", std::string("cd data && ") + kEpoch,
                      "1\nSPLD7.PAR\n\n2\n1,2,1,2,1\n" + optimum + "\n2,2,2,2,2\n0,0,0,0,0\n");
  ASSERT_EQ(typed.status, 0) << typed.err;
  const std::string typed_reports = Reports("SPLD7") + Get(start_ / "data" / "SPLD7PLOT.SVG");
  EXPECT_TRUE(typed_reports == reports) << "the reports differ";
  EXPECT_TRUE(typed.out == batch.out) << "the transcripts differ";
}

TEST_F(BatchBinaryTest, ErrorsEndWithTheirStatusAndStandardErrorLines) {
  Put(start_ / "r.json", "earlier\n");
  struct Case {
    std::string arguments;
    std::string environment;
    int status;
    std::string err;
    bool transcript = false;  // the run got as far as the dialogue
  } cases[] = {
      {"data/SPLD7.PAR --sn 9", "", 2,
       "l8static: --sn 9: the S/N type is 1 to 5, smaller, larger, nominal or mean\n"},
      {"--bogus", "", 2,
       "l8static: The following argument was not expected: --bogus\n"
       "Run 'l8static --help' to see the command line.\n"},
      {"--nominal 1,1,1,1,1", "", 2,
       "l8static: --nominal is an answer of a batch run: give the PARFILE\n"
       "Run 'l8static --help' to see the command line.\n"},
      {"data/SPLD7.PAR", "SOURCE_DATE_EPOCH=yesterday", 2,
       "l8static: SOURCE_DATE_EPOCH yesterday: not a number of seconds since 1970-01-01 00:00 "
       "UTC\n"},
      // Answers the dialogue does not take, found while the run goes on.
      {"data/SPLD7.PAR -n 1,1,1,1,1,1 --json r.json", "", 2,
       "l8static: --nominal 1,1,1,1,1,1: the design has 5 control factors, so give 5 levels\n",
       true},
      {"data/NOPE.PAR --json r.json", "", 2,
       "l8static: cannot open the file NOPE.PAR: No such file or directory\n", true},
      // A fatal stop: too high an error aborts the run (its own outputs are
      // checked below).
      {"data/FILLWT.PAR -s 2 --json aborted.json", "", 1, "", true},
  };
  for (const Case& c : cases) {
    Outcome run = Run(c.arguments, c.environment);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
    EXPECT_EQ(run.out.empty(), !c.transcript) << c.arguments;
  }
  // No run above ended normally: the earlier document is still there.
  EXPECT_EQ(Get(start_ / "r.json"), "earlier\n");
}

// A run that too high an error aborts (status 1), and one whose interval
// in the characteristic's units overflows a double (status 0), both write
// their document, page and plot; the first says what it did not compute,
// the second which interval is null and why.
TEST_F(BatchBinaryTest, AbortedAndOverflowingRunsStillWriteTheirOutputs) {
  for (const char* name : {"RESIST.PAR", "RESIST.DAT"}) {
    Put(start_ / "data" / name, ExampleFile(name));
  }
  const std::string outputs = " --json r.json --html r.html --effects-svg r.svg -q";
  struct Case {
    std::string arguments;
    int status;
  } cases[] = {
      {"data/FILLWT.PAR -s 2" + outputs, 1},
      {"data/RESIST.PAR -s 3 --confidence 0.9999" + outputs, 0},
  };
  for (const Case& c : cases) {
    for (const char* file : {"r.json", "r.html", "r.svg"}) fs::remove(start_ / file);
    Outcome run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    if (c.status == 0) {
      EXPECT_EQ(run.err, "") << c.arguments;
    }
    const nlohmann::json doc = nlohmann::json::parse(Get(start_ / "r.json"));
    EXPECT_EQ(doc["aborted"], c.status == 1) << c.arguments;
    EXPECT_NE(Get(start_ / "r.html").find("</html>"), std::string::npos) << c.arguments;
    EXPECT_NE(Get(start_ / "r.svg").find("</svg>"), std::string::npos) << c.arguments;
    if (c.status == 1) {
      EXPECT_TRUE(doc["optimum"].is_null());
      EXPECT_NE(Get(start_ / "r.html").find("The run was aborted"), std::string::npos);
    } else {
      const nlohmann::json& optimum = doc["statistics"]["optimum"];
      EXPECT_TRUE(optimum["prediction_interval"].is_null());
      EXPECT_TRUE(optimum["prediction_interval_db"].is_array());
      EXPECT_NE(optimum["note"].get<std::string>().find("beyond the range of a double"),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace l8
