// The console picture of the graphics screen: braille reduction of each
// 8 x 8 cell, texts over pixels, and rows that fit the 80-column console.
#include "classic/text_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/main_effects_plot.h"
#include "classic/output_stream.h"
#include "support/lines_sink.h"
#include "support/plot_fixture.h"

namespace l8 {
namespace {

// UTF-8 of U+2800 + dots.
std::string Braille(int dots) {
  const int code = 0x2800 + dots;
  return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

TEST(TextPictureTest, EachFourByTwoPixelBlockIsOneBrailleDot) {
  struct Case {
    std::vector<std::pair<int, int>> pixels;  // in the cell at row 1, column 1
    int dots;
  } cases[] = {
      {{{0, 0}}, 0x01},                  // dot 1: top left
      {{{3, 1}}, 0x01},                  // the same 4 x 2 block
      {{{4, 0}}, 0x08},                  // dot 4: top right
      {{{0, 2}}, 0x02},                  // dot 2
      {{{7, 5}}, 0x20},                  // dot 6
      {{{0, 6}}, 0x40},                  // dot 7: bottom left
      {{{7, 7}}, 0x80},                  // dot 8: bottom right
      {{{0, 0}, {4, 2}, {1, 7}}, 0x51},  // dots 1, 5 and 7 together
  };
  for (const Case& c : cases) {
    MemoryScreen screen;
    for (auto [x, y] : c.pixels) screen.SetPixel(x, y);
    EXPECT_EQ(BrailleCell(screen, 1, 1), Braille(c.dots)) << "dots " << c.dots;
    EXPECT_EQ(TextPicture(screen)[0], Braille(c.dots)) << "dots " << c.dots;
  }
}

TEST(TextPictureTest, TextsShowOverPixelsAndBlankCellsStayBlank) {
  MemoryScreen screen;
  screen.Line(0, 0, 639, 0, 1);  // a full top row of pixels: dots 1 and 4
  screen.Tab(3);
  screen.Text("A B");            // its blank does not hide the pixels
  screen.SetPixel(17, 9);        // row 2, column 3: its top-left block, dot 1
  std::vector<std::string> picture = TextPicture(screen);
  ASSERT_EQ(picture.size(), 25u);
  std::string top;
  for (int col = 1; col <= 80; ++col) {
    top += col == 3 ? "A" : col == 5 ? "B" : Braille(0x09);
  }
  EXPECT_EQ(picture[0], top);
  EXPECT_EQ(picture[1], "  " + Braille(0x01));  // trailing blanks dropped
  for (int row = 2; row < 25; ++row) EXPECT_EQ(picture[row], "") << row;
}

TEST(TextPictureTest, AFullRowStaysOneConsoleLine) {
  MemoryScreen screen;
  screen.Line(0, 0, 639, 0, 1);
  std::string row = TextPicture(screen)[0];
  LinesSink sink;
  OutputStream console(&sink, 80);
  console.Text("X").EndLine();
  console.Utf8Text(row).EndLine();
  console.Text("AB").Utf8Text(row).EndLine();  // does not fit: a new line first
  EXPECT_EQ(sink.Lines(), (std::vector<std::string>{"X", row, "AB", row}));
}

TEST(TextPictureTest, FiveFactorPlot) {
  PlotRecords r = FiveFactorRecords();
  MemoryScreen screen;
  screen.SelectMode(2);
  screen.Clear();
  PlotRange range;
  ASSERT_TRUE(PlotValueRange(r.design, r.anova, r.pooling, &range).ok());
  ASSERT_TRUE(DrawMainEffects(r.design, r.anova, r.pooling, range, &screen).ok());
  std::vector<std::string> picture = TextPicture(screen);
  EXPECT_EQ(picture[1].substr(0, 11), "  -17.5  dB");
  EXPECT_EQ(picture[19], std::string(16, ' ') + "A1A2" + std::string(10, ' ') + "B1B2" +
                             std::string(10, ' ') + "C1C2" + std::string(10, ' ') + "D1D2" +
                             std::string(10, ' ') + "E1E2");
  EXPECT_EQ(picture[20], std::string(58, ' ') + "POOLED" + std::string(8, ' ') + "POOLED");
  EXPECT_EQ(picture[22], " TYPE <SPACEBAR> TO CONTINUE");
  // The tick at (138, 135): the left half of column 18, bottom of row 17.
  EXPECT_EQ(BrailleCell(screen, 17, 18), Braille(0x40));
}

}  // namespace
}  // namespace l8
