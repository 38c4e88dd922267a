// The real program's analyse command on a sheet that design wrote and the
// user filled in: the summary on standard output, the document in a file or
// on standard output alone, and each kind of failure with its status and
// its one line on standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/program_folder.h"

namespace l8 {
namespace {

using AnalyseBinaryTest = ProgramFolderTest;

// The L4 sheet design writes for two factors, with one value measured per
// run.
const char kFilledL4[] =
    "run,order,Temp,Time,y1\n1,1,150,short,2.5\n2,2,150,long,3.0\n3,3,175,short,2.0\n"
    "4,4,175,long,4.5\n";

TEST_F(AnalyseBinaryTest, AnalysesTheSheetDesignWrote) {
  ASSERT_EQ(Program("design L4 --factor Temp=150,175 --factor Time=short,long -o l4.csv"), 0);
  ASSERT_EQ(Text("l4.csv"), "run,order,Temp,Time,y1\n1,1,150,short,\n2,2,150,long,\n"
                            "3,3,175,short,\n4,4,175,long,\n");
  Write("l4.csv", kFilledL4);
  ASSERT_EQ(Program("analyse l4.csv --sn larger --pool none --json l4.json"), 0) << err_;
  EXPECT_EQ(err_, "");
  EXPECT_EQ(out_.rfind("Analysis of l4.csv: L4, 4 runs, S/N larger, pooling none\n", 0), 0u)
      << out_;
  const nlohmann::json doc = nlohmann::json::parse(Text("l4.json"));
  EXPECT_EQ(doc["format"], "l8static-array-analysis");
  EXPECT_EQ(doc["array"]["columns"], nlohmann::json({{"A", 1}, {"B", 2}}));
  // The American spelling is the same command; --json - leaves the summary out.
  ASSERT_EQ(Program("analyze l4.csv --sn larger --pool none --json -"), 0) << err_;
  EXPECT_EQ(nlohmann::json::parse(out_), doc);
}

TEST_F(AnalyseBinaryTest, WritesThePageAndThePlot) {
  Write("l4.csv", kFilledL4);
  ASSERT_EQ(Program("analyse l4.csv --pool none --html l4.html --effects-svg l4.svg --title "
                    "'Bake trial' --characteristic Warp --units mm"),
            0)
      << err_;
  EXPECT_EQ(out_.rfind("Analysis of l4.csv: L4", 0), 0u) << out_;
  const std::string page = Text("l4.html");
  EXPECT_NE(page.find("<h1>Bake trial</h1>"), std::string::npos);
  EXPECT_NE(page.find("Warp (mm)"), std::string::npos);
  EXPECT_EQ(Text("l4.svg").rfind("<?xml", 0), 0u);
  // The page alone on standard output, without the summary.
  ASSERT_EQ(Program("analyse l4.csv --pool none --html -"), 0) << err_;
  EXPECT_EQ(out_.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(out_.find("Analysis of l4.csv"), std::string::npos);
}

TEST_F(AnalyseBinaryTest, EachFailureHasItsStatusAndOneLine) {
  Write("l4.csv", kFilledL4);
  Write("bad.csv", "Temp,y1\n150,1\n175,x\n");
  struct Case {
    std::string arguments;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"analyse", 2, "l8static: analyse: give the SHEET to analyse\n"},
      {"analyse l4.csv --sn best", 2,
       "l8static: --sn best: an S/N type: smaller, larger, nominal, mean, inverse-mean, "
       "nominal-variance, raw or raw-smaller\n"},
      {"analyse l4.csv --confidence 1", 2,
       "l8static: --confidence 1: the confidence lies strictly between 0 and 1\n"},
      {"analyse l4.csv --ideal x", 2, "l8static: --ideal x: not a decimal number\n"},
      {"analyse l4.csv --json ''", 2, "l8static: --json needs a value\n"},
      {"analyse l4.csv --interaction A*C", 2,
       "l8static: --interaction A*C: the sheet has no factor C\n"},
      {"analyse l4.csv --json l4.csv", 2, "l8static: --json l4.csv would replace the sheet l4.csv\n"},
      {"analyse missing.csv", 2,
       "l8static: cannot open the sheet missing.csv: No such file or directory\n"},
      {"analyse l4.csv --html ''", 2, "l8static: --html needs a value\n"},
      {"analyse l4.csv --json - --effects-svg /dev/stdout", 2,
       "l8static: --json and --effects-svg are both '-': only one output can go to standard "
       "output\n"},
      {"analyse l4.csv --characteristic ' '", 2, "l8static: --characteristic: the name is empty\n"},
      {"analyse l4.csv --effects-svg l4.csv", 2,
       "l8static: --effects-svg l4.csv would replace the sheet l4.csv\n"},
      {"analyse l4.csv --json l4.json --html nofolder/l4.html", 2,
       "l8static: cannot write nofolder/l4.html: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Program(c.arguments), c.status) << c.arguments;
    EXPECT_EQ(err_, c.err) << c.arguments;
    EXPECT_EQ(out_, "") << c.arguments;
  }
  EXPECT_EQ(Text("l4.csv"), kFilledL4);
  // Every path was checked before anything was written.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "l4.json"));
  EXPECT_EQ(Program("analyse bad.csv"), 1);
  EXPECT_EQ(err_.rfind("l8static: bad.csv: ", 0), 0u) << err_;
  EXPECT_EQ(err_.find('\n'), err_.size() - 1) << err_;
}

// The outputs go into place together or not at all: a page that cannot be
// written (the full device) leaves the earlier document as it was and no
// temporary file beside it; a run that can write them all leaves the
// folder's lock file with them.
TEST_F(AnalyseBinaryTest, AnOutputThatFailsLeavesTheEarlierOnesAsTheyWere) {
  Write("l4.csv", kFilledL4);
  Write("a.json", "earlier\n");
  const auto names = [this] {
    std::vector<std::string> listed;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      listed.push_back(entry.path().filename().string());
    }
    std::sort(listed.begin(), listed.end());
    return listed;
  };
  EXPECT_EQ(Program("analyse l4.csv -q --json a.json --html /dev/full"), 2);
  EXPECT_EQ(err_, "l8static: cannot write /dev/full: No space left on device\n");
  EXPECT_EQ(Text("a.json"), "earlier\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"a.json", "l4.csv"}));
  ASSERT_EQ(Program("analyse l4.csv -q --json a.json --html b.html --effects-svg c.svg"), 0) << err_;
  EXPECT_EQ(names(), (std::vector<std::string>{".l8static-outputs.lock", "a.json", "b.html",
                                               "c.svg", "l4.csv"}));
  EXPECT_EQ(Text("a.json").rfind("{", 0), 0u);
}

}  // namespace
}  // namespace l8
