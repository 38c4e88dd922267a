// The plots of an analysis on any orthogonal array, drawn from analyses of
// small made-up experiments on catalogue arrays and parsed back: a panel per
// factor with a marker per level for two, three and four levels, pooled
// factors, error bars from the error after pooling or the legend's reason
// for none, the mean's panels with the target and the adjustment factor,
// and interaction plots with a line per level of the second factor.
#include "page/array_plots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/array_analysis.h"
#include "doe/catalogue.h"
#include "doe/factor_letter.h"
#include "support/results_fixture.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

// An experiment on `array` with one factor per listed column (1-based),
// letters from A, factor f's level l named "F<f>L<l>", two observations
// per run: a level effect per factor plus a small deterministic scatter.
ArrayExperiment PlotExperiment(const char* array, const std::vector<int>& columns) {
  const OrthogonalArray& oa = *FindArray(array);
  ArrayExperiment e;
  e.array_name = oa.name;
  for (std::size_t f = 0; f < columns.size(); ++f) {
    ArrayFactor factor;
    factor.letter = FactorLetter(static_cast<int>(f));
    factor.name = "FACTOR " + factor.letter;
    for (int l = 1; l <= oa.levels[columns[f] - 1]; ++l) {
      factor.level_names.push_back("F" + std::to_string(f + 1) + "L" + std::to_string(l));
    }
    factor.column = columns[f];
    e.factors.push_back(factor);
  }
  e.response_names = {"y1", "y2"};
  for (int r = 1; r <= oa.Runs(); ++r) {
    ArrayRun run{r, {}, {}, 0};
    double y = 20;
    for (std::size_t f = 0; f < columns.size(); ++f) {
      const int level = oa.Level(r, columns[f]);
      run.levels.push_back(level);
      y += (3.0 / (f + 1)) * (level - 1) * (level % 2 == 0 ? 1 : 0.6);
    }
    const double scatter = 0.4 + 0.3 * std::sin(1.7 * r);
    run.observations = {y + scatter, y - 0.8 * scatter};
    e.runs.push_back(run);
  }
  return e;
}

ArrayAnalysis AnalysedForPlot(const ArrayExperiment& e, const ArrayAnalysisOptions& o) {
  Result<ArrayAnalysis> a = AnalyseArray(e, o);
  EXPECT_TRUE(a.ok()) << (a.ok() ? "" : a.status().message());
  return a.ok() ? a.value() : ArrayAnalysis{};
}

ArrayAnalysisOptions PlotPoolingList(const std::vector<Term>& terms) {
  ArrayAnalysisOptions o;
  o.pooling = {PoolingRule::Kind::kList, terms};
  return o;
}

std::size_t PlotCount(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The markup of each element that starts with `opening`, up to its first
// "</g>" (the plots' groups hold no groups).
std::vector<std::string> PlotGroups(const std::string& svg, const std::string& opening) {
  std::vector<std::string> groups;
  for (std::size_t at = svg.find(opening); at != std::string::npos;
       at = svg.find(opening, at + 1)) {
    groups.push_back(svg.substr(at, svg.find("</g>", at) - at));
  }
  return groups;
}

// The values of `attribute` ("data-level") in the elements starting with
// `opening` within `markup`, in order.
std::vector<std::string> PlotAttributeValues(const std::string& markup, const std::string& opening,
                                         const std::string& attribute) {
  std::vector<std::string> values;
  for (const std::string& tag : StartTags(markup, opening)) {
    const std::size_t at = tag.find(" " + attribute + "=\"");
    if (at == std::string::npos) continue;
    const std::size_t from = at + attribute.size() + 3;
    values.push_back(tag.substr(from, tag.find('"', from) - from));
  }
  return values;
}

std::vector<std::string> LevelNumbers(std::size_t n) {
  std::vector<std::string> numbers;
  for (std::size_t k = 1; k <= n; ++k) numbers.push_back(std::to_string(k));
  return numbers;
}

// Two, three and four levels and a mixed array: one group per factor with
// its level count, one marker per level in level order with its level name
// under it, the pooled factor grey and marked, the picture widened when the
// levels need the room.
TEST(ArrayPlotsTest, EveryFactorHasAMarkerAtEachOfItsLevels) {
  struct Case {
    const char* array;
    std::vector<int> columns;
    const char* width;
  };
  const Case cases[] = {{"L8", {1, 2, 4}, "760.0"},
                        {"L9", {1, 2, 3}, "760.0"},
                        {"L16b", {1, 2, 3}, "760.0"},
                        {"L18", {1, 2, 3, 4, 5, 6, 7, 8}, "1052.0"}};  // 23 levels of 42 units
  for (const Case& c : cases) {
    SCOPED_TRACE(c.array);
    const ArrayExperiment e = PlotExperiment(c.array, c.columns);
    const std::string svg =
        RenderEffectsPlot(ArraySnEffectsPlot(
            e, AnalysedForPlot(e, PlotPoolingList({MainEffectTerm(2)})), {}));
    ASSERT_EQ(XmlProblem(svg), "") << svg;
    EXPECT_EQ(svg.rfind("<svg id=\"effects-plot\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                            std::string(c.width) + "\"",
                        0),
              0u);
    const std::vector<std::string> groups = PlotGroups(svg, "<g class=\"factor");
    ASSERT_EQ(groups.size(), e.factors.size());
    for (std::size_t f = 0; f < groups.size(); ++f) {
      const ArrayFactor& factor = e.factors[f];
      const std::size_t levels = factor.level_names.size();
      EXPECT_EQ(StartTags(groups[f], "<g ")[0],
                "<g class=\"factor " + std::string(factor.letter == "C" ? "pooled" : "active") +
                    "\" data-letter=\"" + factor.letter + "\" data-levels=\"" +
                    std::to_string(levels) + "\">");
      EXPECT_EQ(PlotAttributeValues(groups[f], "<circle class=\"marker\"", "data-level"),
                LevelNumbers(levels));
      EXPECT_EQ(PlotCount(groups[f], "class=\"error-bar\""), levels);
      EXPECT_EQ(PlotCount(groups[f], "class=\"effect\""), 1u);  // one line through the points
      for (const std::string& name : factor.level_names) {
        EXPECT_NE(groups[f].find(">" + name + "</text>"), std::string::npos) << name;
      }
      EXPECT_EQ(PlotCount(groups[f], "class=\"pooled-mark\""), factor.letter == "C" ? 1u : 0u);
    }
  }
}

// An experiment on `array` with factors A, B, C in columns 1, 2 and 3 and
// one observation a run chosen so that its S/N ratio (smaller the better,
// -20 log10 y) is eta = -20 + 2 (level of A - 1) + (level of column 4 - 2):
// A's level averages are -20, -18, ..., B's and C's all the overall mean
// (-18 on the L9, -19 on the L18), and the error is column 4's sum of
// squares alone.
ArrayExperiment HandMadeExperiment(const char* array) {
  const OrthogonalArray& oa = *FindArray(array);
  ArrayExperiment e = PlotExperiment(array, {1, 2, 3});
  e.response_names = {"y1"};
  for (ArrayRun& run : e.runs) {
    const double eta = -20 + 2 * (run.levels[0] - 1) + (oa.Level(run.run, 4) - 2);
    run.observations = {std::pow(10.0, -eta / 20)};
  }
  return e;
}

// The bars are one standard deviation of a level mean after pooling,
// sqrt(V_e' / n) with n the runs at a level: the same for every factor of
// the L9 (quoted in the legend), 9 and 6 runs for the L18's two- and
// three-level factors (not quoted then). Column 4's deviations -1, 0, 1
// give it a sum of squares of 6 on the L9 (3 runs a level) and 12 on the
// L18 (6 runs a level); pooling C (no effect) into the error leaves
// V_e' = 6 / 4 = 1.5 on 2 + 2 degrees of freedom, and 12 / 14 = 6 / 7 on
// 12 + 2.
TEST(ArrayPlotsTest, ErrorBarsAreTheStandardDeviationOfALevelMeanAfterPooling) {
  struct Case {
    const char* array;
    std::vector<double> sd;
    std::vector<std::vector<double>> means;
    bool quoted;
  };
  const Case cases[] = {
      {"L9",
       {std::sqrt(1.5 / 3), std::sqrt(1.5 / 3), std::sqrt(1.5 / 3)},
       {{-20, -18, -16}, {-18, -18, -18}, {-18, -18, -18}},
       true},
      {"L18",
       {std::sqrt(6.0 / 7 / 9), std::sqrt(6.0 / 7 / 6), std::sqrt(6.0 / 7 / 6)},
       {{-20, -18}, {-19, -19, -19}, {-19, -19, -19}},
       false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.array);
    const ArrayExperiment e = HandMadeExperiment(c.array);
    const EffectsPlot plot =
        ArraySnEffectsPlot(e, AnalysedForPlot(e, PlotPoolingList({MainEffectTerm(2)})), {});
    ASSERT_EQ(plot.panels.size(), 3u);
    for (std::size_t f = 0; f < 3; ++f) {
      ASSERT_TRUE(plot.panels[f].sd);
      EXPECT_NEAR(*plot.panels[f].sd, c.sd[f], 1e-12);
      ASSERT_EQ(plot.panels[f].means.size(), c.means[f].size());
      for (std::size_t l = 0; l < c.means[f].size(); ++l) {
        ASSERT_TRUE(plot.panels[f].means[l]);
        EXPECT_NEAR(*plot.panels[f].means[l], c.means[f][l], 1e-12) << f << " " << l;
      }
    }
    EXPECT_EQ(plot.no_bars_reason, std::nullopt);
    const std::string svg = RenderEffectsPlot(plot);
    // sqrt(0.5) = 0.70711 on the L9.
    EXPECT_EQ(svg.find("level average (0.707 dB)") != std::string::npos, c.quoted);
    EXPECT_NE(svg.find(">\xC2\xB1"
                       "1 standard deviation of a level average"),
              std::string::npos);
  }
}

// A saturated L9 analysed without pooling leaves no error: no bars, and the
// legend says why in their place; a run with an error keeps the bars.
TEST(ArrayPlotsTest, WithoutErrorDegreesOfFreedomTheLegendSaysWhyThereAreNoBars) {
  const ArrayExperiment e = PlotExperiment("L9", {1, 2, 3, 4});
  ArrayAnalysisOptions none;
  none.pooling.kind = PoolingRule::Kind::kNone;
  const std::string svg = RenderEffectsPlot(ArraySnEffectsPlot(e, AnalysedForPlot(e, none), {}));
  EXPECT_EQ(XmlProblem(svg), "");
  EXPECT_EQ(PlotCount(svg, "class=\"error-bar\""), 0u);
  EXPECT_EQ(PlotCount(svg, "standard deviation"), 0u);
  EXPECT_EQ(
      ElementTexts(svg, "<text class=\"no-error-bars\""),
      std::vector<std::string>{"no error bars: no degrees of freedom are left for the error"});
  EXPECT_EQ(PlotCount(svg, "<circle class=\"marker\""), 12u);  // the points stay

  const std::string pooled =
      RenderEffectsPlot(ArraySnEffectsPlot(
            e, AnalysedForPlot(e, PlotPoolingList({MainEffectTerm(3)})), {}));
  EXPECT_EQ(PlotCount(pooled, "no-error-bars"), 0u);
  EXPECT_EQ(PlotCount(pooled, "class=\"error-bar\""), 12u);
}

// With a target the mean's panels follow the S/N ones: the run means'
// response table, the target dashed and in the legend, the adjustment
// factors framed and named; the S/N plot has neither. Without a target there
// is no mean plot.
TEST(ArrayPlotsTest, WithATargetTheMeanPanelsShowItAndMarkTheAdjustmentFactor) {
  const ArrayExperiment e = PlotExperiment("L16b", {1, 2, 3});
  ArrayAnalysisOptions o;
  o.sn_type = ArraySnType::kNominal;
  o.target = 25;
  const ArrayAnalysis a = AnalysedForPlot(e, o);
  ASSERT_TRUE(a.adjustment && !a.adjustment->factors.empty());
  std::vector<std::string> adjusters;
  for (const AdjustmentLevel& level : a.adjustment->factors) {
    adjusters.push_back(e.factors.at(static_cast<std::size_t>(level.factor)).letter);
  }
  const std::vector<EffectsPlot> plots = ArrayEffectsPlots(e, a, {"WIDTH", "MM"});
  ASSERT_EQ(plots.size(), 2u);
  const std::string sn = RenderEffectsPlot(plots[0]), mean = RenderEffectsPlot(plots[1]);
  EXPECT_EQ(XmlProblem(mean), "");
  EXPECT_EQ(mean.rfind("<svg id=\"mean-effects-plot\"", 0), 0u);
  EXPECT_NE(mean.find("<title id=\"mean-effects-plot-title\">WIDTH: main effects on the mean"),
            std::string::npos);
  EXPECT_EQ(plots[1].panels[1].means[3], a.response_mean[1].levels[3]);
  EXPECT_EQ(StartTags(mean, "<g class=\"target\">").size(), 1u);
  EXPECT_NE(mean.find("stroke-dasharray=\"2 3\""), std::string::npos);
  EXPECT_EQ(ElementTexts(mean, "<text class=\"target-words\""),
            std::vector<std::string>{"target 25.000 MM"});
  for (const std::string& group : PlotGroups(mean, "<g class=\"factor")) {
    bool adjusts = false;
    for (const std::string& adjuster : adjusters) {
      adjusts = adjusts || group.find("data-letter=\"" + adjuster + "\"") != std::string::npos;
    }
    EXPECT_EQ(PlotCount(group, "class=\"marked-frame\""), adjusts ? 1u : 0u);
    EXPECT_EQ(ElementTexts(group, "<text class=\"marked-mark\"").size(), adjusts ? 1u : 0u);
  }
  EXPECT_NE(mean.find(">adjustment factor</text>"), std::string::npos);
  EXPECT_EQ(sn.rfind("<svg id=\"effects-plot\"", 0), 0u);
  EXPECT_EQ(PlotCount(sn, "target") + PlotCount(sn, "marked"), 0u);

  o.target.reset();
  o.sn_type = ArraySnType::kSmaller;
  // Without a target the means' plot is there all the same, with no target
  // line and no factor marked.
  const std::vector<EffectsPlot> untargeted = ArrayEffectsPlots(e, AnalysedForPlot(e, o), {});
  ASSERT_EQ(untargeted.size(), 2u);
  EXPECT_EQ(untargeted[1].id, "mean-effects-plot");
  EXPECT_FALSE(untargeted[1].target.has_value());
  EXPECT_EQ(untargeted[1].subtitle, "");
}

}  // namespace
}  // namespace l8
