// Writing the page and the plot through the run's output files: each only
// when asked for, the page first, and a failed write ends with its line and
// puts neither into place;
// whole runs whose verdict cannot be given or aborts still get honest ones.
#include "cli/page_outputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/results_fixture.h"
#include "support/run_harness.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

// The page outputs of `paths` added to a set and committed.
Status WritePageOutputs(const RunResults& results, const OutputPaths& paths,
                        MemoryOutputFiles& outputs) {
  OutputSet set;
  AddPageOutputs(results, paths, &set);
  return outputs.Commit(set);
}

TEST(PageOutputsTest, WritesThePageAndThePlotEachWhenAskedFor) {
  const RunResults& results = Spld7Run().results;
  struct Case {
    const char* html;
    const char* svg;
    std::vector<std::string> writes;
  } cases[] = {
      {"page.html", "plot.svg", {"page.html", "plot.svg"}},
      {"", "plot.svg", {"plot.svg"}},
      {"page.html", "", {"page.html"}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    OutputPaths paths;
    paths.html = c.html;
    paths.effects_svg = c.svg;
    MemoryOutputFiles outputs;
    ASSERT_TRUE(WritePageOutputs(results, paths, outputs).ok());
    EXPECT_EQ(outputs.writes(), c.writes) << c.html << " " << c.svg;
  }
  OutputPaths both;
  both.html = "page.html";
  both.effects_svg = "plot.svg";
  MemoryOutputFiles outputs;
  ASSERT_TRUE(WritePageOutputs(results, both, outputs).ok());
  const std::string& page = outputs.Contents("page.html");
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<figure>\n<svg id=\"effects-plot\""), std::string::npos);
  const std::string& svg = outputs.Contents("plot.svg");
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg id=\"effects-plot\"", 0), 0u);
  EXPECT_EQ(XmlProblem(svg), "");
}

TEST(PageOutputsTest, AFailedPageWriteEndsWithItsLineAndNoPlot) {
  OutputPaths paths;
  paths.html = "page.html";
  paths.effects_svg = "plot.svg";
  MemoryOutputFiles outputs;
  outputs.FailWrite("page.html");
  const Status s = WritePageOutputs(Spld7Run().results, paths, outputs);
  EXPECT_EQ(s.exit_status(), 2);
  EXPECT_EQ(s.lines(),
            std::vector<std::string>{"l8static: cannot write page.html: the test makes it fail"});
  EXPECT_FALSE(outputs.Exists("plot.svg"));
}

// WELDSP's seven factors leave the error no degree of freedom, so the page
// gives no verdict; FILLWT's larger-the-better error is too high, so the
// run aborts (status 1) and its page and plot show what was computed.
TEST(PageOutputsTest, WholeRunsGiveAVerdictOnlyWhereOneWasReached) {
  struct Case {
    const char* base;
    const char* sn;
    int status;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"WELDSP", "1", 0,
       {"<strong>not judged</strong>", "the additivity of the main effects cannot be judged"},
       {"excellent", "The run was aborted"}},
      {"FILLWT", "2", 1,
       {"<strong>failure</strong>", "<strong>The run was aborted</strong>",
        "No settings were tried: the run was aborted", "id=\"anova-before\""},
       {"id=\"optimum-table\"", "id=\"prediction-table\"", "id=\"anova-after\"",
        "Pooling rule", "error-bar"}},
  };
  for (const Case& c : cases) {
    RunOptions options;
    BatchAnswers batch;
    batch.parameter_file = batch.parameter_path = std::string(c.base) + ".PAR";
    batch.sn_type = c.sn;
    options.batch = batch;
    options.html_path = "p.html";
    options.effects_svg_path = "e.svg";
    ScriptedRun run = RunWithOptions(
        {{batch.parameter_file, ExampleFile(batch.parameter_file)},
         {std::string(c.base) + ".DAT", ExampleFile(std::string(c.base) + ".DAT")}},
        {}, options);
    EXPECT_EQ(run.exit_status, c.status) << c.base;
    ASSERT_TRUE(run.outputs->Exists("p.html") && run.outputs->Exists("e.svg")) << c.base;
    const std::string page = run.outputs->Contents("p.html");
    for (const std::string& part : c.present) {
      EXPECT_NE(page.find(part), std::string::npos) << c.base << ": " << part;
    }
    for (const std::string& part : c.absent) {
      EXPECT_EQ(page.find(part), std::string::npos) << c.base << ": " << part;
    }
    const std::string& svg = run.outputs->Contents("e.svg");
    EXPECT_EQ(XmlProblem(svg), "") << c.base;
    EXPECT_NE(svg.find("data-letter=\"F\""), std::string::npos) << c.base;
    // Without pooling there are no error bars, and the legend shows none.
    EXPECT_EQ(svg.find("standard deviation of a level average") == std::string::npos,
              c.status == 1) << c.base;
  }
}

}  // namespace
}  // namespace l8
