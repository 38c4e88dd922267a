// Writing the page and the plot through the run's output files: each only
// when asked for, the page first, and a failed write ends with its line.
#include "run/page_outputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/results_fixture.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

// Both tests run WritePageOutputs on the same fixture document with files kept in memory, so the
// order of the writes and their text can be read back without a disk. The first goes through the
// combinations of the two paths and then looks at the contents, and the second makes one write
// fail.
TEST(PageOutputsTest, WritesThePageAndThePlotEachWhenAskedFor) {
  const nlohmann::json doc = ResultsFixture("spld7");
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
    RunOptions options;
    options.html_path = c.html;
    options.effects_svg_path = c.svg;
    // Made anew for each case, so the list compared holds the writes of that case alone.
    MemoryOutputFiles outputs;
    ASSERT_TRUE(WritePageOutputs(doc, options, outputs).ok());
    EXPECT_EQ(outputs.writes(), c.writes) << c.html << " " << c.svg;
  }
  RunOptions both;
  both.html_path = "page.html";
  both.effects_svg_path = "plot.svg";
  MemoryOutputFiles outputs;
  ASSERT_TRUE(WritePageOutputs(doc, both, outputs).ok());
  const std::string& page = outputs.Contents("page.html");
  // rfind from position 0 can match only at the very start, so 0 means the text begins this way.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<figure>\n<svg id=\"effects-plot\""), std::string::npos);
  const std::string& svg = outputs.Contents("plot.svg");
  // The plot's own file opens with an XML declaration, while in the page the same svg element
  // follows the figure tag directly.
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg id=\"effects-plot\"", 0), 0u);
  EXPECT_EQ(XmlProblem(svg), "");
}

TEST(PageOutputsTest, AFailedPageWriteEndsWithItsLineAndNoPlot) {
  RunOptions options;
  options.html_path = "page.html";
  options.effects_svg_path = "plot.svg";
  MemoryOutputFiles outputs;
  outputs.FailWrite("page.html");
  const Status s = WritePageOutputs(ResultsFixture("spld7"), options, outputs);
  EXPECT_EQ(s.exit_status(), 2);
  EXPECT_EQ(s.lines(),
            std::vector<std::string>{"l8static: cannot write page.html: the test makes it fail"});
  // With the page as the failing write, a missing plot shows that the call stopped there instead
  // of going on.
  EXPECT_FALSE(outputs.Exists("plot.svg"));
}

}  // namespace
}  // namespace l8
