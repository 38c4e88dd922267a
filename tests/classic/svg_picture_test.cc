// The saved picture: read back into its lines, pixel rects and texts and
// compared with the screen's operation log; colours by mode; escaping;
// well-formed UTF-8 XML whatever bytes the texts hold.
#include "classic/svg_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/main_effects_plot.h"
#include "support/plot_fixture.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

std::string Unescape(std::string text) {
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

// The value of attribute `name` in the element text `element`, or "?".
std::string Attribute(const std::string& element, const std::string& name) {
  const std::string key = " " + name + "=\"";
  std::size_t at = element.find(key);
  if (at == std::string::npos) return "?";
  at += key.size();
  return element.substr(at, element.find('"', at) - at);
}

// Every element that starts with `opening`, up to the end of its start tag.
std::vector<std::string> Elements(const std::string& svg, const std::string& opening) {
  std::vector<std::string> found;
  for (std::size_t at = svg.find(opening); at != std::string::npos;
       at = svg.find(opening, at + 1)) {
    found.push_back(svg.substr(at, svg.find('>', at) + 1 - at));
  }
  return found;
}

ReadBack Parse(const std::string& svg) {
  ReadBack back;
  for (const std::string& e : Elements(svg, "<line ")) {
    back.lines.push_back("line " + Attribute(e, "x1") + "," + Attribute(e, "y1") + "-" +
                         Attribute(e, "x2") + "," + Attribute(e, "y2") + " c" +
                         Attribute(e, "data-colour"));
    back.strokes.push_back(Attribute(e, "stroke"));
  }
  for (const std::string& e : Elements(svg, "<rect class=\"px\"")) {
    EXPECT_EQ(Attribute(e, "width") + "x" + Attribute(e, "height"), "1x1") << e;
    back.pixels.push_back("pixel " + Attribute(e, "x") + "," + Attribute(e, "y") + " c15");
  }
  for (std::size_t at = svg.find("<text "); at != std::string::npos;
       at = svg.find("<text ", at + 1)) {
    const std::size_t open_end = svg.find('>', at);
    const std::string element = svg.substr(at, open_end + 1 - at);
    const std::string content = svg.substr(open_end + 1, svg.find("</text>", at) - open_end - 1);
    back.texts.push_back("text " + Attribute(element, "data-row") + "," +
                         Attribute(element, "data-col") + " " + Unescape(content));
  }
  return back;
}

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
  EXPECT_EQ(XmlProblem(svg), "");
  ReadBack back = Parse(svg);
  ReadBack expected;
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
  EXPECT_NE(svg.find(">&lt;A&amp;B&gt; &quot;q&quot; &apos;x&apos;</text>"), std::string::npos);
  EXPECT_EQ(Parse(svg).texts, std::vector<std::string>{"text 1,3 <A&B> \"q\" 'x'"});
  EXPECT_EQ(PictureFileName("SPLD7"), "SPLD7PLOT.SVG");
}

TEST(SvgPictureTest, Latin1AndControlCharactersGiveWellFormedUtf8) {
  MemoryScreen screen;
  screen.SelectMode(2);
  screen.Clear();
  screen.Line(0, 0, 10, 10, 15);
  // A level name with "Ä" as the parameter file holds it (one byte), a name
  // with an ESC and a NUL, and markup characters.
  screen.Text("\xC4" "TZEN");
  screen.EndLine();
  screen.Text(std::string("A\x1B\0B", 4));
  screen.EndLine();
  screen.Text("<&>\"'");
  const std::string svg = SvgPicture(screen);
  EXPECT_EQ(XmlProblem(svg), "") << svg;
  EXPECT_NE(svg.find(">\xC3\x84TZEN</text>"), std::string::npos);
  EXPECT_NE(svg.find(">A\xEF\xBF\xBD\xEF\xBF\xBD" "B</text>"), std::string::npos);
  EXPECT_NE(svg.find(">&lt;&amp;&gt;&quot;&apos;</text>"), std::string::npos);
  // Each text keeps the width of its screen cells, one per input byte.
  EXPECT_NE(svg.find("textLength=\"40\""), std::string::npos);
}

}  // namespace
}  // namespace l8
