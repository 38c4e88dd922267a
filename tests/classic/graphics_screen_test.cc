// The in-memory graphics screen: clipping of lines and pixels, the text
// cursor with the TAB rule and row wrap, and the operation log.
#include "classic/graphics_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace l8 {
namespace {

std::string Row(const MemoryScreen& screen, int row) {
  std::string text;
  for (int col = 1; col <= MemoryScreen::kColumns; ++col) text += screen.Cell(row, col);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<std::string> Texts(const MemoryScreen& screen) {
  std::vector<std::string> out;
  for (const ScreenOp& op : screen.log()) {
    if (op.kind == ScreenOp::Kind::kText) out.push_back(Describe(op));
  }
  return out;
}

int PixelsSet(const MemoryScreen& screen) {
  int n = 0;
  for (int y = 0; y < MemoryScreen::kHeight; ++y) {
    for (int x = 0; x < MemoryScreen::kWidth; ++x) n += screen.Pixel(x, y) != 0;
  }
  return n;
}

TEST(MemoryScreenTest, LinesIncludeBothEndsAndAreClippedAtEveryEdge) {
  MemoryScreen screen;
  screen.Line(630, 10, 650, 10, 3);  // runs off the right edge
  EXPECT_EQ(screen.Pixel(630, 10), 3);
  EXPECT_EQ(screen.Pixel(639, 10), 3);
  EXPECT_EQ(PixelsSet(screen), 10);  // nothing wrapped into row 11
  screen.Clear();
  screen.Line(-5, -5, 5, 5, 1);  // from beyond the top-left corner
  EXPECT_EQ(PixelsSet(screen), 6);
  EXPECT_EQ(screen.Pixel(0, 0), 1);
  EXPECT_EQ(screen.Pixel(5, 5), 1);
  screen.Clear();
  screen.Line(10, 190, 10, 250, 2);  // off the bottom
  EXPECT_EQ(PixelsSet(screen), 10);
  screen.Clear();
  screen.Line(100, 50, 104, 52, 4);  // a shallow slope: one pixel per column
  for (int x = 100; x <= 104; ++x) {
    EXPECT_EQ(screen.Pixel(x, 50) + screen.Pixel(x, 51) + screen.Pixel(x, 52), 4) << x;
  }
  EXPECT_EQ(screen.Pixel(100, 50), 4);
  EXPECT_EQ(screen.Pixel(104, 52), 4);
}

TEST(MemoryScreenTest, PixelsInTheForegroundColourAndClipped) {
  MemoryScreen screen;
  screen.SetPixel(639, 199);
  screen.SetPixel(640, 0);
  screen.SetPixel(0, -1);
  EXPECT_EQ(screen.Pixel(639, 199), MemoryScreen::kForeground);
  EXPECT_EQ(PixelsSet(screen), 1);
  // The log keeps every operation as asked for, clipped or not.
  ASSERT_EQ(screen.log().size(), 3u);
  EXPECT_EQ(Describe(screen.log()[1]), "pixel 640,0 c15");
}

TEST(MemoryScreenTest, TextCursorFollowsTheTabRule) {
  MemoryScreen screen;
  screen.Text(" ");
  screen.EndLine();
  screen.Tab(17);
  screen.Text("A1");
  screen.Tab(19);  // already there: nothing written
  screen.Text("A2");
  screen.Tab(5);   // behind the cursor: the row ends first
  screen.Text("X");
  screen.Tab(85);  // column 85 is column 5, modulo 80
  screen.Text("Y");
  EXPECT_EQ(Row(screen, 1), "");
  EXPECT_EQ(Row(screen, 2), std::string(16, ' ') + "A1A2");
  EXPECT_EQ(Row(screen, 3), "    X");
  EXPECT_EQ(Row(screen, 4), "    Y");
  EXPECT_EQ(Texts(screen), (std::vector<std::string>{"text 1,1  ", "text 2,17 A1", "text 2,19 A2",
                                                      "text 3,5 X", "text 4,5 Y"}));
}

TEST(MemoryScreenTest, TextWrapsAtColumn80AndRowsBeyond25AreClipped) {
  MemoryScreen screen;
  screen.Tab(75);
  screen.Text("ABCDEFGH");  // does not fit the 6 columns left: starts on row 2
  screen.EndLine();
  screen.Text(std::string(78, '-') + "XYZ");  // longer than a row: wraps
  EXPECT_EQ(Row(screen, 1), "");
  EXPECT_EQ(Row(screen, 2), "ABCDEFGH");
  EXPECT_EQ(Row(screen, 3), std::string(78, '-') + "XY");
  EXPECT_EQ(Row(screen, 4), "Z");
  EXPECT_EQ(Texts(screen).back(), "text 4,1 Z");
  screen.Clear();
  for (int i = 0; i < 30; ++i) {
    screen.Text(std::to_string(i));
    screen.EndLine();
  }
  EXPECT_EQ(Row(screen, 25), "24");
  EXPECT_EQ(Texts(screen).back(), "text 25,1 24");
}

TEST(MemoryScreenTest, ClearStartsANewPictureInTheModeSelected) {
  MemoryScreen screen;
  screen.SelectMode(9);
  screen.Text("OLD");
  screen.Clear();
  screen.SetPixel(1, 1);
  screen.Text("NEW");
  screen.SelectMode(0);
  EXPECT_EQ(screen.mode(), 0);
  EXPECT_EQ(screen.picture_mode(), 9);
  EXPECT_EQ(Row(screen, 1), "NEW");  // selecting a mode keeps the picture
  std::vector<std::string> ops;
  for (const ScreenOp& op : screen.PictureOps()) ops.push_back(Describe(op));
  EXPECT_EQ(ops, (std::vector<std::string>{"clear", "pixel 1,1 c15", "text 1,1 NEW", "mode 0"}));
}

}  // namespace
}  // namespace l8
