// The main-effects plot: range and symmetry, scale line, layout, vertical
// scale and the drawing as the screen's operation log shows it.
#include "classic/main_effects_plot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "classic/graphics_screen.h"
#include "support/plot_fixture.h"

namespace l8 {
namespace {

// The log keeps drawing order, so the index checks in the tests below also fix the order in which
// the lines and pixels are drawn.
std::vector<std::string> Ops(const MemoryScreen& screen, ScreenOp::Kind kind) {
  std::vector<std::string> out;
  for (const ScreenOp& op : screen.log()) {
    if (op.kind == kind) out.push_back(Describe(op));
  }
  return out;
}

// Each description carries its column, so comparing these lists checks placement as well as
// wording, and the order of writing along the row.
std::vector<std::string> TextsOnRow(const MemoryScreen& screen, int row) {
  std::vector<std::string> out;
  for (const ScreenOp& op : screen.log()) {
    if (op.kind == ScreenOp::Kind::kText && op.row == row) out.push_back(Describe(op));
  }
  return out;
}

// Draws `r` on a fresh screen in mode 2; the drawing must succeed.
MemoryScreen Drawn(const PlotRecords& r) {
  MemoryScreen screen;
  // Selecting the mode and clearing come first, so every log begins with "mode 2" and "clear";
  // tests that compare the log from its start count on these two entries.
  screen.SelectMode(2);
  screen.Clear();
  // The range has to be worked out before drawing, because the drawing takes it as an input.
  PlotRange range;
  EXPECT_TRUE(PlotValueRange(r.design, r.anova, r.pooling, &range).ok());
  Status s = DrawMainEffects(r.design, r.anova, r.pooling, range, &screen);
  EXPECT_TRUE(s.ok()) << (s.lines().empty() ? "" : s.lines()[0]);
  return screen;
}

// The second row, traced: the top is -17 + 0.5 = -16.5 and the bottom -21 - 0.5 = -21.5. They lie
// 3.5 and 1.5 from the mean of -20, so the bottom moves out to -23.5.
TEST(PlotValueRangeTest, SymmetricAboutTheOverallMean) {
  // Factor A's levels and SDFACT decide the range; the nearer end moves out.
  struct Case {
    float level1, level2, sd;
    const char* line;
  } cases[] = {
      {-18.0f, -22.0f, 0.5f, "  MAXFACT =-17.5    MINFACT =-22.5 "},  // already symmetric
      {-17.0f, -21.0f, 0.5f, "  MAXFACT =-16.5    MINFACT =-23.5 "},  // top is farther
      {-19.0f, -24.0f, 0.0f, "  MAXFACT =-16    MINFACT =-24 "},      // bottom is farther
      {-20.0f, -20.0f, 1.25f, "  MAXFACT =-18.75    MINFACT =-21.25 "},
  };
  for (const Case& c : cases) {
    PlotRecords r = FlatRecords(5, -20.0f);
    r.anova.MEANFACT[1][1] = c.level1;
    r.anova.MEANFACT[1][2] = c.level2;
    for (int f = 1; f <= 5; ++f) r.pooling.SDFACT[f] = c.sd;
    PlotRange range;
    ASSERT_TRUE(PlotValueRange(r.design, r.anova, r.pooling, &range).ok());
    EXPECT_EQ(ScaleLine(range), c.line) << c.level1 << " " << c.level2 << " " << c.sd;
    // Exact comparison of floats works here because all the values are multiples of a quarter,
    // which single precision holds without rounding.
    EXPECT_EQ(range.MAXFACT - r.anova.OVMEAN, r.anova.OVMEAN - range.MINFACT) << c.line;
  }
}

TEST(PlotValueRangeTest, ReadsOnlyTheFactorsAndLevelsOfTheDesign) {
  PlotRecords r = FlatRecords(5, 0.0f);
  r.anova.MEANFACT[6][1] = 50.0f;  // column 6 holds no factor
  r.anova.MEANFACT[2][3] = 40.0f;  // level 3 of a two-level factor
  r.anova.MEANFACT[2][1] = 3.0f;
  PlotRange range;
  ASSERT_TRUE(PlotValueRange(r.design, r.anova, r.pooling, &range).ok());
  // Had the 50 or the 40 been read, the top would be at least 40. Only the 3 counts, and its
  // mirror image about the mean of 0 gives -3.
  EXPECT_EQ(ScaleLine(range), "  MAXFACT = 3    MINFACT =-3 ");
}

// Each value fits a single by itself, but their sum of 6E38 is beyond the largest one, about
// 3.4E38, so the top becomes infinite.
TEST(PlotValueRangeTest, AnEndThatIsNotFiniteIsAnError) {
  PlotRecords r = FlatRecords(5, 0.0f);
  r.anova.MEANFACT[1][1] = 3.0e38f;
  r.pooling.SDFACT[1] = 3.0e38f;
  PlotRange range;
  Status s = PlotValueRange(r.design, r.anova, r.pooling, &range);
  // This check is fatal so that the message below is not taken from an empty list when the call
  // wrongly succeeds.
  ASSERT_EQ(s.exit_status(), 2);
  EXPECT_EQ(s.lines()[0], "l8static: the top of the plot's range is too large for single precision");
}

// Factor f starts at pixel f * DX + X0 and its level line is HW pixels wide. The last factor of
// five thus starts at 5 * 114 + 24 = 594, still on the 640-pixel screen. LABELSTEP is the distance
// in text columns between the level names of neighbouring factors.
TEST(PlotLayoutTest, ConstantsPerFactorCount) {
  struct Case {
    int nfact, dx, hw, step;
  } cases[] = {{5, 114, 19, 14}, {6, 95, 16, 12}, {7, 81, 14, 10}, {4, 140, 24, 18}, {3, 140, 32, 20}};
  for (const Case& c : cases) {
    PlotLayout layout = LayoutFor(c.nfact);
    EXPECT_EQ(layout.DX, c.dx) << "NFACT " << c.nfact;
    EXPECT_EQ(layout.HW, c.hw) << "NFACT " << c.nfact;
    EXPECT_EQ(layout.LABELSTEP, c.step) << "NFACT " << c.nfact;
    EXPECT_EQ(layout.X0, 24);
  }
}

// The second argument is the overall mean, which sits on row 60, and the distance from it down to
// MINFACT covers 60 rows. For -18 this gives 60 - 60 * 2 / 2.5 = 12. Rows grow downwards, so
// larger values get smaller rows.
TEST(PlotRowTest, VerticalScale) {
  PlotRange range;
  range.MINFACT = -22.5f;
  range.MAXFACT = -17.5f;
  struct Case {
    float v;
    int row;
  } cases[] = {{-22.5f, 120}, {-20.0f, 60}, {-17.5f, 0}, {-18.0f, 12}, {-22.0f, 108}, {-21.5f, 96}};
  for (const Case& c : cases) {
    int16_t row = -1;
    ASSERT_TRUE(PlotRow(c.v, -20.0f, range, &row).ok());
    EXPECT_EQ(row, c.row) << "v " << c.v;
  }
  // Spread 8: v = 1 lands on 112.5 and goes to the even row, v = 3 on 97.5.
  range.MINFACT = 0.0f;
  int16_t row = -1;
  // The mean is 8 and MINFACT 0, so v = 1 gives 60 + 60 * 7 / 8 = 112.5. Halves go to the even
  // neighbour, hence 112 here and 98 for 97.5. MAXFACT still holds its earlier value and has no
  // influence.
  ASSERT_TRUE(PlotRow(1.0f, 8.0f, range, &row).ok());
  EXPECT_EQ(row, 112);
  ASSERT_TRUE(PlotRow(3.0f, 8.0f, range, &row).ok());
  EXPECT_EQ(row, 98);
}

// With MINFACT equal to the mean the scale would divide by zero, so even a value far from the mean
// must come out on row 60.
TEST(PlotRowTest, NoSpreadDrawsEveryValueOnTheMeanRow) {
  PlotRange range;
  range.MINFACT = 5.0f;
  range.MAXFACT = 5.0f;
  for (float v : {5.0f, 4.0f, 1.0e30f}) {
    int16_t row = -1;
    ASSERT_TRUE(PlotRow(v, 5.0f, range, &row).ok());
    EXPECT_EQ(row, 60) << v;
  }
}

// The mean lies 1 above MINFACT, so one unit is 60 rows and a value of a million lands near row
// -60 million, far outside 16 bits.
TEST(PlotRowTest, ARowBeyond16BitsIsAnOverflow) {
  PlotRange range;
  range.MINFACT = 0.0f;
  int16_t row = 0;
  Status s = PlotRow(1.0e6f, 1.0f, range, &row);
  ASSERT_EQ(s.exit_status(), 2);
  EXPECT_EQ(s.lines()[0], "l8static: a point of the plot lies beyond the range of whole numbers");
}

// Factor 1 starts at 114 + 24 = 138 and ends 19 pixels later at 157. The error bar stands at the
// level 2 end, with caps reaching 5 pixels to each side. The dots on the mean row are 19 pixels
// apart, and the sixth, at 233, is one step short of factor 2 at 252.
TEST(DrawMainEffectsTest, FirstFactorLineErrorBarTicksAndDots) {
  MemoryScreen screen = Drawn(FiveFactorRecords());
  std::vector<std::string> ops;
  for (const ScreenOp& op : screen.log()) ops.push_back(Describe(op));
  const std::vector<std::string> expected = {
      "mode 2", "clear",
      "line 138,12-157,108 c1",  // level 1 at -18, level 2 at -22
      "line 152,96-162,96 c1",   // caps at -22 + 0.5 and -22 - 0.5
      "line 157,96-157,120 c1",
      "line 152,120-162,120 c1",
      "pixel 138,135 c15", "pixel 157,135 c15",
      "pixel 138,60 c15", "pixel 157,60 c15", "pixel 176,60 c15",
      "pixel 195,60 c15", "pixel 214,60 c15", "pixel 233,60 c15",
      "line 252,84-271,36 c2",   // factor 2 starts 114 pixels further right
  };
  // Fatal, because the loop below indexes the log by position and would run past the end of a
  // shorter one.
  ASSERT_GE(ops.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ops[i], expected[i]) << "op " << i;
}

TEST(DrawMainEffectsTest, PixelGeometryOfFiveFactors) {
  MemoryScreen screen = Drawn(FiveFactorRecords());
  std::vector<std::string> lines = Ops(screen, ScreenOp::Kind::kLine);
  // The order per factor is level line, upper cap, bar, lower cap, so the level line of factor f
  // has index 4 * (f - 1): 12 for factor 4 and 16 for factor 5.
  ASSERT_EQ(lines.size(), 20u);  // four lines per factor
  EXPECT_EQ(lines[0], "line 138,12-157,108 c1");
  // Factors 4 and 5 are pooled: flat on row 60, bar centred on row 60.
  EXPECT_EQ(lines[12], "line 480,60-499,60 c4");
  EXPECT_EQ(lines[16], "line 594,60-613,60 c5");
  // A half bar of 0.5 on a scale of 2.5 per 60 rows is 12 rows, which puts the caps at 48 and 72
  // around row 60.
  EXPECT_EQ(lines[17], "line 608,48-618,48 c5");
  EXPECT_EQ(lines[18], "line 613,48-613,72 c5");
  EXPECT_EQ(lines[19], "line 608,72-618,72 c5");
}

TEST(DrawMainEffectsTest, DotsBeyondTheRightEdgeAreClipped) {
  MemoryScreen screen = Drawn(FiveFactorRecords());
  // Factor 5's dots: 594, 613, 632 on the screen; 651, 670, 689 beyond it.
  std::vector<std::string> pixels = Ops(screen, ScreenOp::Kind::kPixel);
  // Each of the five factors sets two ticks and six dots, which makes 40.
  ASSERT_EQ(pixels.size(), 40u);
  // The log still records the dots that fall off the screen. In a buffer stored row by row they
  // would land at 651, 670 and 689 less 640, which are the columns 11, 30 and 49 checked on row
  // 61.
  EXPECT_EQ(pixels.back(), "pixel 689,60 c15");
  EXPECT_NE(screen.Pixel(632, 60), 0);
  // Nothing wraps round into the next pixel row.
  for (int x : {11, 30, 49}) EXPECT_EQ(screen.Pixel(x, 61), 0) << x;
}

// Rows 2, 8 and 14 carry the top, middle and bottom of the range. On row 20 the first name of
// factor f stands at column 17 + 14 * (f - 1) and the second directly behind it; one blank ends
// the row.
TEST(DrawMainEffectsTest, ValueLabelsLevelNamesAndPrompt) {
  MemoryScreen screen = Drawn(FiveFactorRecords());
  EXPECT_EQ(TextsOnRow(screen, 1), std::vector<std::string>{"text 1,1  "});
  EXPECT_EQ(TextsOnRow(screen, 2), std::vector<std::string>{"text 2,1   -17.5  dB"});
  EXPECT_EQ(TextsOnRow(screen, 8), std::vector<std::string>{"text 8,1   -20  dB"});
  EXPECT_EQ(TextsOnRow(screen, 14), std::vector<std::string>{"text 14,1   -22.5  dB"});
  EXPECT_EQ(TextsOnRow(screen, 20),
            (std::vector<std::string>{"text 20,17 A1", "text 20,19 A2", "text 20,31 B1",
                                      "text 20,33 B2", "text 20,45 C1", "text 20,47 C2",
                                      "text 20,59 D1", "text 20,61 D2", "text 20,73 E1",
                                      "text 20,75 E2", "text 20,77  "}));
  // A POOLED mark starts in the same column as its factor's first level name, 59 and 73 for
  // factors 4 and 5.
  EXPECT_EQ(TextsOnRow(screen, 21),
            (std::vector<std::string>{"text 21,59 POOLED", "text 21,73 POOLED"}));
  EXPECT_TRUE(TextsOnRow(screen, 22).empty());
  EXPECT_EQ(TextsOnRow(screen, 23),
            std::vector<std::string>{"text 23,1  TYPE <SPACEBAR> TO CONTINUE"});
  // Only those rows hold text.
  EXPECT_EQ(Ops(screen, ScreenOp::Kind::kText).size(), 18u);
}

// The labels count up from the bottom: -22.04, then -22.04 + 2 = -20.04 and -22.04 + 4 = -18.04.
// Flooring goes downwards, so these print as -22.1, -20.1 and -18.1, where rounding would give
// -22, -20 and -18.
TEST(DrawMainEffectsTest, LabelsAreFlooredToOneDecimal) {
  PlotRecords r = FlatRecords(5, -20.0f);
  r.anova.MEANFACT[1][1] = -17.96f;  // range -22.04 to -17.96, span cut to 4
  r.anova.MEANFACT[1][2] = -22.04f;
  MemoryScreen screen = Drawn(r);
  EXPECT_EQ(TextsOnRow(screen, 2), std::vector<std::string>{"text 2,1   -18.1  dB"});
  EXPECT_EQ(TextsOnRow(screen, 8), std::vector<std::string>{"text 8,1   -20.1  dB"});
  EXPECT_EQ(TextsOnRow(screen, 14), std::vector<std::string>{"text 14,1   -22.1  dB"});
}

TEST(DrawMainEffectsTest, SevenFactorsFitTheRow) {
  PlotRecords r = FlatRecords(7, 10.0f);
  r.pooling.POOLED = true;
  r.pooling.POOLFLAG[1] = true;
  r.pooling.POOLFLAG[7] = true;
  MemoryScreen screen = Drawn(r);
  std::vector<std::string> names = TextsOnRow(screen, 20);
  // Two names for each of the seven factors and the closing blank.
  ASSERT_EQ(names.size(), 15u);
  EXPECT_EQ(names[0], "text 20,13 A1");
  EXPECT_EQ(names[1], "text 20,15 A2");
  EXPECT_EQ(names[12], "text 20,73 G1");
  EXPECT_EQ(names[13], "text 20,75 G2");
  EXPECT_EQ(names[14], "text 20,77  ");
  // The last mark fills columns 73 to 78, so it still fits the 80-column row without wrapping.
  EXPECT_EQ(TextsOnRow(screen, 21),
            (std::vector<std::string>{"text 21,13 POOLED", "text 21,73 POOLED"}));
  // Seven factors: xa = f * 81 + 24, xb = xa + 14.
  std::vector<std::string> lines = Ops(screen, ScreenOp::Kind::kLine);
  EXPECT_EQ(lines[0], "line 105,60-119,60 c1");
  // Index 24 is the level line of factor 7, after four lines for each of the six before it; 7 * 81
  // + 24 = 591.
  EXPECT_EQ(lines[24], "line 591,60-605,60 c7");
}

TEST(DrawMainEffectsTest, PooledMarksOnlyWhenPoolingTookPlace) {
  PlotRecords r = FiveFactorRecords();
  // The flags of factors 4 and 5 stay set, so an empty row 21 shows that POOLED overrides them.
  r.pooling.POOLED = false;  // flags set but nothing pooled
  MemoryScreen screen = Drawn(r);
  EXPECT_TRUE(TextsOnRow(screen, 21).empty());
  // Fresh records bring POOLED back to true; then only factor 2 is flagged, whose names start at
  // column 17 + 14 = 31.
  r = FiveFactorRecords();
  r.pooling.POOLFLAG = {};
  r.pooling.POOLFLAG[2] = true;
  screen = Drawn(r);
  EXPECT_EQ(TextsOnRow(screen, 21), std::vector<std::string>{"text 21,31 POOLED"});
}

// All means are equal and the bars have no height, so level lines, caps and bars all collapse onto
// row 60, and the three scale labels show the same 5.
TEST(DrawMainEffectsTest, NoSpreadAtAll) {
  MemoryScreen screen = Drawn(FlatRecords(5, 5.0f));
  for (const ScreenOp& op : screen.log()) {
    if (op.kind != ScreenOp::Kind::kLine) continue;
    EXPECT_EQ(op.y1, 60) << Describe(op);
    EXPECT_EQ(op.y2, 60) << Describe(op);
  }
  for (int row : {2, 8, 14}) {
    EXPECT_EQ(TextsOnRow(screen, row),
              std::vector<std::string>{"text " + std::to_string(row) + ",1    5  dB"});
  }
}

TEST(DrawMainEffectsTest, AFactorWithoutTwoLevelsGetsNoLevelLine) {
  PlotRecords r = FiveFactorRecords();
  r.design.NLEVELS[1] = 3;
  MemoryScreen screen = Drawn(r);
  std::vector<std::string> lines = Ops(screen, ScreenOp::Kind::kLine);
  // One line fewer than the usual 20, as only the level line of factor 1 drops out; its upper cap
  // moves up to index 0.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0], "line 152,96-162,96 c1");  // the error bar is still drawn
}

// The refusal comes back as an error status whose message names the count found, here 0.
TEST(DrawMainEffectsTest, RefusesAFactorCountOutsideOneToSeven) {
  PlotRecords r = FiveFactorRecords();
  r.design.NFACT = 0;
  MemoryScreen screen;
  Status s = DrawMainEffects(r.design, r.anova, r.pooling, PlotRange{}, &screen);
  ASSERT_EQ(s.exit_status(), 2);
  EXPECT_EQ(s.lines()[0], "l8static: the plot needs 1 to 7 control factors, the design has 0");
}

}  // namespace
}  // namespace l8
