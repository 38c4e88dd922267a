// The report page in a real browser: the program writes the page, the plot
// and the results of every bundled example in a batch run; headless
// Chromium parses the page into the DOM we meant (sections, the runs table
// with the S/N values of the results, one factor group per control factor),
// draws it (the screenshot shows the plot's lines), shows a hostile title as
// the text it is, prints on few A4 pages and fits the plot on a phone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_browser.h"
#include "support/png_image.h"
#include "support/results_fixture.h"
#include "support/run_harness.h"
#include "support/scratch_folder.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

// The plot's line colour for unpooled factors (nothing else on the page has
// it), and how near a pixel must be to count as that colour.
constexpr int kEffectRgb[3] = {0x1b, 0x4f, 0x8a};
constexpr int kNear = 40;

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir_ / "data");
  }

  static std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs the program in the scratch folder on data/BASE.PAR with `options`,
  // writing results.json, page.html and plot.svg there; returns the results.
  nlohmann::json Run(const std::string& base, const std::string& options) {
    const std::string command = "cd '" + dir_.string() + "' && SOURCE_DATE_EPOCH=0 '" +
                                L8_BINARY + "' -q " + options +
                                " --json results.json --html page.html --effects-svg plot.svg"
                                " data/" + base + ".PAR 2>err.txt";
    EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << Get(dir_ / "err.txt");
    return nlohmann::json::parse(Get(dir_ / "results.json"), nullptr, false);
  }
  void CopyExample(const std::string& base, const std::string& title = "") {
    std::string parameters = ExampleFile(base + ".PAR");
    if (!title.empty()) parameters = title + parameters.substr(parameters.find('\n'));
    std::ofstream(dir_ / "data" / (base + ".PAR"), std::ios::binary) << parameters;
    std::ofstream(dir_ / "data" / (base + ".DAT"), std::ios::binary) << ExampleFile(base + ".DAT");
  }
  std::string PageUrl() const { return "file://" + (dir_ / "page.html").string(); }

  ScratchFolder scratch_{"l8page"};
  const fs::path dir_ = scratch_.path();
};

// The part of `dom` from the first `from` to the next `to` after it.
std::string Between(const std::string& dom, const std::string& from, const std::string& to) {
  const std::size_t start = dom.find(from);
  if (start == std::string::npos) return "";
  const std::size_t end = dom.find(to, start);
  return dom.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

void ExpectDom(const std::string& dom, const nlohmann::json& results) {
  std::size_t last = 0;
  for (const char* id : {"summary", "factors", "runs", "response", "anova", "effects", "settings"}) {
    const std::size_t at = dom.find("<section id=\"" + std::string(id) + "\">");
    ASSERT_NE(at, std::string::npos) << id;
    EXPECT_GT(at, last) << id;
    last = at;
  }
  const std::string runs = Between(Between(dom, "<table id=\"runs-table\">", "</table>"),
                                   "<tbody>", "</tbody>");
  EXPECT_EQ(Occurrences(runs, "<tr>"), 8u);
  // Each run's S/N cell shows the document's value to three decimals: the
  // text has three decimals and lies within half a unit of the last.
  const std::vector<std::string> cells = ElementTexts(runs, "<td class=\"num sn\">");
  ASSERT_EQ(cells.size(), results["runs"].size());
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const std::string& cell = cells[r];
    ASSERT_EQ(cell.size() - cell.find('.'), 4u) << cell;
    EXPECT_NEAR(std::stod(cell), results["runs"][r]["sn_db"].get<double>(), 0.0005) << cell;
  }
  const std::string plot = Between(dom, "<svg id=\"effects-plot\"", "</svg>");
  std::vector<std::string> letters, expected_letters;
  for (const std::string& tag : StartTags(plot, "<g class=\"factor")) {
    letters.push_back(tag.substr(tag.find("data-letter=\"") + 13, 1));
  }
  for (const nlohmann::json& f : results["experiment"]["factors"]) expected_letters.push_back(f["letter"]);
  EXPECT_EQ(letters, expected_letters);
  EXPECT_EQ(dom.find("<script"), std::string::npos);
}

// The screenshot is not blank, and the plot is drawn: the pixels of its
// line colour span a sizeable area that holds many dark pixels.
void ExpectDrawn(const std::string& png_path) {
  std::ifstream in(png_path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  RgbImage image;
  ASSERT_EQ(DecodePng(bytes.str(), &image), "");
  std::size_t inked = 0;
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.Grey(x, y) < 200) ++inked;
      const uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
      if (std::abs(p[0] - kEffectRgb[0]) < kNear && std::abs(p[1] - kEffectRgb[1]) < kNear &&
          std::abs(p[2] - kEffectRgb[2]) < kNear) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  EXPECT_GT(inked, static_cast<std::size_t>(image.width) * image.height / 100) << "blank page";
  ASSERT_GT(right - left, 300) << "no plot lines across the page";
  ASSERT_GT(bottom - top, 80) << "no plot lines across the dB range";
  std::size_t dark = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) dark += image.Grey(x, y) < 100;
  }
  EXPECT_GT(dark, 300u) << "plot area " << left << "," << top << " to " << right << "," << bottom;
}

// A bundled example and the batch options of its run: its S/N
// characteristic, the nominal levels and one more trial set.
struct Example {
  const char* base;
  const char* options;
};

void PrintTo(const Example& example, std::ostream* out) { *out << example.base; }

class ExamplePageTest : public BrowserTest, public ::testing::WithParamInterface<Example> {};

TEST_P(ExamplePageTest, ParsesAndDraws) {
  CopyExample(GetParam().base);
  const nlohmann::json results = Run(GetParam().base, GetParam().options);
  ASSERT_TRUE(results.is_object());
  EXPECT_EQ(XmlProblem(Get(dir_ / "plot.svg")), "");
  const std::string png = (dir_ / "page.png").string();
  // The DOM and the screenshot come from two browser runs side by side.
  std::string dom, dom_error, shot_error;
  auto shot = std::async(std::launch::async, [&] {
    return Screenshot(PageUrl(), png, 1000, 5200, &shot_error);
  });
  ASSERT_TRUE(DumpDom(PageUrl(), &dom, &dom_error)) << dom_error;
  ASSERT_TRUE(shot.get()) << shot_error;
  ExpectDom(dom, results);
  ExpectDrawn(png);
  // The screenshot stays in the build folder for a person to look at.
  const fs::path kept = fs::path(L8_BUILD_DIR) / "screenshots";
  fs::create_directories(kept);
  fs::copy_file(png, kept / (std::string(GetParam().base) + ".png"),
                fs::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(
    BundledExamples, ExamplePageTest,
    ::testing::Values(Example{"SPLD7", "-s 1 -n 1,1,1,1,1 -t 1,2,1,2,1"},
                      Example{"WELDSP", "-s 1 -n 1,1,1,1,1,1,1 -t 1,2,1,2,1,2,1"},
                      Example{"FILLWT", "-s 1 -n 1,1,1,1,1,1 -t 1,2,1,2,1,2"},
                      Example{"PEELST", "-s larger -n 1,1,1,1,1 -t 1,2,1,2,1"},
                      Example{"RESIST", "-s nominal -n 1,1,1,1,1,1 -t 1,2,1,2,1,2"}),
    [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.base); });

TEST_F(BrowserTest, AHostileTitleShowsAsItsText) {
  CopyExample("SPLD7", "<script>alert(1)</script> TITLE");
  const nlohmann::json results = Run("SPLD7", "");
  EXPECT_EQ(results["experiment"]["title"], "<script>alert(1)</script> TITLE");
  std::string dom, error;
  ASSERT_TRUE(DumpDom(PageUrl(), &dom, &error)) << error;
  EXPECT_NE(dom.find("<h1>&lt;script&gt;alert(1)&lt;/script&gt; TITLE</h1>"), std::string::npos);
  EXPECT_EQ(dom.find("<script"), std::string::npos);
}

// Printed on A4, the sections follow one another instead of each starting
// a page: the bundled example takes 4 pages here (7 when every section began
// a page of its own).
TEST_F(BrowserTest, PrintsOnFewA4Pages) {
  CopyExample("SPLD7");
  Run("SPLD7", "-s 1 -n 1,1,1,1,1 -t 1,2,1,2,1");
  const fs::path pdf = dir_ / "page.pdf";
  std::string error;
  ASSERT_TRUE(PrintToPdf(PageUrl(), pdf.string(), &error)) << error;
  const int pages = PdfPageCount(Get(pdf));
  EXPECT_GE(pages, 2);
  EXPECT_LE(pages, 5) << "A4 pages";
}

// The page in a frame as wide as a phone (390 pixels), with a script of the
// test's own that writes the sizes it reads into a <pre id="measured">:
// the frame's width, the page's scroll width, and the left and right edges
// of the plot and of its title.
std::string PhoneFrame(const std::string& page) {
  std::string source;
  for (char c : page) {
    if (c == '&') source += "&amp;";
    else if (c == '"') source += "&quot;";
    else source += c;
  }
  return "<!DOCTYPE html><html><body style=\"margin:0\"><iframe id=\"phone\" width=\"390\" "
         "height=\"844\" style=\"border:0\" srcdoc=\"" + source + "\"></iframe><script>\n"
         "window.addEventListener('load', () => {\n"
         "  const d = document.getElementById('phone').contentDocument;\n"
         "  const edges = e => { const r = e.getBoundingClientRect();\n"
         "    return ' ' + Math.round(r.left) + ' ' + Math.round(r.right); };\n"
         "  const pre = document.createElement('pre');\n"
         "  pre.id = 'measured';\n"
         "  const root = d.documentElement;\n"
         "  pre.textContent = root.clientWidth + ' ' + root.scrollWidth +\n"
         "    edges(d.getElementById('effects-plot')) +\n"
         "    edges(d.querySelector('#effects-plot .title'));\n"
         "  document.body.appendChild(pre);\n"
         "});\n</script></body></html>\n";
}

TEST_F(BrowserTest, PlotAndItsTitleFitAPhone) {
  CopyExample("SPLD7");
  Run("SPLD7", "");
  std::ofstream(dir_ / "phone.html", std::ios::binary) << PhoneFrame(Get(dir_ / "page.html"));
  std::string dom, error;
  ASSERT_TRUE(DumpDom("file://" + (dir_ / "phone.html").string(), &dom, &error)) << error;
  const std::vector<std::string> measured = ElementTexts(dom, "<pre id=\"measured\">");
  ASSERT_EQ(measured.size(), 1u) << "the frame's script wrote nothing";
  std::istringstream in(measured[0]);
  int width = 0, scroll = 0, plot_left = 0, plot_right = 0, title_left = 0, title_right = 0;
  ASSERT_TRUE(in >> width >> scroll >> plot_left >> plot_right >> title_left >> title_right)
      << measured[0];
  EXPECT_EQ(width, 390);
  EXPECT_LE(scroll, width) << "the page scrolls sideways";
  EXPECT_GE(plot_left, 0);
  EXPECT_LE(plot_right, width) << "the plot is wider than the screen";
  EXPECT_GE(title_left, plot_left);
  EXPECT_LE(title_right, plot_right) << "the plot's title is cut";
  // A screenshot at that width stays in the build folder for a person.
  const fs::path kept = fs::path(L8_BUILD_DIR) / "screenshots";
  fs::create_directories(kept);
  EXPECT_TRUE(Screenshot(PageUrl(), (kept / "SPLD7-phone.png").string(), 390, 5600, &error))
      << error;
}

}  // namespace
}  // namespace l8
