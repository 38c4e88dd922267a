// The main-effects plot as a drawing: what the picture shows, already in
// words and numbers, and the renderer that draws it as SVG. The classic run's
// plot and the plot of an analysis on any orthogonal array are both made by
// filling this record (effects_svg.h, array_plots.h); the renderer knows
// nothing of either.
//
// The picture: a title and subtitle, a legend, a value axis with round
// ticks, one panel per factor with its letter, name and a point at every
// level (level names under them) joined by a line, error bars of one
// standard deviation of a level mean, the overall mean dashed across all
// panels, optionally a target dashed in its own tone, pooled factors in light
// grey marked "pooled" and a marked factor framed and labelled. Shapes and
// tones stay distinguishable in grey-scale print.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace l8 {

struct EffectsPanel {
  std::string letter;                        // "A"
  std::string name;                          // the factor's name, whole
  std::vector<std::string> level_names;      // one per level, level 1 first
  std::vector<std::optional<double>> means;  // the mean at each level; none: not drawn
  std::optional<double> sd;  // of a level mean: bars of +/- sd at every point when > 0
  bool pooled = false;       // drawn in grey with open markers, marked "pooled"
  bool marked = false;       // framed and labelled with EffectsPlot::marked_words
};

struct EffectsPlot {
  std::string id = "effects-plot";  // the <svg> id; its <title> gets id + "-title"
  std::string title;                // "RA ROUGHNESS: main effects on the S/N ratio"
  std::string subtitle;             // the S/N type and the units, in words
  std::string axis_label = "S/N ratio (dB)";
  std::string unit = "dB";  // after the values quoted in the legend; may be empty
  std::optional<double> overall_mean;
  std::optional<double> target;      // a second dashed line, in the legend as "target"
  std::optional<double> legend_sd;   // the standard deviation quoted in the legend
  std::vector<EffectsPanel> panels;  // in letter order
  // Shown in the legend, in place of the error bar's sample, when no panel
  // has error bars ("no error bars: ...").
  std::optional<std::string> no_bars_reason;
  std::string marked_words = "adjustment factor";  // under a marked panel
};

// The <svg id="ID"> element (with its namespace, no XML declaration, so that
// it serves both as a file of its own and inline in an HTML page), UTF-8,
// every text escaped (texts are taken as valid UTF-8; clean them first).
// Every panel gets one <g class="factor active" data-letter="A"
// data-levels="3"> (class "factor pooled" when pooled) holding its texts,
// error bars, line (<line class="effect"> for two points, else <polyline
// class="effect">) and one <circle class="marker" data-level="L"> per level
// with a mean. Panels share the width in proportion to their level counts;
// the picture is 760 units wide and grows when the levels need more room.
// A name too wide for its panel takes two lines (<tspan>s split at a blank),
// and a text still too wide is pressed into its room with textLength.
// Never fails.
std::string RenderEffectsPlot(const EffectsPlot& plot);

}  // namespace l8
