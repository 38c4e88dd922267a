// The plot of one two-factor interaction as a drawing: the cell means of
// the response at every pair of levels, one line per level of the second
// factor across the levels of the first, and the renderer that draws it as
// SVG. Parallel lines mean no interaction; crossing or fanning lines show
// one. Lines differ in tone, dash and marker shape, so that they stay
// apart in grey-scale print.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace l8 {

struct InteractionPlot {
  std::string term;                         // its text, "A*B"
  std::string first_letter, second_letter;  // the factors' letters, "A" and "B"
  std::string first_name, second_name;  // the factors' names, whole
  std::vector<std::string> first_levels, second_levels;  // level names, level 1 first
  std::vector<std::vector<double>> cells;  // cells[a][b]: the mean at level a+1 of A, b+1 of B
  std::string axis_label = "S/N ratio (dB)";
  std::optional<double> p_value;  // the term's p-value after pooling
  bool pooled = false;            // the term was pooled into the error (no p-value then)
};

// The caption's words: "A*B: p = 0.0123 after pooling" ("p < 0.0001" below
// what four decimals show), "A*B: pooled into the error", or "A*B: no
// p-value (no error to test it against)".
std::string InteractionCaption(const InteractionPlot& plot);

// The <svg class="interaction-plot" data-term="A*B"> element (with its
// namespace, no XML declaration), UTF-8, every text escaped (texts are taken
// as valid UTF-8). Holds a title, a value axis with round ticks, the levels
// of A along the bottom, one <g class="level-line" data-level="B-LEVEL">
// per level of B with one <polyline class="interaction-line"> and one
// <path class="point" data-level="A-LEVEL"> per level of A, a <g
// class="legend"> naming the levels of B, and the caption in <text
// class="caption">. Cells missing from `cells` are left out; never fails.
std::string RenderInteractionPlot(const InteractionPlot& plot);

}  // namespace l8
