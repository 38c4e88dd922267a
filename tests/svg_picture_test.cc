// The saved picture: read back into its lines, pixel rects and texts and
// compared with the screen's operation log; colours by mode; escaping.
#include "plot/svg_picture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "plot/main_effects_plot.h"
#include "support/plot_fixture.h"

namespace l8 {
namespace {

// Draws on a MemoryScreen, saves it with SvgPicture and reads the SVG text back with regular
// expressions, so that picture and screen can be compared as lists of strings in the form Describe
// gives. Parse does the reading and passes each text through Unescape; FivePlotInMode supplies the
// drawn screen for the first two tests, and the last draws its own. Parse skips whatever its
// patterns don't match, so fixed counts and direct searches of the SVG back up the lists.
std::string Unescape(std::string text) {
  // The ampersand comes last: decoded first, "&amp;lt;" would become "&lt;" and then "<" instead
  // of staying "&lt;".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (auto [entity, plain] : entities) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) {
      text.replace(at, std::string(entity).size(), plain);
    }
  }
  return text;
}

// The picture read back as the screen operations it shows, in the Describe
// form, lines first, then pixels, then texts (each kind in file order).
struct ReadBack {
  std::vector<std::string> lines, pixels, texts;
  std::vector<std::string> strokes;  // stroke colour of each line
};

ReadBack Parse(const std::string& svg) {
  ReadBack back;
  const std::regex line(
      R"re(<line x1="(-?\d+)" y1="(-?\d+)" x2="(-?\d+)" y2="(-?\d+)" stroke="(#[0-9A-F]{6})" data-colour="(\d+)"/>)re");
  const std::regex rect(R"re(<rect class="px" x="(-?\d+)" y="(-?\d+)" width="1" height="1"/>)re");
  const std::regex text(R"re(<text [^>]*data-row="(\d+)" data-col="(\d+)">([^<]*)</text>)re");
  for (std::sregex_iterator it(svg.begin(), svg.end(), line), end; it != end; ++it) {
    const std::smatch& m = *it;
    back.lines.push_back("line " + m[1].str() + "," + m[2].str() + "-" + m[3].str() + "," +
                         m[4].str() + " c" + m[6].str());
    // Pushed together with the line, so strokes[i] belongs to lines[i].
    back.strokes.push_back(m[5]);
  }
  for (std::sregex_iterator it(svg.begin(), svg.end(), rect), end; it != end; ++it) {
    // The rect pattern captures no colour, so c15 is fixed here and only pixels described with c15
    // can match.
    back.pixels.push_back("pixel " + (*it)[1].str() + "," + (*it)[2].str() + " c15");
  }
  for (std::sregex_iterator it(svg.begin(), svg.end(), text), end; it != end; ++it) {
    back.texts.push_back("text " + (*it)[1].str() + "," + (*it)[2].str() + " " +
                         Unescape((*it)[3].str()));
  }
  return back;
}

// The mode picked here must outlast the final switch to mode 0, since the tests expect the picture
// to keep its colours and data-mode.
MemoryScreen FivePlotInMode(int mode) {
  PlotRecords r = FiveFactorRecords();
  MemoryScreen screen;
  screen.SelectMode(mode);
  screen.Clear();
  PlotRange range;
  EXPECT_TRUE(PlotValueRange(r.design, r.anova, r.pooling, &range).ok());
  EXPECT_TRUE(DrawMainEffects(r.design, r.anova, r.pooling, range, &screen).ok());
  screen.SelectMode(0);  // saved after text mode is back
  return screen;
}

TEST(SvgPictureTest, ReadsBackAsTheScreenOperations) {
  MemoryScreen screen = FivePlotInMode(2);
  const std::string svg = SvgPicture(screen);
  ReadBack back = Parse(svg);
  ReadBack expected;
  // Sorted by kind because Parse loses the order between kinds; within a kind the order still
  // counts.
  for (const ScreenOp& op : screen.PictureOps()) {
    switch (op.kind) {
      case ScreenOp::Kind::kLine: expected.lines.push_back(Describe(op)); break;
      case ScreenOp::Kind::kPixel:
        if (MemoryScreen::OnScreen(op.x1, op.y1)) expected.pixels.push_back(Describe(op));
        break;
      case ScreenOp::Kind::kText: expected.texts.push_back(Describe(op)); break;
      default: break;
    }
  }
  EXPECT_EQ(back.lines, expected.lines);
  EXPECT_EQ(back.pixels, expected.pixels);
  EXPECT_EQ(back.texts, expected.texts);
  EXPECT_EQ(back.lines.size(), 20u);
  EXPECT_EQ(back.pixels.size(), 37u);  // 40 set, 3 beyond the right edge
  EXPECT_EQ(back.texts.size(), 18u);
  // Mode 2: one foreground colour on black, whatever the colour number.
  for (const std::string& stroke : back.strokes) EXPECT_EQ(stroke, "#FFFFFF");
  EXPECT_NE(svg.find("<rect class=\"screen\" x=\"0\" y=\"0\" width=\"640\" height=\"480\" "
                     "fill=\"#000000\"/>"),
            std::string::npos);
  // 200 rows stretched by 2.4 fill the 480 of the page.
  EXPECT_NE(svg.find("<g class=\"drawing\" transform=\"scale(1 2.4)\">"), std::string::npos);
  EXPECT_NE(svg.find("font-family=\"monospace\""), std::string::npos);
  EXPECT_NE(svg.find("data-mode=\"2\""), std::string::npos);
}

TEST(SvgPictureTest, ColourModesUseThePaletteByColourNumber) {
  ReadBack back = Parse(SvgPicture(FivePlotInMode(9)));
  ASSERT_EQ(back.strokes.size(), 20u);
  const char* factor_colours[] = {"#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA"};
  for (std::size_t i = 0; i < back.strokes.size(); ++i) {
    EXPECT_EQ(back.strokes[i], factor_colours[i / 4]) << back.lines[i];
  }
  EXPECT_EQ(PictureColour(9, 15), "#FFFFFF");
  EXPECT_EQ(PictureColour(2, 0), "#000000");
  EXPECT_EQ(PictureColour(2, 7), "#FFFFFF");
}

TEST(SvgPictureTest, TextsAreEscapedAndOnlyTheLastPictureIsSaved) {
  MemoryScreen screen;
  screen.Text("gone");
  screen.Clear();
  screen.Tab(3);
  screen.Text("<A&B> \"q\" 'x'");
  const std::string svg = SvgPicture(screen);
  // Searched in the raw SVG, because Parse would read unescaped quotes back just the same.
  EXPECT_NE(svg.find(">&lt;A&amp;B&gt; &quot;q&quot; &apos;x&apos;</text>"), std::string::npos);
  // A single text also proves that "gone", written before Clear, was dropped.
  EXPECT_EQ(Parse(svg).texts, std::vector<std::string>{"text 1,3 <A&B> \"q\" 'x'"});
  EXPECT_EQ(PictureFileName("SPLD7"), "SPLD7PLOT.SVG");
}

}  // namespace
}  // namespace l8
