// The interaction plots: drawn from the analysis of an L18 with a
// three-level factor A and a two-level factor B, one line per level of B
// with a point at each level of A in the cells' order, the legend naming
// B's levels, escaped names, and the caption's p-value after pooling.
#include "page/interaction_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/array_analysis.h"
#include "base/text_encoding.h"
#include "doe/catalogue.h"
#include "page/array_plots.h"
#include "support/results_fixture.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

// Factor A on the L18's column 2 (three levels), B on column 1 (two
// levels), C on column 3; A*B in the model. y depends on A and B together.
ArrayExperiment InteractionExperiment() {
  const OrthogonalArray& oa = *FindArray("L18");
  ArrayExperiment e;
  e.array_name = "L18";
  e.factors = {{"A", "TEMP <C> & TIME", {"LOW", "MID", "HIGH"}, 2},
               {"B", "PRESSURE", {"SOFT", "HARD"}, 1},
               {"C", "SPEED", {"S1", "S2", "S3"}, 3}};
  e.response_names = {"y1", "y2"};
  for (int r = 1; r <= oa.Runs(); ++r) {
    const int a = oa.Level(r, 2), b = oa.Level(r, 1), c = oa.Level(r, 3);
    const double y = 10 + a * (b == 1 ? 1.0 : 2.5) + 0.3 * c + 0.05 * (r % 4);
    e.runs.push_back({r, {a, b, c}, {y + 0.2, y - 0.15}, 0});
  }
  return e;
}

ArrayAnalysis InteractionAnalysis(const std::vector<Term>& pooled) {
  ArrayAnalysisOptions o;
  o.interactions = {{1, 0}};  // B*A is A*B
  o.pooling = {PoolingRule::Kind::kList, pooled};
  Result<ArrayAnalysis> a = AnalyseArray(InteractionExperiment(), o);
  EXPECT_TRUE(a.ok()) << (a.ok() ? "" : a.status().message());
  return a.ok() ? a.value() : ArrayAnalysis{};
}

std::size_t InteractionCount(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(InteractionPlotTest, OneLinePerLevelOfTheSecondFactorAcrossTheLevelsOfTheFirst) {
  const ArrayAnalysis a = InteractionAnalysis({MainEffectTerm(2)});
  const std::vector<InteractionPlot> plots = ArrayInteractionPlots(InteractionExperiment(), a, {});
  ASSERT_EQ(plots.size(), 1u);
  const InteractionPlot& plot = plots[0];
  EXPECT_EQ(plot.term, "A*B");
  EXPECT_EQ(plot.cells, a.interactions[0].cells);
  ASSERT_EQ(plot.cells.size(), 3u);
  const std::string svg = RenderInteractionPlot(plot);
  ASSERT_EQ(XmlProblem(svg), "") << svg;
  EXPECT_EQ(svg.rfind("<svg class=\"interaction-plot\" data-term=\"A*B\" "
                      "xmlns=\"http://www.w3.org/2000/svg\"",
                      0),
            0u);
  EXPECT_EQ(StartTags(svg, "<g class=\"level-line\""),
            (std::vector<std::string>{"<g class=\"level-line\" data-level=\"1\">",
                                      "<g class=\"level-line\" data-level=\"2\">"}));
  for (std::size_t at = svg.find("<g class=\"level-line\""); at != std::string::npos;
       at = svg.find("<g class=\"level-line\"", at + 1)) {
    const std::string line = svg.substr(at, svg.find("</g>", at) - at);
    EXPECT_EQ(InteractionCount(line, "<polyline class=\"interaction-line\""), 1u);
    EXPECT_EQ(StartTags(line, "<path class=\"point\"").size(), 3u);
    for (const char* level : {"1", "2", "3"}) {
      EXPECT_EQ(InteractionCount(line, std::string("<path class=\"point\" data-level=\"") + level + "\""), 1u);
    }
  }
  // A's levels along the bottom, B's in the legend, names escaped.
  for (const char* text : {">LOW</text>", ">MID</text>", ">HIGH</text>",
                           ">A: TEMP &lt;C&gt; &amp; TIME</text>", ">B: PRESSURE</text>"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(ElementTexts(svg, "<text class=\"level-name\""),
            (std::vector<std::string>{"SOFT", "HARD"}));
}

// The caption gives the term's p-value after pooling, or says it was
// pooled or could not be tested.
TEST(InteractionPlotTest, TheCaptionGivesThePValueAfterPooling) {
  const ArrayAnalysis a = InteractionAnalysis({MainEffectTerm(2)});
  std::optional<double> p;
  for (const TermTest& t : a.anova.after_pooling.terms) {
    if (t.term == InteractionTerm(0, 1)) p = t.p_value;
  }
  ASSERT_TRUE(p);
  const InteractionPlot tested = ArrayInteractionPlots(InteractionExperiment(), a, {})[0];
  EXPECT_EQ(tested.p_value, p);
  EXPECT_FALSE(tested.pooled);
  const InteractionPlot pooled = ArrayInteractionPlots(
      InteractionExperiment(), InteractionAnalysis({InteractionTerm(0, 1)}), {})[0];
  EXPECT_TRUE(pooled.pooled);
  EXPECT_EQ(pooled.p_value, std::nullopt);

  struct Case {
    std::optional<double> p;
    bool pooled;
    const char* caption;
  };
  const Case cases[] = {{0.012345, false, "A*B: p = 0.0123 after pooling"},
                        {0.00004, false, "A*B: p < 0.0001 after pooling"},
                        {std::nullopt, true, "A*B: pooled into the error"},
                        {std::nullopt, false, "A*B: no p-value (no error to test it against)"}};
  for (const Case& c : cases) {
    InteractionPlot plot = tested;
    plot.p_value = c.p;
    plot.pooled = c.pooled;
    EXPECT_EQ(InteractionCaption(plot), c.caption);
    EXPECT_EQ(ElementTexts(RenderInteractionPlot(plot), "<text class=\"caption\""),
              std::vector<std::string>{XmlEscape(c.caption)});
  }
}

}  // namespace
}  // namespace l8
