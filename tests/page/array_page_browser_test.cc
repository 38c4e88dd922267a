// The page of analyse in a real browser, for sheets that design writes and
// the test fills in: an L9, a mixed L18 and an L16 with two interactions.
// Headless Chromium parses each page into the DOM we meant (the sections in
// order, a factor group per factor with a marker per level, an interaction
// plot per interaction, the runs table with the S/N values of the results
// document), draws it (the screenshot shows the effect lines, and stays in
// build/screenshots for a person to look at) and prints it on a few A4
// pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "base/fixed_decimals.h"
#include "support/headless_browser.h"
#include "support/png_image.h"
#include "support/results_fixture.h"
#include "support/scratch_folder.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

// The effects plot's line colour for unpooled factors, and how near a
// pixel must be to count as that colour.
constexpr int kArrayEffectRgb[3] = {0x1b, 0x4f, 0x8a};
constexpr int kArrayNear = 40;

// A factor as design is given it, with the effect of each level on the
// measured value.
struct SheetFactor {
  std::string name;
  std::vector<std::string> levels;
  std::vector<double> effects;
};

// A study: the array, its factors, the interactions planned, and the
// options of analyse.
struct ArrayStudy {
  std::string name;  // the sheet's base name and the screenshot's
  std::string array;
  std::vector<SheetFactor> factors;
  std::vector<std::string> interactions;
  std::string options;
};

void PrintTo(const ArrayStudy& study, std::ostream* out) { *out << study.name; }

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> SplitCells(const std::string& line) {
  std::vector<std::string> cells(1);
  for (char c : line) {
    if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// The sheet design wrote, with its empty response cells filled: the sum of
// the factors' level effects, for the first interaction a bonus when both
// of its factors stand at their last level, and a small spread that differs
// by run and observation.
std::string FilledSheet(const std::string& sheet, const ArrayStudy& study) {
  std::istringstream in(sheet);
  std::string line, out;
  std::getline(in, line);
  const std::vector<std::string> header = SplitCells(line);
  out = line + "\n";
  for (int run = 1; std::getline(in, line); ++run) {
    std::vector<std::string> cells = SplitCells(line);
    double value = 20;
    std::vector<bool> at_last(study.factors.size(), false);
    for (std::size_t f = 0; f < study.factors.size(); ++f) {
      const SheetFactor& factor = study.factors[f];
      const std::string& cell = cells[2 + f];  // after run and order
      for (std::size_t j = 0; j < factor.levels.size(); ++j) {
        if (factor.levels[j] == cell) value += factor.effects[j];
      }
      at_last[f] = cell == factor.levels.back();
    }
    if (!study.interactions.empty() && at_last[0] && at_last[1]) value += 1.5;
    std::string filled;
    for (std::size_t c = 0; c < header.size(); ++c) {
      std::string text = cells[c];
      if (header[c][0] == 'y') {
        const double spread = 0.08 * ((run * 7 + static_cast<int>(c) * 3) % 5) - 0.16;
        text = FixedDecimals(value + spread, 2);
      }
      filled += (c == 0 ? "" : ",") + text;
    }
    out += filled + "\n";
  }
  return out;
}

class ArrayPageBrowserTest : public ::testing::TestWithParam<ArrayStudy> {
 protected:
  int Program(const std::string& arguments) {
    const std::string command = "cd '" + dir_.string() + "' && '" + L8_BINARY + "' " + arguments +
                                " </dev/null >out.txt 2>err.txt";
    return std::system(command.c_str());
  }

  // Plans the study with design, fills in the sheet and analyses it into
  // results.json, page.html and plot.svg; returns the results.
  nlohmann::json Analyse(const ArrayStudy& study) {
    std::string design = "design " + study.array + " --repetitions 3 -o " + study.name + ".csv";
    for (const SheetFactor& factor : study.factors) {
      std::string levels;
      for (const std::string& level : factor.levels) levels += (levels.empty() ? "" : ",") + level;
      design += " --factor '" + factor.name + "=" + levels + "'";
    }
    for (const std::string& term : study.interactions) design += " --interaction " + term;
    EXPECT_EQ(Program(design), 0) << design << "\n" << FileText(dir_ / "err.txt");
    const fs::path sheet = dir_ / (study.name + ".csv");
    const std::string filled = FilledSheet(FileText(sheet), study);
    std::ofstream(sheet, std::ios::binary) << filled;
    std::string analyse = "analyse " + study.name + ".csv " + study.options +
                          " --json results.json --html page.html --effects-svg plot.svg";
    for (const std::string& term : study.interactions) analyse += " --interaction " + term;
    EXPECT_EQ(Program(analyse), 0) << analyse << "\n" << FileText(dir_ / "err.txt");
    return nlohmann::json::parse(FileText(dir_ / "results.json"), nullptr, false);
  }
  std::string PageUrl() const { return "file://" + (dir_ / "page.html").string(); }

  ScratchFolder scratch_{"l8arraypage"};
  const fs::path dir_ = scratch_.path();
};

// The part of `text` from the first `from` up to the next `to` after it.
std::string DomSpan(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return "";
  const std::size_t end = text.find(to, start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::size_t DomCount(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string DomAttribute(const std::string& tag, const std::string& name) {
  const std::size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  const std::size_t start = at + name.size() + 3;
  return tag.substr(start, tag.find('"', start) - start);
}

void ExpectSections(const std::string& dom, bool interactions) {
  std::vector<std::string> ids;
  for (const std::string& tag : StartTags(dom, "<section id=\""))
    ids.push_back(DomAttribute(tag, "id"));
  // Every study has an S/N type, so the means' analysis has its section.
  std::vector<std::string> expected = {"summary", "factors",    "runs",   "response",
                                       "anova",   "anova-mean", "effects"};
  if (interactions) expected.push_back("interactions");
  expected.push_back("predictions");
  EXPECT_EQ(ids, expected);
}

// One factor group per factor, in letter order, saying its level count and
// holding one marker per level.
void ExpectFactorGroups(const std::string& dom, const nlohmann::json& results) {
  const std::string plot = DomSpan(dom, "<svg id=\"effects-plot\"", "</svg>");
  const nlohmann::json& factors = results["factors"];
  std::vector<std::size_t> starts;
  for (std::size_t at = plot.find("<g class=\"factor"); at != std::string::npos;
       at = plot.find("<g class=\"factor", at + 1)) {
    starts.push_back(at);
  }
  ASSERT_EQ(starts.size(), factors.size());
  for (std::size_t f = 0; f < starts.size(); ++f) {
    const std::string group = plot.substr(
        starts[f], f + 1 < starts.size() ? starts[f + 1] - starts[f] : std::string::npos);
    const std::string tag = group.substr(0, group.find('>'));
    const std::size_t levels = factors[f]["level_names"].size();
    EXPECT_EQ(DomAttribute(tag, "data-letter"), factors[f]["letter"]);
    EXPECT_EQ(DomAttribute(tag, "data-levels"), std::to_string(levels)) << tag;
    EXPECT_EQ(DomCount(group, "<circle class=\"marker\""), levels) << tag;
  }
}

void ExpectRunsTable(const std::string& dom, const nlohmann::json& results) {
  const std::string body =
      DomSpan(DomSpan(dom, "<table id=\"runs-table\">", "</table>"), "<tbody>", "</tbody>");
  EXPECT_EQ(DomCount(body, "<tr>"), results["runs"].size());
  std::vector<std::string> sn;
  for (const nlohmann::json& run : results["runs"]) {
    sn.push_back(FixedDecimals(run["sn_db"].get<double>(), 3));
  }
  EXPECT_EQ(ElementTexts(body, "<td class=\"num sn\">"), sn);
}

// The screenshot is not blank, and the effect lines are drawn: the pixels
// of their colour span a sizeable area.
void ExpectLinesDrawn(const std::string& png_path) {
  RgbImage image;
  ASSERT_EQ(DecodePng(FileText(png_path), &image), "");
  std::size_t inked = 0, coloured = 0;
  int left = image.width, right = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.Grey(x, y) < 200) ++inked;
      const uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
      if (std::abs(p[0] - kArrayEffectRgb[0]) < kArrayNear &&
          std::abs(p[1] - kArrayEffectRgb[1]) < kArrayNear &&
          std::abs(p[2] - kArrayEffectRgb[2]) < kArrayNear) {
        ++coloured;
        left = std::min(left, x), right = std::max(right, x);
      }
    }
  }
  EXPECT_GT(inked, static_cast<std::size_t>(image.width) * image.height / 100) << "blank page";
  EXPECT_GT(right - left, 300) << "no effect lines across the plot";
  EXPECT_GT(coloured, 500u);
}

TEST_P(ArrayPageBrowserTest, ParsesAndDraws) {
  const ArrayStudy& study = GetParam();
  const nlohmann::json results = Analyse(study);
  ASSERT_TRUE(results.is_object());
  EXPECT_EQ(XmlProblem(FileText(dir_ / "plot.svg")), "");
  const std::string png = (dir_ / "page.png").string();
  std::string dom, dom_error, shot_error;
  auto shot = std::async(std::launch::async,
                         [&] { return Screenshot(PageUrl(), png, 1000, 6400, &shot_error); });
  ASSERT_TRUE(DumpDom(PageUrl(), &dom, &dom_error)) << dom_error;
  ASSERT_TRUE(shot.get()) << shot_error;
  EXPECT_EQ(dom.find("<script"), std::string::npos);
  ExpectSections(dom, !study.interactions.empty());
  ExpectFactorGroups(dom, results);
  const std::string interactions = DomSpan(dom, "<section id=\"interactions\">", "</section>");
  EXPECT_EQ(DomCount(interactions, "<svg class=\"interaction-plot\""), study.interactions.size());
  for (const std::string& term : study.interactions) {
    EXPECT_NE(interactions.find("data-term=\"" + term + "\""), std::string::npos) << term;
  }
  ExpectRunsTable(dom, results);
  ExpectLinesDrawn(png);
  // Printed on A4 it takes a few pages, the sections following one another.
  const fs::path pdf = dir_ / "page.pdf";
  std::string pdf_error;
  ASSERT_TRUE(PrintToPdf(PageUrl(), pdf.string(), &pdf_error)) << pdf_error;
  const int pages = PdfPageCount(FileText(pdf));
  EXPECT_GE(pages, 2);
  EXPECT_LE(pages, 6) << "A4 pages";
  const fs::path kept = fs::path(L8_BUILD_DIR) / "screenshots";
  fs::create_directories(kept);
  fs::copy_file(png, kept / ("array-" + study.name + ".png"), fs::copy_options::overwrite_existing);
}

const SheetFactor kTemp{"Temp", {"150", "165", "180"}, {0, -0.6, 0.4}};
const SheetFactor kPressure{"Pressure", {"low", "mid", "high"}, {0.5, 0, -0.3}};
const SheetFactor kNozzle{"Nozzle", {"N1", "N2", "N3"}, {0, 0.05, -0.05}};
const SheetFactor kResin{"Resin", {"R1", "R2", "R3"}, {0, -0.4, 0.2}};

INSTANTIATE_TEST_SUITE_P(
    Arrays, ArrayPageBrowserTest,
    ::testing::Values(ArrayStudy{"l9", "L9", {kTemp, kPressure, kNozzle, kResin}, {}, "--pool C"},
                      ArrayStudy{
                          "l18",
                          "L18",
                          {{"Wash", {"off", "on"}, {0.1, -0.1}},
                           kTemp,
                           {"Time", {"10", "20", "30"}, {0, 0.02, -0.03}},
                           kPressure,
                           kNozzle,
                           {"Speed", {"slow", "mid", "fast"}, {0, 0.03, 0.01}},
                           kResin,
                           {"Cure", {"short", "mid", "long"}, {0.04, 0, 0.02}}},
                          {},
                          "--sn smaller --characteristic 'Coating thickness' --units µm --title "
                          "'Spray coating trial'"},
                      ArrayStudy{"l16",
                                 "L16",
                                 {{"Temp", {"lo", "hi"}, {0, 1}},
                                  {"Time", {"short", "long"}, {0, -0.5}},
                                  {"Gas", {"N2", "Ar"}, {0, 0.3}},
                                  {"Flow", {"lo", "hi"}, {0, 0.02}},
                                  {"Coat", {"thin", "thick"}, {0, 0.8}}},
                                 {"A*B", "A*C"},
                                 "--sn larger"}),
    [](const ::testing::TestParamInfo<ArrayStudy>& info) { return info.param.name; });

}  // namespace
}  // namespace l8
