// The page of an analysis of any array, drawn from sheets read and analysed
// as the analyse command does: sections in order, the interactions section
// only for a model with interactions, the array and every factor's column
// in the summary, S/N cells with 3 decimals, the predictions and their
// intervals the values of the analysis document, escaped texts, nothing
// loaded from elsewhere, and no failure where the analysis leaves values
// undefined.
#include "page/array_page.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "analysis/array_analysis.h"
#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "doe/catalogue.h"
#include "page/array_page_sections.h"
#include "page/array_svgs.h"
#include "page/render_stop.h"
#include "results/analysis_json.h"
#include "sheet/array_identity.h"
#include "sheet/sheet_reader.h"
#include "support/large_sheet.h"
#include "support/page_cells.h"
#include "support/results_fixture.h"
#include "support/sample_files.h"
#include "support/stop_at.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

// Three two-level factors in columns 1, 2 and 4 of the L8, so that A*B
// can be estimated from column 3; one observation a run missing.
const char kArrayPageL8[] =
    "Temp,Time,Gas,y1,y2,y3\n"
    "150,short,N2,10.2,10.6,\n"
    "150,short,Ar,11.0,11.4,\n"
    "150,long,N2,12.5,12.1,\n"
    "150,long,Ar,12.9,,13.3\n"
    "180,short,N2,9.1,9.5,\n"
    "180,short,Ar,9.8,9.4,\n"
    "180,long,N2,14.2,14.6,\n"
    "180,long,Ar,15.1,14.7,\n";

struct AnalysedSheet {
  ArrayExperiment experiment;
  ArrayAnalysis analysis;
};

AnalysedSheet AnalysedPageSheet(const std::string& sheet, const ArrayAnalysisOptions& options) {
  Result<ArrayExperiment> reading = ReadSheet(sheet, SheetOptions{});
  EXPECT_TRUE(reading.ok()) << reading.status().message();
  AnalysedSheet out{reading.ok() ? reading.value() : ArrayExperiment(), {}};
  if (auto identity = IdentifyArray(out.experiment, Catalogue())) {
    ApplyArrayIdentity(*identity, &out.experiment);
  }
  Result<ArrayAnalysis> analysis = AnalyseArray(out.experiment, options);
  EXPECT_TRUE(analysis.ok()) << (analysis.ok() ? "" : analysis.status().message());
  if (analysis.ok()) out.analysis = analysis.value();
  return out;
}

AnalysisSource PageSource(const std::string& title) {
  AnalysisSource source;
  source.sheet = "trial.csv";
  source.version = "1.0.0";
  source.title = title;
  source.characteristic = "Ra";
  source.units = "\xC2\xB5m";
  return source;
}

std::vector<std::string> PageSectionIds(const std::string& page) {
  std::vector<std::string> ids;
  for (const std::string& tag : StartTags(page, "<section id=\"")) {
    ids.push_back(tag.substr(13, tag.find('"', 13) - 13));
  }
  return ids;
}

std::size_t PageCountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ArrayPageTest, AnL9PageHasItsSectionsTheArrayAndTheRuns) {
  ArrayAnalysisOptions options;
  options.pooling = {PoolingRule::Kind::kList, {MainEffectTerm(1), MainEffectTerm(3)}};
  const AnalysedSheet l9 = AnalysedPageSheet(L9MachiningSheet(), options);
  const std::string page =
      RenderArrayPage(PageSource("Turning <trial> & co"), l9.experiment, l9.analysis);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
  EXPECT_TRUE(IsValidUtf8(page));
  EXPECT_EQ(PageSectionIds(page),
            std::vector<std::string>(
                {"summary", "factors", "runs", "response", "anova", "anova-mean", "effects",
                 "predictions"}));
  for (const char* banned : {"<script", "<link", "src=", "@import", "url(", "<iframe"}) {
    EXPECT_EQ(page.find(banned), std::string::npos) << banned;
  }
  EXPECT_NE(page.find("<h1>Turning &lt;trial&gt; &amp; co</h1>"), std::string::npos);
  // The summary names the array and the column of each factor.
  const std::string summary = page.substr(0, page.find("<section id=\"factors\">"));
  EXPECT_NE(summary.find("on the L9 orthogonal array: 4 factors in 9 runs"), std::string::npos);
  const std::string optimum = summary.substr(summary.find("<table id=\"optimum-table\""));
  std::vector<std::string> columns;
  for (const std::string& cell :
       ElementTexts(optimum.substr(0, optimum.find("</table>")), "<td class=\"num\">")) {
    columns.push_back(cell);
  }
  EXPECT_EQ(columns, std::vector<std::string>({"1", "2", "3", "4"}));
  // B and D, pooled in both models, may stand at any level.
  EXPECT_EQ(ElementTexts(optimum.substr(0, optimum.find("</table>")), "<td class=\"pooled\">"),
            std::vector<std::string>(2, "no effect found: any level"));
  EXPECT_NE(summary.find("Ra (\xC2\xB5m)"), std::string::npos);
  // One runs-table row per run, S/N with 3 decimals rounded from its value.
  std::vector<std::string> sn;
  for (const ArrayRunSummary& run : l9.analysis.runs) sn.push_back(FixedDecimals(run.sn_db, 3));
  EXPECT_EQ(ElementTexts(page, "<td class=\"num sn\">"), sn);
  EXPECT_EQ(sn[0], "-6.857");  // -10 log10 ((2.1^2 + 2.3^2) / 2)
  // The plot is inline, one group per factor, and parses as XML.
  const std::string svg = ArrayEffectsSvg(PageSource(""), l9.experiment, l9.analysis);
  EXPECT_NE(page.find(svg), std::string::npos);
  EXPECT_EQ(XmlProblem(svg), "");
  EXPECT_EQ(PageCountOf(svg, "<g class=\"factor pooled\""), 2u);
  EXPECT_EQ(PageCountOf(svg, "<g class=\"factor active\""), 2u);
  EXPECT_EQ(page.find("<section id=\"interactions\">"), std::string::npos);
}

TEST(ArrayPageTest, InteractionsTargetsAndMissingValuesHaveTheirParts) {
  ArrayAnalysisOptions options;
  options.sn_type = ArraySnType::kNominal;
  options.target = 12;
  options.interactions = {{0, 1}};
  options.pooling = {PoolingRule::Kind::kNone, {}};
  options.predictions = {{1, 2, 0}};
  const AnalysedSheet l8 = AnalysedPageSheet(kArrayPageL8, options);
  ASSERT_EQ(l8.experiment.array_name, std::optional<std::string>("L8"));
  const std::string page = RenderArrayPage(PageSource("Gas trial"), l8.experiment, l8.analysis);
  EXPECT_EQ(PageSectionIds(page),
            std::vector<std::string>({"summary", "factors", "runs", "response", "anova",
                                      "anova-mean", "effects", "interactions", "predictions"}));
  const std::string interactions = page.substr(page.find("<section id=\"interactions\">"));
  EXPECT_EQ(PageCountOf(interactions.substr(0, interactions.find("</section>")),
                        "<svg class=\"interaction-plot\" data-term=\"A*B\""),
            1u);
  // The mean's plot for the second step and the adjustment paragraph.
  EXPECT_NE(page.find("<svg id=\"mean-effects-plot\""), std::string::npos);
  EXPECT_NE(page.find("Adjustment to the target"), std::string::npos);
  // The missing observation is a dash, and the runs table has all 8 runs.
  EXPECT_EQ(ElementTexts(page, "<td class=\"num sn\">").size(), 8u);
  EXPECT_NE(page.find("<td class=\"num\">12.9</td><td class=\"num\">\xE2\x80\x93</td>"),
            std::string::npos);
  // Nothing pooled: the A*B row stands in the analysis after pooling, and
  // the prediction table has the optimum and the set asked for.
  EXPECT_NE(page.find("<th scope=\"row\">A*B</th>"), std::string::npos);
  EXPECT_NE(
      page.find("<th scope=\"row\">Set 1</th><td class=\"levels-named\">A1 150, B2 long</td>"),
      std::string::npos);
}

// Every prediction the page shows, in the predictions table and in the
// summary, is the value of the analysis document of the same analysis: the
// eta, the mean, n eff and each interval in its own column or row.
TEST(ArrayPageTest, ThePredictionsAndTheSummaryAreTheDocumentsValues) {
  ArrayAnalysisOptions options;
  options.interactions = {{0, 1}};
  options.pooling = {PoolingRule::Kind::kNone, {}};
  options.predictions = {{1, 2, 0}, {2, 1, 2}};
  const AnalysedSheet l8 = AnalysedPageSheet(kArrayPageL8, options);
  const AnalysisSource source = PageSource("Gas trial");
  const std::string page = RenderArrayPage(source, l8.experiment, l8.analysis);
  const nlohmann::json doc =
      nlohmann::json::parse(AnalysisJsonText(source, l8.experiment, l8.analysis));
  const std::string table = TableMarkup(page, "predictions-table");
  const struct {
    const char* row;
    const nlohmann::json& prediction;
  } rows[] = {{"Optimum", doc["optimum"]},
              {"Set 1", doc["predictions"][0]},
              {"Set 2", doc["predictions"][1]}};
  for (const auto& r : rows) {
    const std::vector<std::string> cells = RowCells(table, r.row);
    ASSERT_EQ(cells.size(), 9u) << r.row;
    const struct {
      const char* key;
      int decimals;
    } columns[] = {{"predicted_db", 3},
                   {"effective_replications", 2},
                   {"confidence_interval_db", 3},
                   {"prediction_interval_db", 3},
                   {"predicted_mean", 4},
                   {"mean_effective_replications", 2},
                   {"mean_confidence_interval", 4},
                   {"mean_prediction_interval", 4}};
    for (std::size_t k = 0; k < std::size(columns); ++k) {
      ExpectCellShows(cells[k + 1], r.prediction[columns[k].key], columns[k].decimals,
                      std::string(r.row) + " " + columns[k].key);
    }
  }
  const std::string summary = TableMarkup(page, "prediction-table");
  const nlohmann::json& optimum = doc["optimum"];
  // Laid out as on the classic page: the S/N ratio (dB), then the mean in
  // the characteristic's units.
  const struct {
    const char* row;
    const nlohmann::json& sn;
    const nlohmann::json& mean;  // null: "–"
  } facts[] = {
      {"Predicted at the optimum", optimum["predicted_db"], optimum["predicted_mean"]},
      {"95 % confidence interval", optimum["confidence_interval_db"],
       optimum["mean_confidence_interval"]},
      {"95 % prediction interval for the mean of 4 confirmation runs",
       optimum["prediction_interval_db"], optimum["mean_prediction_interval"]},
      {"Effective replications", optimum["effective_replications"], nullptr},
  };
  EXPECT_NE(summary.find("<th scope=\"col\">S/N (dB)</th><th scope=\"col\">Mean of Ra "
                         "(\xC2\xB5m)</th>"),
            std::string::npos)
      << summary;
  for (const auto& f : facts) {
    const std::vector<std::string> cells = RowCells(summary, f.row);
    ASSERT_EQ(cells.size(), 2u) << f.row;
    ExpectCellShows(cells[0], f.sn, std::string(f.row) == "Effective replications" ? 2 : 3, f.row);
    if (f.mean.is_null()) {
      EXPECT_EQ(cells[1], "\xE2\x80\x93") << f.row;
    } else {
      ExpectCellShows(cells[1], f.mean, 4, f.row);
    }
  }
}

// The optimum names every factor's part; the means' analysis has its
// section with the rule's reasons; a typed level of a factor pooled in the
// S/N model is said to move the mean only; the S/N ratio is translated
// into the coefficient of variation; with a target the adjustment names
// both factors.
TEST(ArrayPageTest, EachFactorHasItsPartInBothModels) {
  ArrayAnalysisOptions options;
  options.sn_type = ArraySnType::kNominal;
  options.predictions = {{1, 1, 0, 1, 0}};
  AnalysedSheet l8 = AnalysedPageSheet(ScaledL8Sheet(), options);
  std::string page = RenderArrayPage(PageSource("Scaled"), l8.experiment, l8.analysis);
  const std::string optimum = TableMarkup(page, "optimum-table");
  EXPECT_EQ(ElementTexts(optimum, "<td class=\"moves-mean\">"),
            (std::vector<std::string>{
                "moves the mean only: choose its level for the mean you want (level means "
                "33.0533, 47.8337)",
                "moves the mean only: choose its level for the mean you want (level means "
                "36.8643, 44.0228)"}));
  EXPECT_EQ(ElementTexts(optimum, "<td class=\"pooled\">"),
            std::vector<std::string>{"no effect found: any level"});
  const std::string mean = page.substr(page.find("<section id=\"anova-mean\">"));
  EXPECT_NE(mean.find("<h2>Analysis of variance of the mean</h2>\n<p class=\"note\">Made on the "
                      "24 readings"),
            std::string::npos);
  EXPECT_EQ(ElementTexts(page, "<ul class=\"pooled-because\">").size(), 2u);
  EXPECT_NE(page.find("<li>Set 1: D. Gain at level 1 does not change the predicted S/N ratio "
                      "(pooled in the S/N model); it moves the predicted mean only.</li>"),
            std::string::npos);
  EXPECT_NE(RowCells(TableMarkup(page, "prediction-table"), "S/N as coefficient of variation")
                .at(0)
                .rfind("0.0068959 (confidence interval 0.0066341 to 0.0071680", 0),
            std::string::npos);
  options.target = 40;
  l8 = AnalysedPageSheet(ScaledL8Sheet(), options);
  page = RenderArrayPage(PageSource("Scaled"), l8.experiment, l8.analysis);
  EXPECT_NE(page.find("Adjustment to the target: <strong>C. Scale at level 1 (c1), D. Gain at "
                      "level 2 (d2)</strong>, which brings the predicted mean to 36.6326 \xC2\xB5m "
                      "(3.3674 from the target)."),
            std::string::npos);
}

// The runs a gauge's resolution floored are named under the runs table;
// every term pooled, the summary says that no effect was found.
TEST(ArrayPageTest, TheRunsAResolutionFlooredAreNamed) {
  ArrayAnalysisOptions options;
  options.sn_type = ArraySnType::kNominal;
  options.resolution = 0.1;
  const AnalysedSheet l8 = AnalysedPageSheet(
      "A,B,C,y1,y2,y3\na1,b1,c1,10.2,10.5,10.3\na1,b1,c2,11.1,11.6,11.4\n"
      "a1,b2,c1,10.7,10.7,10.7\na1,b2,c2,12.0,12.6,12.2\na2,b1,c1,10.1,10.9,10.5\n"
      "a2,b1,c2,11.3,11.31,11.3\na2,b2,c1,10.8,11.5,11.1\na2,b2,c2,12.2,13.1,12.5\n",
      options);
  const std::string page = RenderArrayPage(PageSource("Gauge"), l8.experiment, l8.analysis);
  EXPECT_EQ(ElementTexts(page, "<p class=\"note\" id=\"variance-floored\">"),
            std::vector<std::string>{
                "Variance floored at the resolution's H\xC2\xB2/12 (the variance of a reading "
                "rounded to the step H) in runs 3, 6; the standard deviation shown is the one "
                "measured."});
  EXPECT_NE(page.find("<p class=\"verdict\">No effect was found: every term is pooled, so the "
                      "optimum is the overall mean.</p>"),
            std::string::npos);
}

TEST(ArrayPageTest, APooledInteractionIsTaggedAndLeavesTheAnalysisAfterPooling) {
  ArrayAnalysisOptions options;
  options.interactions = {{0, 1}};
  options.pooling = {PoolingRule::Kind::kList, {InteractionTerm(0, 1)}};
  const AnalysedSheet l8 = AnalysedPageSheet(kArrayPageL8, options);
  const std::string page = RenderArrayPage(PageSource("Gas trial"), l8.experiment, l8.analysis);
  const std::string before = page.substr(page.find("<table id=\"anova-before\""));
  const std::string after = page.substr(page.find("<table id=\"anova-after\""));
  const std::string pooled = "<th scope=\"row\">A*B <span class=\"tag\">pooled</span></th>";
  EXPECT_NE(before.substr(0, before.find("</table>")).find(pooled), std::string::npos);
  EXPECT_EQ(after.substr(0, after.find("</table>")).find("<th scope=\"row\">A*B"),
            std::string::npos);
  EXPECT_NE(page.find("Pooled error (e, A*B)"), std::string::npos);
}

TEST(ArrayPageTest, WithoutAnErrorDegreeOfFreedomIntervalsAreDashes) {
  ArrayAnalysisOptions options;
  options.pooling = {PoolingRule::Kind::kNone, {}};
  const AnalysedSheet l9 = AnalysedPageSheet(L9MachiningSheet(), options);
  const std::string page = RenderArrayPage(PageSource(""), l9.experiment, l9.analysis);
  EXPECT_NE(page.find("<h1>Parameter-design experiment</h1>"), std::string::npos);
  const std::string prediction = page.substr(page.find("<table id=\"prediction-table\""));
  EXPECT_NE(prediction.find("confidence interval</th><td class=\"num\">\xE2\x80\x93</td>"),
            std::string::npos);
  EXPECT_NE(page.find(CleanUtf8(l9.analysis.anova.after_pooling.note.value_or("?"))),
            std::string::npos);
}

// A stop raised at any look of the rendering ends it with the stop's
// status and no look after; one look later, the page as drawn without a
// stop. The tables of the observations look every so many cells, so a
// page of 27,000 observations looks many times.
TEST(ArrayPageTest, AStopAtAnyLookEndsTheRendering) {
  const AnalysedSheet l9 = AnalysedPageSheet(L9Sheet(3000), ArrayAnalysisOptions{});
  const AnalysisSource source = PageSource("Stopped");
  const std::string whole = RenderArrayPage(source, l9.experiment, l9.analysis);
  const std::vector<ArrayPageResponse> two = {{"a", source, &l9.experiment, &l9.analysis},
                                              {"b", source, &l9.experiment, &l9.analysis}};
  const std::string several = RenderSeveralArrayPage(source, two, true, nullptr, nullptr);
  StopAt never(0);
  ASSERT_EQ(RenderArrayPage(source, l9.experiment, l9.analysis, &never).value(), whole);
  const int looks = never.checks();
  EXPECT_GE(looks, 27000 / static_cast<int>(RenderStop::kCellsPerLook));
  StopAt never_several(0);
  ASSERT_EQ(RenderSeveralArrayPage(source, two, true, nullptr, nullptr, &never_several).value(),
            several);
  const int looks_several = never_several.checks();
  EXPECT_GE(looks_several, 2 * looks - 2);
  for (const int at : {1, 2, looks / 2, looks - 1, looks, looks + 1, looks_several,
                       looks_several + 1}) {
    StopAt stop(at);
    const Result<std::string> page = RenderArrayPage(source, l9.experiment, l9.analysis, &stop);
    if (at > looks) {
      EXPECT_EQ(page.value(), whole);
    } else {
      ASSERT_FALSE(page.ok()) << at;
      EXPECT_EQ(page.status().code(), Status::Code::kStopped);
      EXPECT_EQ(page.status().signal_number(), SIGTERM);
      EXPECT_EQ(stop.checks(), at) << "no look after the stop was seen";
    }
    StopAt stop_several(at);
    const Result<std::string> page_several =
        RenderSeveralArrayPage(source, two, true, nullptr, nullptr, &stop_several);
    if (at > looks_several) {
      EXPECT_EQ(page_several.value(), several);
    } else {
      ASSERT_FALSE(page_several.ok()) << at;
      EXPECT_EQ(page_several.status().signal_number(), SIGTERM);
      EXPECT_EQ(stop_several.checks(), at);
    }
  }
}

// The ids of a long markup are prefixed wherever they stand, also across
// the parts it is searched in (an MiB each), as a plain search does it.
TEST(ArrayPageTest, EveryIdOfALongMarkupIsPrefixed) {
  const auto plain = [](const std::string& markup, const std::string& prefix) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t found; (found = markup.find(" id=\"", at)) != std::string::npos;) {
      out += markup.substr(at, found - at) + " id=\"" + prefix;
      at = found + 5;
    }
    return out + markup.substr(at);
  };
  const std::size_t mib = std::size_t{1} << 20;
  std::string markup(3 * mib + 100, '.');
  for (const std::size_t at : {std::size_t{0}, mib - 5, mib - 3, mib - 1, mib, 2 * mib - 4,
                               2 * mib + 7, 3 * mib + 95}) {
    markup.replace(at, 5, " id=\"");
  }
  EXPECT_EQ(PrefixedIds(markup, "r2-"), plain(markup, "r2-"));
  EXPECT_EQ(PrefixedIds("<p id=\"a\"> id=\"", "g-"), "<p id=\"g-a\"> id=\"g-");
  EXPECT_EQ(PrefixedIds("", "g-"), "");
}

}  // namespace
}  // namespace l8
