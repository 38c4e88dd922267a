// The report page drawn from the results record of a run: sections in
// order, real tables with fixed decimals, every statistic the value of the
// results document of the same run (confidence and prediction intervals
// told apart), an aborted run's page, escaped texts, valid UTF-8, nothing
// loaded from elsewhere, and no failure on a thin record.
#include "page/effects_svg.h"
#include "page/report_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "support/page_cells.h"
#include "support/results_fixture.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

using nlohmann::json;

const char* const kSections[] = {"summary", "factors", "runs", "response",
                                 "anova", "effects", "settings"};

void ExpectSectionsInOrder(const std::string& page) {
  std::size_t last = 0;
  for (const char* id : kSections) {
    const std::size_t at = page.find("<section id=\"" + std::string(id) + "\">");
    ASSERT_NE(at, std::string::npos) << id;
    EXPECT_GT(at, last) << id;
    last = at;
  }
}

// The page is self-contained: no script, no external resource.
void ExpectSelfContained(const std::string& page) {
  for (const char* banned : {"<script", "<link", "src=", "@import", "url(", "<iframe", "<object"}) {
    EXPECT_EQ(page.find(banned), std::string::npos) << banned;
  }
}

std::string PageOf(const RunResults& results) {
  return RenderReportPage(results, RenderEffectsSvg(results));
}

std::string MasterFile(const std::string& path) {
  std::ifstream in(std::string(L8_TEST_DATA_DIR) + "/outputs/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fixture is the program's run that the outputs master keeps: the
// record gives the stored document and the stored page.
TEST(ReportPageTest, TheFixtureIsTheRunTheOutputsMasterKeeps) {
  const ExampleRun& run = Spld7Run();
  ASSERT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.document, json::parse(MasterFile("SPLD7_sn1/r.json")));
  EXPECT_TRUE(PageOf(run.results) == MasterFile("SPLD7_sn1/page.html"));
}

TEST(ReportPageTest, SectionsTablesAndNumbersOfARun) {
  const std::string page = PageOf(Spld7Run().results);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<meta name=\"viewport\""), std::string::npos);
  EXPECT_NE(page.find("@media print"), std::string::npos);
  ExpectSectionsInOrder(page);
  ExpectSelfContained(page);
  // The runs table: one S/N cell per run, 3 decimals rounded from the
  // S/N ratios the reports print (-3.9577472, -0.7773117, ...).
  EXPECT_EQ(ElementTexts(page, "<td class=\"num sn\">"),
            (std::vector<std::string>{"-3.958", "-0.777", "-8.555", "-5.423", "-3.031", "-0.566",
                                      "-6.068", "-3.215"}));
  // Observations keep the decimals their column needs: 1.1 shows 1.10.
  EXPECT_NE(page.find("<td class=\"num\">1.10</td>"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"num\">1.577</td>"), std::string::npos);  // run 1 mean
  // The summary names the optimum levels and the verdict.
  for (const char* part : {"<td class=\"optimum\">2: 180M</td>", "<td class=\"optimum\">1: 0.10MM</td>",
                           "<td class=\"pooled\">pooled: any level</td>",
                           "<strong>excellent</strong>",
                           "95 % prediction interval for the mean of 4 confirmation runs",
                           "Classic band of the reports*"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  // The analysis of variance: p-values, pooled factors marked, the rule.
  for (const char* part : {">0.0354<", ">0.0013<", "Pooled error (e, C, E)",
                           "C. DEPTH OF CUT <span class=\"tag\">pooled</span>",
                           "<strong>Pooling rule.</strong> A control factor is pooled"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  EXPECT_NE(page.find("<svg id=\"effects-plot\""), std::string::npos);
  EXPECT_NE(page.find("Pass 2: A2 B2 C2 D2 E2"), std::string::npos);
  EXPECT_NE(page.find("<th scope=\"col\">S/N (dB)</th>"), std::string::npos);
}

// The prediction at the optimum and every settings pass show the values of
// the document's statistics: each interval in its own row, in dB and in the
// characteristic's units, and the classic band beside them.
TEST(ReportPageTest, PredictionsAndIntervalsAreTheDocumentsValues) {
  const ExampleRun& run = Spld7Run();
  const std::string page = PageOf(run.results);
  const json& statistics = run.document["statistics"];
  const std::string summary = TableMarkup(page, "prediction-table");
  const json& optimum = statistics["optimum"];
  const std::vector<std::string> predicted = RowCells(summary, "Predicted at the optimum");
  ASSERT_EQ(predicted.size(), 2u);
  ExpectCellShows(predicted[0], optimum["predicted_db"], 3, "optimum eta");
  const std::vector<std::string> ci =
      RowCells(summary, "95 % confidence interval");
  const std::vector<std::string> pi =
      RowCells(summary, "95 % prediction interval for the mean of 4 confirmation runs");
  ASSERT_EQ(ci.size(), 2u);
  ASSERT_EQ(pi.size(), 2u);
  ExpectCellShows(ci[0], optimum["confidence_interval_db"], 3, "optimum confidence interval");
  ExpectCellShows(ci[1], optimum["confidence_interval"], 4, "optimum confidence interval, units");
  ExpectCellShows(pi[0], optimum["prediction_interval_db"], 3, "optimum prediction interval");
  ExpectCellShows(pi[1], optimum["prediction_interval"], 4, "optimum prediction interval, units");
  EXPECT_EQ(RowCells(summary, "Classic band of the reports*"),
            (std::vector<std::string>{"\xC2\xB1" "1.143", "0.8666 to 1.1276"}));
  ASSERT_EQ(statistics["passes"].size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string what = "pass " + std::to_string(i + 1);
    const json& pass = statistics["passes"][i];
    const std::string table = TableMarkup(page, "settings-pass-" + std::to_string(i + 1));
    const std::vector<std::string> eta = RowCells(table, "Predicted");
    const std::vector<std::string> pass_ci = RowCells(table, "95 % confidence interval");
    const std::vector<std::string> pass_pi = RowCells(table, "95 % prediction interval");
    ASSERT_EQ(eta.size(), 2u) << what;
    ASSERT_EQ(pass_ci.size(), 2u) << what;
    ASSERT_EQ(pass_pi.size(), 2u) << what;
    ExpectCellShows(eta[0], run.document["settings"]["passes"][i]["predicted_db"], 3, what);
    ExpectCellShows(pass_ci[0], pass["confidence_interval_db"], 3, what + " confidence interval");
    ExpectCellShows(pass_ci[1], pass["confidence_interval"], 4, what + " confidence, units");
    ExpectCellShows(pass_pi[0], pass["prediction_interval_db"], 3, what + " prediction interval");
    ExpectCellShows(pass_pi[1], pass["prediction_interval"], 4, what + " prediction, units");
  }
}

// The run the verdict ends: the analysis before pooling with the values
// of the document, the reason why the run ends, and no part computed
// after the verdict.
TEST(ReportPageTest, AnAbortedRunShowsTheAnalysisBeforePoolingAndWhyItEnds) {
  const ExampleRun& run = AbortedFillwtRun();
  ASSERT_EQ(run.exit_status, 1);
  ASSERT_EQ(run.document["aborted"], true);
  const std::string page = PageOf(run.results);
  ExpectSectionsInOrder(page);
  for (const char* part : {"<strong>failure</strong>", "<strong>The run was aborted</strong>",
                           "No settings were tried: the run was aborted before the optimum."}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  for (const char* table : {"optimum-table", "prediction-table", "anova-after"}) {
    EXPECT_EQ(TableMarkup(page, table), "") << table;
  }
  const std::string before = TableMarkup(page, "anova-before");
  const json& statistics = run.document["statistics"];
  const json& factors = statistics["before_pooling"]["factors"];
  ASSERT_EQ(factors.size(), 6u);
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const json& f = factors[i];
    const std::string what = "factor " + f["letter"].get<std::string>();
    const std::string label = f["letter"].get<std::string>() + ". " +
                              run.document["experiment"]["factors"][i]["name"].get<std::string>();
    const std::vector<std::string> cells = RowCells(before, XmlEscape(label));
    ASSERT_EQ(cells.size(), 7u) << what;
    ExpectCellShows(cells[1], f["ss"], 4, what + " SS");
    ExpectCellShows(cells[3], f["f_ratio"], 2, what + " F");
    ExpectCellShows(cells[5], f["percent_raw"], 1, what + " raw %");
    ExpectCellShows(cells[6], f["percent_pure"], 1, what + " pure %");
    const std::vector<std::string> response =
        RowCells(TableMarkup(page, "response-sn"), XmlEscape(label));
    ASSERT_EQ(response.size(), 4u) << what;
    ExpectCellShows(response[0], statistics["response"]["sn_db"][i]["levels"][0], 3, what);
    ExpectCellShows(response[1], statistics["response"]["sn_db"][i]["levels"][1], 3, what);
  }
}

// Two factors with the same symbol (the parameter file may repeat one):
// each row of the response table and of the analysis of variance shows
// the statistics of its own factor, as the document lists them in design
// order.
TEST(ReportPageTest, FactorsSharingASymbolShowTheirOwnStatistics) {
  std::string parameters = ExampleFile("SPLD7.PAR");
  const std::string third = "\r\nC\r\nDEPTH OF CUT\r\n";
  ASSERT_NE(parameters.find(third), std::string::npos);
  parameters.replace(parameters.find(third), third.size(), "\r\nA\r\nDEPTH OF CUT\r\n");
  const ExampleRun run =
      RunExample("SPLD7", parameters, ExampleFile("SPLD7.DAT"), 1, "1,1,1,1,1", {});
  ASSERT_EQ(run.exit_status, 0);
  const std::string page = PageOf(run.results);
  const json& statistics = run.document["statistics"];
  for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
    // C is pooled: its header is tagged.
    const std::string label =
        "A. " + run.document["experiment"]["factors"][i]["name"].get<std::string>() +
        (run.document["factors"][i]["pooled"] == true ? " <span class=\"tag\">pooled</span>" : "");
    ASSERT_EQ(statistics["response"]["sn_db"][i]["letter"], "A");
    const std::vector<std::string> response = RowCells(TableMarkup(page, "response-sn"), label);
    ASSERT_EQ(response.size(), 4u) << label;
    ExpectCellShows(response[0], statistics["response"]["sn_db"][i]["levels"][0], 3, label);
    ExpectCellShows(response[1], statistics["response"]["sn_db"][i]["levels"][1], 3, label);
    const std::vector<std::string> anova = RowCells(TableMarkup(page, "anova-before"), label);
    ASSERT_EQ(anova.size(), 7u) << label;
    ExpectCellShows(anova[1], statistics["before_pooling"]["factors"][i]["ss"], 4, label);
  }
}

TEST(ReportPageTest, InputTextsAreEscapedAndTheWholePageIsValidUtf8) {
  RunResults results = Spld7Run().results;
  results.experiment.title = "<script>alert(1)</script> TITLE";
  results.experiment.factors[0].name = "\xC3\x84NDERUNG & \"CO\"";  // UTF-8 as in the record
  results.experiment.units = "\xC2\xB5M\x1B";                      // an ESC
  const std::string page = PageOf(results);
  ExpectSelfContained(page);
  EXPECT_NE(page.find("<h1>&lt;script&gt;alert(1)&lt;/script&gt; TITLE</h1>"), std::string::npos);
  EXPECT_NE(page.find("\xC3\x84NDERUNG &amp; &quot;CO&quot;"), std::string::npos);
  EXPECT_NE(page.find("(\xC2\xB5M\xEF\xBF\xBD)"), std::string::npos);
  std::string without_line_ends = page;
  std::erase(without_line_ends, '\n');
  EXPECT_EQ(CleanUtf8(without_line_ends), without_line_ends);
}

TEST(ReportPageTest, AThinRecordStillGivesEverySection) {
  RunResults without_statistics = Spld7Run().results;
  without_statistics.analysis.reset();
  without_statistics.settings.reset();
  for (const RunResults& results : {RunResults(), without_statistics}) {
    const std::string page = RenderReportPage(results, "<svg></svg>");
    ExpectSectionsInOrder(page);
    ExpectSelfContained(page);
    EXPECT_NE(page.find("No settings were tried"), std::string::npos);
  }
}

// What a reader who never saw the dialogue needs from the settings: the gain
// in dB of every pass, what pass 1 tried, and what a level of 0 means.
TEST(ReportPageTest, SettingsPassesSayWhatTheyTriedAndTheirGainInDb) {
  RunResults results = Spld7Run().results;
  std::string page = RenderReportPage(results, "<svg></svg>");
  // predicted_db - nominal_db of the passes: 0.10007596 + 4.265774,
  // -3.6324036 + 4.265774 and -2.082849 + 4.265774.
  for (const char* part :
       {"<th scope=\"row\">Improvement over the nominal</th><td class=\"num\">4.366</td>",
        "<th scope=\"row\">Improvement over the nominal</th><td class=\"num\">0.633</td>",
        "<th scope=\"row\">Improvement over the nominal</th><td class=\"num\">2.183</td>",
        "Pass 1: A2 B1 C0 D2 E0 (the optimum levels)</caption>",
        "pass 1 the set given as the optimum, every later pass a further set to try",
        "A level of 0, as in C0, leaves that factor out of the prediction"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  for (const char* gone : {"optimum prompt", "Level 0 leaves"}) {
    EXPECT_EQ(page.find(gone), std::string::npos) << gone;
  }
  // A first pass other than the optimum levels (as typed in the dialogue).
  results.settings->passes[0].levels = {2, 1, 1, 2, 1};
  page = RenderReportPage(results, "<svg></svg>");
  EXPECT_NE(page.find("Pass 1: A2 B1 C1 D2 E1 (the set given as the optimum)</caption>"),
            std::string::npos);
}

TEST(ReportPageTest, ThePredictionIntervalCountsItsConfirmationRuns) {
  const struct {
    int runs;
    const char* words;
  } cases[] = {{1, "95 % prediction interval for 1 confirmation run</th>"},
               {2, "95 % prediction interval for the mean of 2 confirmation runs</th>"},
               {4, "95 % prediction interval for the mean of 4 confirmation runs</th>"}};
  for (const auto& c : cases) {
    RunResults results = Spld7Run().results;
    results.analysis->options.confirmation_runs = c.runs;
    const std::string page = RenderReportPage(results, "<svg></svg>");
    EXPECT_NE(page.find(c.words), std::string::npos) << c.runs;
  }
}

// The observation columns carry their noise conditions in the order of the
// experimenter's log (the first noise factor's level changing slowest) when
// there is one condition per observation; otherwise a note says they are not
// matched.
TEST(ReportPageTest, ObservationColumnsCarryTheirNoiseConditions) {
  const NoiseFactor lot{"LOT", 7, {"L-A", "L-B", "L-C"}};
  const NoiseFactor shift{"SHIFT", 8, {"DAY", "NIGHT"}};
  const NoiseFactor dry{"AIR", 9, {"DRY", "HUMID"}};
  const struct {
    const char* what;
    std::vector<NoiseFactor> noise;
    std::size_t nobs;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"none",
       {},
       3,
       {"<th scope=\"col\">3</th>"},
       {"class=\"condition\"", "noise condition"}},
      {"one factor",
       {lot},
       3,
       {"<th scope=\"col\">1<span class=\"condition\"><br>L-A</span></th>",
        "<th scope=\"col\">3<span class=\"condition\"><br>L-C</span></th>",
        "headed by its noise condition: the level of LOT. Observation k of run r is row 10r + k "
        "of the experimenter's log."},
       {}},
      {"two factors",
       {shift, dry},
       4,
       {"<th scope=\"col\">2<span class=\"condition\"><br>DAY<br>HUMID</span></th>",
        "<th scope=\"col\">3<span class=\"condition\"><br>NIGHT<br>DRY</span></th>",
        "the levels of SHIFT and AIR, top to bottom"},
       {}},
      {"twelve conditions in their own table",
       {lot, shift, dry},
       12,
       {"<th scope=\"col\">1<span class=\"condition\"><br>L-A<br>DAY<br>DRY</span></th>",
        "<th scope=\"col\">12<span class=\"condition\"><br>L-C<br>NIGHT<br>HUMID</span></th>",
        "the levels of LOT, SHIFT and AIR, top to bottom. Observation k of run r is row 100r + k"},
       {}},
      {"counts that differ",
       {shift},
       3,
       {"The runs have 3 observations each, but the noise factors make 2 conditions, so the "
        "observations are not matched to noise conditions."},
       {"class=\"condition\""}},
  };
  for (const auto& c : cases) {
    RunResults results = Spld7Run().results;
    results.experiment.noise_factors = c.noise;
    for (ResultsRunRow& run : results.runs) run.observations = std::vector<double>(c.nobs, 1.5);
    const std::string page = RenderReportPage(results, "<svg></svg>");
    for (const std::string& part : c.present) {
      EXPECT_NE(page.find(part), std::string::npos) << c.what << ": " << part;
    }
    for (const std::string& part : c.absent) {
      EXPECT_EQ(page.find(part), std::string::npos) << c.what << ": " << part;
    }
  }
}

}  // namespace
}  // namespace l8
