// The main-effects plot: the plotted value range with its scale line for the
// run log, the layout constants, the vertical scale, and the drawing of every
// factor's line, error bar, ticks and mean dots with the value labels, level
// names, "POOLED" marks and the closing prompt on a GraphicsScreen.
#pragma once

#include <cstdint>
#include <string>

#include "base/status.h"
#include "classic/anova_result.h"
#include "classic/experiment_design.h"
#include "classic/graphics_screen.h"

namespace l8 {

// The ends of the plotted value range; OVMEAN lies in their middle.
struct PlotRange {
  float MAXFACT = -1E12f;  // top of the range, drawn at row 0
  float MINFACT = 1E12f;   // bottom of the range, drawn at row 120
};

// The range over MEANFACT(f, l) +/- SDFACT(f) for f = 1..NFACT and
// l = 1..NLEVELS(f), made symmetric about OVMEAN by moving the nearer end
// out. Fails with an error line when an end is not finite.
Status PlotValueRange(const ExperimentDesign& design, const AnovaResult& anova,
                      const PoolingDecision& pooling, PlotRange* range);

// "  MAXFACT =" + MAXFACT + "   MINFACT =" + MINFACT, each number printed as
// a number item (its number text and one blank): the scale line of the run
// log and the console, "  MAXFACT = 41.62614    MINFACT = 38.36467 ".
std::string ScaleLine(const PlotRange& range);

// The integer layout of a plot of `nfact` factors.
struct PlotLayout {
  int16_t DX = 0;         // horizontal distance between factors, pixels
  int16_t X0 = 24;        // left margin, pixels
  int16_t HW = 0;         // distance between a factor's two level points
  int16_t LABELSTEP = 0;  // text columns between the factors' level names
};

// DX = min(140, CINT(570 / nfact)), HW = CINT(570 / (nfact * 6)),
// LABELSTEP = min(20, CINT(72 / nfact)), CINT the nearest integer with
// halves to even. REQUIRES: 1 <= nfact <= 7.
PlotLayout LayoutFor(int nfact);

// The pixel row of value v: CINT(120 - |(v - MINFACT) / (OVMEAN - MINFACT)|
// * 60), so MINFACT is at row 120, OVMEAN at row 60 and MAXFACT at row 0.
// With no spread at all (OVMEAN - MINFACT = 0) every value is at row 60.
// Fails with an overflow line when the row does not fit 16 bits.
Status PlotRow(float v, float ovmean, const PlotRange& range, int16_t* row);

// Draws the whole plot on `screen`, which the caller has put into its mode
// and cleared (text cursor at row 1, column 1). Per factor f, in colour f:
// the line between its level averages, the error bar of SDFACT(f) around
// level 2 with 11-pixel caps, the ticks on row 135 and the dots of the mean
// on row 60; then the three value labels (text rows 2, 8, 14: "  ", the
// value as a number item, " dB", so "   41.6  dB"), the level
// names (row 20), the "POOLED" marks (row 21) and " TYPE <SPACEBAR> TO
// CONTINUE" (row 23). Fails, having drawn part of it, when NFACT is not 1 to
// 7 or a pixel row overflows.
Status DrawMainEffects(const ExperimentDesign& design, const AnovaResult& anova,
                       const PoolingDecision& pooling, const PlotRange& range,
                       GraphicsScreen* screen);

}  // namespace l8
