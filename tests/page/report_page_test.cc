// The report page drawn from a results document: sections in order, real
// tables with fixed decimals, escaped texts, valid UTF-8, nothing loaded
// from elsewhere, and no failure on a thin document.
#include "page/report_page.h"
#include "page/effects_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "support/results_fixture.h"
#include "support/results_reader.h"

namespace l8 {
namespace {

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

TEST(ReportPageTest, SectionsTablesAndNumbersFromTheDocument) {
  const nlohmann::json doc = ResultsFixture("spld7");
  const std::string page = RenderReportPage(ResultsFromJson(doc), RenderEffectsSvg(ResultsFromJson(doc)));
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<meta name=\"viewport\""), std::string::npos);
  EXPECT_NE(page.find("@media print"), std::string::npos);
  ExpectSectionsInOrder(page);
  ExpectSelfContained(page);
  // The runs table: one S/N cell per run, 3 decimals from the document.
  std::vector<std::string> expected;
  for (const nlohmann::json& run : doc["runs"]) expected.push_back(FixedDecimals(run["sn_db"], 3));
  EXPECT_EQ(ElementTexts(page, "<td class=\"num sn\">"), expected);
  EXPECT_EQ(expected[0], "-3.958");  // -3.9577472
  EXPECT_EQ(expected[5], "-0.566");  // -0.5657...
  // Observations keep the decimals their column needs: 1.1 shows 1.10.
  EXPECT_NE(page.find("<td class=\"num\">1.10</td>"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"num\">1.577</td>"), std::string::npos);  // run 1 mean
  // The summary names the optimum levels, the verdict and the intervals.
  for (const char* part : {"<td class=\"optimum\">2: 180M</td>", "<td class=\"optimum\">1: 0.10MM</td>",
                           "<td class=\"pooled\">pooled: either level</td>",
                           "<strong>excellent</strong>", ">-1.196 to 1.396<", ">0.8515 to 1.1476<",
                           ">-1.487 to 1.687<", ">\xC2\xB1" "1.143<", ">0.8666 to 1.1276<",
                           "95 % prediction interval for the mean of 4 confirmation runs",
                           "Classic band of the reports*"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  // The analysis of variance: p-values, pooled factors marked, the rule.
  for (const char* part : {">0.0354<", ">0.0013<", "Pooled error (e, C, E)",
                           "C. DEPTH OF C <span class=\"tag\">pooled</span>",
                           "<strong>Pooling rule.</strong> A control factor is pooled"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  EXPECT_NE(page.find("<svg id=\"effects-plot\""), std::string::npos);
  EXPECT_NE(page.find("Pass 2: A1 B2 C1 D2 E1"), std::string::npos);
  EXPECT_NE(page.find("<th scope=\"col\">S/N (dB)</th>"), std::string::npos);
}

TEST(ReportPageTest, InputTextsAreEscapedAndTheWholePageIsValidUtf8) {
  nlohmann::json doc = ResultsFixture("spld7");
  doc["experiment"]["title"] = "<script>alert(1)</script> TITLE";
  doc["experiment"]["factors"][0]["name"] = "\xC3\x84NDERUNG & \"CO\"";  // UTF-8 as in the document
  doc["experiment"]["units"] = "\xC2\xB5M\x1B";                         // an ESC
  const std::string page = RenderReportPage(ResultsFromJson(doc), RenderEffectsSvg(ResultsFromJson(doc)));
  ExpectSelfContained(page);
  EXPECT_NE(page.find("<h1>&lt;script&gt;alert(1)&lt;/script&gt; TITLE</h1>"), std::string::npos);
  EXPECT_NE(page.find("\xC3\x84NDERUNG &amp; &quot;CO&quot;"), std::string::npos);
  EXPECT_NE(page.find("(\xC2\xB5M\xEF\xBF\xBD)"), std::string::npos);
  std::string without_line_ends = page;
  std::erase(without_line_ends, '\n');
  EXPECT_EQ(CleanUtf8(without_line_ends), without_line_ends);
}

TEST(ReportPageTest, AThinDocumentStillGivesEverySection) {
  for (const char* text : {"{}", "null", "{\"runs\": 5, \"settings\": null, \"statistics\": []}"}) {
    const std::string page = RenderReportPage(ResultsFromJson(nlohmann::json::parse(text)), "<svg></svg>");
    ExpectSectionsInOrder(page);
    ExpectSelfContained(page);
    EXPECT_NE(page.find("No settings were tried"), std::string::npos) << text;
  }
}


// What a reader who never saw the dialogue needs from the settings: the gain
// in dB of every pass, what pass 1 tried, and what a level of 0 means.
TEST(ReportPageTest, SettingsPassesSayWhatTheyTriedAndTheirGainInDb) {
  nlohmann::json doc = ResultsFixture("spld7");
  std::string page = RenderReportPage(ResultsFromJson(doc), "<svg></svg>");
  // predicted_db - nominal_db: 0.10007596 + 4.265774 and -5.0908737 + 4.265774.
  for (const char* part :
       {"<th scope=\"row\">Improvement over the nominal</th><td class=\"num\">4.366</td>",
        "<th scope=\"row\">Improvement over the nominal</th><td class=\"num\">-0.825</td>",
        "Pass 1: A2 B1 C0 D2 E0 (the optimum levels)</caption>",
        "pass 1 the set given as the optimum, every later pass a further set to try",
        "A level of 0, as in C0, leaves that factor out of the prediction"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  for (const char* gone : {"optimum prompt", "Level 0 leaves"}) {
    EXPECT_EQ(page.find(gone), std::string::npos) << gone;
  }
  // A first pass other than the optimum levels (as typed in the dialogue).
  doc["settings"]["passes"][0]["levels"] = {2, 1, 1, 2, 1};
  page = RenderReportPage(ResultsFromJson(doc), "<svg></svg>");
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
    nlohmann::json doc = ResultsFixture("spld7");
    doc["statistics"]["confirmation_runs"] = c.runs;
    const std::string page = RenderReportPage(ResultsFromJson(doc), "<svg></svg>");
    EXPECT_NE(page.find(c.words), std::string::npos) << c.runs;
  }
}

// The observation columns carry their noise conditions in the order of the
// experimenter's log (the first noise factor's level changing slowest) when
// there is one condition per observation; otherwise a note says they are not
// matched.
TEST(ReportPageTest, ObservationColumnsCarryTheirNoiseConditions) {
  const nlohmann::json lot = {{"name", "LOT"}, {"column", 7}, {"levels", {"L-A", "L-B", "L-C"}}};
  const nlohmann::json shift = {{"name", "SHIFT"}, {"column", 8}, {"levels", {"DAY", "NIGHT"}}};
  const nlohmann::json dry = {{"name", "AIR"}, {"column", 9}, {"levels", {"DRY", "HUMID"}}};
  const struct {
    const char* what;
    nlohmann::json noise;
    std::size_t nobs;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"none",
       nlohmann::json::array(),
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
    nlohmann::json doc = ResultsFixture("spld7");
    doc["experiment"]["noise_factors"] = c.noise;
    for (nlohmann::json& run : doc["runs"]) {
      run["observations"] = std::vector<double>(c.nobs, 1.5);
    }
    const std::string page = RenderReportPage(ResultsFromJson(doc), "<svg></svg>");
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
