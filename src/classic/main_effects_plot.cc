// The main-effects plot: range, scale, layout and the drawing itself.
#include "classic/main_effects_plot.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "classic/number_text.h"

namespace l8 {

namespace {

// The levels of factor f that the plot reads: NLEVELS(f), kept within the
// level table (levels 1 to 3).
int PlottedLevels(const ExperimentDesign& design, int f) {
  int levels = design.NLEVELS[f];
  if (levels < 0) return 0;
  return levels > 3 ? 3 : levels;
}

// The cast itself checks no range, so callers must pass values that fit 16 bits. Here the largest
// is 570.
int16_t Cint(float value) { return static_cast<int16_t>(RoundHalfEven(value)); }

}  // namespace

Status PlotValueRange(const ExperimentDesign& design, const AnovaResult& anova,
                      const PoolingDecision& pooling, PlotRange* range) {
  float maxfact = -1E12f;
  float minfact = 1E12f;
  // Capped here because this function makes no check of NFACT, unlike DrawMainEffects.
  int nfact = design.NFACT < 7 ? design.NFACT : 7;
  for (int f = 1; f <= nfact; ++f) {
    for (int l = 1; l <= PlottedLevels(design, f); ++l) {
      // The mean widened by SDFACT both ways covers the ends of the error bar. Each level counts,
      // though DrawFactor draws a bar at level 2 only.
      float high = anova.MEANFACT[f][l] + pooling.SDFACT[f];
      float low = anova.MEANFACT[f][l] - pooling.SDFACT[f];
      if (high > maxfact) maxfact = high;
      if (low < minfact) minfact = low;
    }
  }
  const float ovmean = anova.OVMEAN;
  // The nearer bound is moved out until the mean lies midway. With mean 10, top 14 and bottom 8,
  // the bottom becomes 6; with top 12 and bottom 5, the next line raises the top to 15. PlotRow
  // relies on this to put MAXFACT on row 0.
  if (maxfact - ovmean > ovmean - minfact) minfact = ovmean - (maxfact - ovmean);
  if (!(maxfact - ovmean > ovmean - minfact)) maxfact = ovmean + (ovmean - minfact);
  // Checked after the widening, since that arithmetic can itself overflow.
  if (!std::isfinite(maxfact)) {
    return Status::Error("l8static: the top of the plot's range is too large for single precision");
  }
  if (!std::isfinite(minfact)) {
    return Status::Error(
        "l8static: the bottom of the plot's range is too large for single precision");
  }
  range->MAXFACT = maxfact;
  range->MINFACT = minfact;
  return Status::Ok();
}

std::string ScaleLine(const PlotRange& range) {
  return "  MAXFACT =" + NumberItemText(range.MAXFACT) + "   MINFACT =" +
         NumberItemText(range.MINFACT);
}

PlotLayout LayoutFor(int nfact) {
  assert(nfact >= 1 && nfact <= 7);  // DrawMainEffects checks NFACT first
  PlotLayout layout;
  // Seven factors give DX = 81, HW = 14 and LABELSTEP = 10. The caps of 140 and 20 take effect
  // when there are few factors.
  layout.DX = std::min<int16_t>(140, Cint(570.0f / static_cast<float>(nfact)));
  layout.HW = Cint(570.0f / static_cast<float>(nfact * 6));
  layout.LABELSTEP = std::min<int16_t>(20, Cint(72.0f / static_cast<float>(nfact)));
  return layout;
}

// Maps MINFACT to row 120 and the mean to row 60, with rows growing downwards. For mean 10 and
// MINFACT 6, the value 14 has ratio 2 and lands on row 120 - 120 = 0.
Status PlotRow(float v, float ovmean, const PlotRange& range, int16_t* row) {
  const float spread = ovmean - range.MINFACT;
  if (spread == 0.0f) {
    // No spread at all: the scale is undefined, every value sits on the
    // mean line.
    *row = 60;
    return Status::Ok();
  }
  const float ratio = (v - range.MINFACT) / spread;
  const float y = 120.0f - std::fabs(ratio) * 60.0f;
  if (!ToInt16(y, row)) {
    return Status::Error("l8static: a point of the plot lies beyond the range of whole numbers");
  }
  return Status::Ok();
}

namespace {

// Factor f's line between its level averages, its error bar with 11-pixel
// caps around level 2, its ticks on row 135 and the dots of the mean on
// row 60, all in colour f.
Status DrawFactor(const ExperimentDesign& design, const AnovaResult& anova,
                  const PoolingDecision& pooling, const PlotRange& range,
                  const PlotLayout& layout, int f, GraphicsScreen* screen) {
  const float ovmean = anova.OVMEAN;
  const int16_t xa = static_cast<int16_t>(f * layout.DX + layout.X0);
  const int16_t xb = static_cast<int16_t>(xa + layout.HW);
  const float level2 = anova.MEANFACT[f][2];
  // The line between averages needs exactly two levels, but the error bar and ticks below are
  // drawn for any factor.
  if (design.NLEVELS[f] == 2) {
    int16_t y1 = 0;
    int16_t y2 = 0;
    // Both rows are worked out before the line is drawn, so a failure here draws no line. What
    // earlier factors drew stays on the screen.
    L8_RETURN_IF_ERROR(PlotRow(anova.MEANFACT[f][1], ovmean, range, &y1));
    L8_RETURN_IF_ERROR(PlotRow(level2, ovmean, range, &y2));
    screen->Line(xa, y1, xb, y2, f);
  }
  int16_t yh = 0;
  int16_t yl = 0;
  L8_RETURN_IF_ERROR(PlotRow(level2 + pooling.SDFACT[f], ovmean, range, &yh));
  L8_RETURN_IF_ERROR(PlotRow(level2 - pooling.SDFACT[f], ovmean, range, &yl));
  screen->Line(xb - 5, yh, xb + 5, yh, f);
  screen->Line(xb, yh, xb, yl, f);
  screen->Line(xb - 5, yl, xb + 5, yl, f);
  screen->SetPixel(xa, 135);
  screen->SetPixel(xb, 135);
  // Six dots, HW apart, start at xa; the second falls at xb. Row 60 is where PlotRow puts the
  // mean.
  for (int k = 0; k <= 5; ++k) {
    screen->SetPixel(static_cast<int16_t>(xa + k * layout.HW), 60);
  }
  return Status::Ok();
}

// Value labels on text rows 2, 8 and 14: top, middle and bottom of the
// span, each floored to one decimal.
void DrawValueLabels(const PlotRange& range, GraphicsScreen* screen) {
  const float span = std::floor((range.MAXFACT - range.MINFACT) * 10.0f) / 10.0f;
  // Moves from row 1 to row 2, which holds only if the text cursor starts at the top, as after a
  // Clear.
  screen->Text(" ");
  screen->EndLine();
  for (int k = 0; k <= 2; ++k) {
    // With MAXFACT 14 and MINFACT 6 the span is 8, and k = 0, 1, 2 give 14, 10 and 6.
    float value = static_cast<float>(2 - k) * span;
    value = value / 2.0f;
    value = value + range.MINFACT;
    value = std::floor(value * 10.0f) / 10.0f;
    screen->Text("  " + NumberItemText(value) + " dB");
    screen->EndLine();
    // Five more rows make each label take six, giving rows 2, 8 and 14 and leaving the cursor on
    // row 20 for DrawLevelNames.
    for (int blank = 0; blank < 5; ++blank) screen->EndLine();
  }
}

// The level names on row 20 and the "POOLED" marks on row 21.
void DrawLevelNames(const ExperimentDesign& design, const PoolingDecision& pooling,
                    const PlotLayout& layout, GraphicsScreen* screen) {
  float col = 3.0f;
  for (int f = 1; f <= design.NFACT; ++f) {
    col = col + static_cast<float>(layout.LABELSTEP);
    screen->Tab(Cint(col));
    screen->Text(design.FACTCHAR[f] + "1");
    // The second name starts two columns after the first. A one-character FACTCHAR fills that gap
    // exactly; a longer one would put the cursor past the column, and Tab would end the row.
    screen->Tab(Cint(col + 2.0f));
    screen->Text(design.FACTCHAR[f] + "2");
    screen->Tab(Cint(col + 4.0f));
  }
  screen->Text(" ");
  screen->EndLine();

  // Starting again from 3 puts each mark under its factor's names.
  col = 3.0f;
  for (int f = 1; f <= design.NFACT; ++f) {
    col = col + static_cast<float>(layout.LABELSTEP);
    if (pooling.POOLED && pooling.POOLFLAG[f]) {
      screen->Tab(Cint(col));
      // The rightmost start is column 75, with four factors (3 + 4 * 18) or six (3 + 6 * 12), so
      // the six letters just reach column 80.
      screen->Text("POOLED");
    }
  }
  screen->EndLine();
}

}  // namespace

Status DrawMainEffects(const ExperimentDesign& design, const AnovaResult& anova,
                       const PoolingDecision& pooling, const PlotRange& range,
                       GraphicsScreen* screen) {
  const int nfact = design.NFACT;
  // Must come before LayoutFor, which divides by the count and asserts this same range.
  if (nfact < 1 || nfact > 7) {
    return Status::Error("l8static: the plot needs 1 to 7 control factors, the design has " +
                         std::to_string(nfact));
  }
  const PlotLayout layout = LayoutFor(nfact);
  for (int f = 1; f <= nfact; ++f) {
    L8_RETURN_IF_ERROR(DrawFactor(design, anova, pooling, range, layout, f, screen));
  }
  // The order matters: the labels leave the text cursor on the row where the level names begin.
  DrawValueLabels(range, screen);
  DrawLevelNames(design, pooling, layout, screen);
  // Leaves row 22 blank, so the prompt stands on row 23.
  screen->EndLine();
  screen->Text(" TYPE <SPACEBAR> TO CONTINUE");
  screen->EndLine();
  return Status::Ok();
}

}  // namespace l8
