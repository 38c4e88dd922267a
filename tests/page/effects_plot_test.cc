// The effects plot's renderer on drawings made by hand: a level without a
// mean keeps its name but has no point, an empty drawing is still a
// well-formed picture, and texts are escaped.
#include "page/effects_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/results_fixture.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

TEST(EffectsPlotTest, ALevelWithoutAMeanKeepsItsNameButHasNoPoint) {
  EffectsPlot plot;
  plot.title = "R&D <7>: main effects";
  plot.overall_mean = -2;
  plot.panels.push_back({"A", "SPEED", {"SLOW", "MID", "FAST"}, {-1.0, std::nullopt, -3.0}, 0.2});
  const std::string svg = RenderEffectsPlot(plot);
  ASSERT_EQ(XmlProblem(svg), "") << svg;
  EXPECT_EQ(StartTags(svg, "<g class=\"factor"),
            std::vector<std::string>{
                "<g class=\"factor active\" data-letter=\"A\" data-levels=\"3\">"});
  EXPECT_EQ(StartTags(svg, "<circle class=\"marker\" data-level=\"1\"").size(), 1u);
  EXPECT_EQ(StartTags(svg, "<circle class=\"marker\" data-level=\"2\"").size(), 0u);
  EXPECT_EQ(StartTags(svg, "<circle class=\"marker\" data-level=\"3\"").size(), 1u);
  EXPECT_EQ(StartTags(svg, "<line class=\"effect\"").size(), 1u);  // from level 1 to 3
  EXPECT_NE(svg.find(">MID</text>"), std::string::npos);
  EXPECT_NE(svg.find(">R&amp;D &lt;7&gt;: main effects</text>"), std::string::npos);

  const std::string empty = RenderEffectsPlot(EffectsPlot{});
  EXPECT_EQ(XmlProblem(empty), "");
  EXPECT_EQ(StartTags(empty, "<g class=\"factor").size(), 0u);
}

}  // namespace
}  // namespace l8
