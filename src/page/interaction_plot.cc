// RenderInteractionPlot: the value scale from the cells, then the title,
// axis, one line per level of the second factor, the legend and caption.
#include "page/interaction_plot.h"

#include <algorithm>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/axis_ticks.h"
#include "page/svg_parts.h"

namespace l8 {
namespace {

// Draws a two-factor table of cell means as a self-contained SVG string. The drawing object
// derives one value scale from the cells when it is built, and axis, grid and lines all place
// themselves through the same X and Y, so they agree. Level indices count from 0 inside and from 1
// in the data-level attributes. Tone, dash and marker follow from the second factor's index alone,
// which is how the legend samples match the lines.
constexpr double kInteractionWidth = 520, kInteractionHeight = 360;
// The plot area in viewBox units, 306 wide and 216 high. SVG's y grows downward, so kBottom is the
// larger number and holds the lowest value.
constexpr double kLeft = 64, kRight = 370, kTop = 70, kBottom = 286;
constexpr double kLegendX = 388;

constexpr const char* kInteractionInk = "#1a1a1a";
constexpr const char* kInteractionGrid = "#e6e6e6";

// Tones, dashes and shapes of the lines, cycled: every pair of the first
// dozen levels differs in at least two of them.
constexpr const char* kTones[] = {"#1b4f8a", "#a64b00", "#2e7d32", "#6a1b9a"};
// Five dashes run against four tones, so lines sharing a tone differ in dash for a long while:
// index 4 has the tone of index 0 but dash "4 4". The same tone and dash first meet again at index
// 20.
constexpr const char* kDashes[] = {"", "7 4", "2 3", "9 3 2 3", "4 4"};

std::string Tone(std::size_t b) { return kTones[b % 4]; }

// Starts with a blank so that it can follow another attribute directly; a solid line gets no
// attribute at all.
std::string Dash(std::size_t b) {
  const std::string dash = kDashes[b % 5];
  return dash.empty() ? "" : " stroke-dasharray=\"" + dash + "\"";
}

// The marker of level b at (x, y): circle, square, triangle, diamond; open
// from the fifth level on.
std::string Point(std::size_t b, std::size_t a, double x, double y) {
  const double r = 4.5;
  auto at = [](double px, double py) { return SvgNumber(px) + "," + SvgNumber(py); };
  std::string d;
  switch (b % 4) {
    case 0:
      // Two half circles, because an SVG arc that ends where it starts draws nothing.
      d = "M" + at(x - r, y) + " A" + at(r, r) + " 0 1,0 " + at(x + r, y) + " A" + at(r, r) +
          " 0 1,0 " + at(x - r, y) + " Z";
      break;
    case 1:
      d = "M" + at(x - r, y - r) + " L" + at(x + r, y - r) + " L" + at(x + r, y + r) + " L" +
          at(x - r, y + r) + " Z";
      break;
    case 2:
      d = "M" + at(x, y - 1.25 * r) + " L" + at(x + 1.15 * r, y + 0.8 * r) + " L" +
          at(x - 1.15 * r, y + 0.8 * r) + " Z";
      break;
    default:
      d = "M" + at(x, y - 1.3 * r) + " L" + at(x + 1.3 * r, y) + " L" + at(x, y + 1.3 * r) + " L" +
          at(x - 1.3 * r, y) + " Z";
  }
  // Filled and open alternate in blocks of four indices: 0 to 3 filled, 4 to 7 white inside, 8 to
  // 11 filled again. Index 5 is thus an open square outlined in the second tone.
  const std::string fill = (b / 4) % 2 == 0 ? Tone(b) : "#ffffff";
  // data-level here is the level of the first factor, a + 1; the second factor's level stands on
  // the group that Lines puts around the markers.
  return "<path class=\"point\" data-level=\"" + std::to_string(a + 1) + "\" d=\"" + d +
         "\" fill=\"" + fill + "\" stroke=\"" + Tone(b) + "\" stroke-width=\"1.6\"/>\n";
}

// The larger of the name count and the longest row, so that neither a name without cells nor a
// cell without a name is dropped. Two names and a row of three cells give three lines.
std::size_t SecondCount(const InteractionPlot& v) {
  std::size_t n = v.second_levels.size();
  for (const auto& row : v.cells) n = std::max(n, row.size());
  return n;
}

std::size_t FirstCount(const InteractionPlot& v) {
  return std::max(v.first_levels.size(), v.cells.size());
}

// Cells from 10 to 20 get a margin of 0.4 at each end, so RoundTicks is asked to cover 9.6 to
// 20.4.
AxisTicks Scale(const InteractionPlot& v) {
  double low = 1e300, high = -1e300;
  for (const auto& row : v.cells) {
    for (double x : row) low = std::min(low, x), high = std::max(high, x);
  }
  // Without a single cell the starting extremes are still crossed; -1 to 1 then gives the axis
  // something to show.
  if (low > high) low = -1, high = 1;
  const double margin = 0.04 * (high - low);
  return RoundTicks(low - margin, high + margin, 5);
}

// Keeps a reference to the plot, which must outlive the drawing.
class InteractionDrawing {
 public:
  explicit InteractionDrawing(const InteractionPlot& v) : v_(v), ticks_(Scale(v)) {}
  std::string Svg() const;

 private:
  // The centre of level a's equal share of the width: three levels have shares of 102 and stand at
  // 115, 217 and 319. The count is raised to at least 1 to avoid dividing by zero.
  double X(std::size_t a) const {
    return kLeft + (kRight - kLeft) * ((a + 0.5) / std::max<std::size_t>(FirstCount(v_), 1));
  }
  // Maps ticks_.low to 286 and ticks_.high to 70, a value halfway between to 178. It depends on
  // the two tick ends being different.
  double Y(double value) const {
    return kBottom - (value - ticks_.low) / (ticks_.high - ticks_.low) * (kBottom - kTop);
  }
  std::string Axes() const;
  std::string Lines() const;
  std::string Legend() const;

  const InteractionPlot& v_;
  AxisTicks ticks_;
};

std::string InteractionDrawing::Axes() const {
  std::string out = "<g class=\"axis\" font-size=\"11.5\">\n";
  const std::vector<std::string> labels = ticks_.Labels();
  for (std::size_t i = 0; i < ticks_.values.size(); ++i) {
    const double y = Y(ticks_.values[i]);
    out += SvgLine(kLeft, y, kRight, y, std::string("stroke=\"") + kInteractionGrid + "\"");
    out += SvgLine(kLeft - 5, y, kLeft, y, std::string("stroke=\"") + kInteractionInk + "\"");
    out += SvgText(kLeft - 8, y + 4, "text-anchor=\"end\"", SignedText(labels[i]));
  }
  out += SvgLine(kLeft, kTop, kLeft, kBottom, std::string("stroke=\"") + kInteractionInk + "\"");
  out += SvgLine(kLeft, kBottom, kRight, kBottom, std::string("stroke=\"") + kInteractionInk + "\"");
  // One level's share of the width less a gap of 4, so that neighbouring names don't touch: 98 for
  // three levels.
  const double room = (kRight - kLeft) / std::max<std::size_t>(FirstCount(v_), 1) - 4;
  for (std::size_t a = 0; a < v_.first_levels.size(); ++a) {
    out += SvgFittedText(X(a), kBottom + 17, "11", room, v_.first_levels[a]);
  }
  const std::string across = v_.first_letter + ": " + v_.first_name;
  out += SvgFittedText((kLeft + kRight) / 2, kBottom + 36, "12", kRight - kLeft, across);
  const double middle = (kTop + kBottom) / 2;
  // Turned about its own anchor point, which keeps the text centred on the height of the axis.
  out += "<text x=\"18\" y=\"" + SvgNumber(middle) +
         "\" text-anchor=\"middle\" transform=\"rotate(-90 18 " + SvgNumber(middle) + ")\">" +
         XmlEscape(v_.axis_label) + "</text>\n";
  return out + "</g>\n";
}

// One group per level of the second factor: its line through the cell
// means at the levels of the first, and a marker at each.
std::string InteractionDrawing::Lines() const {
  std::string out;
  for (std::size_t b = 0; b < SecondCount(v_); ++b) {
    std::string points, markers;
    for (std::size_t a = 0; a < v_.cells.size(); ++a) {
      // Rows may differ in length. A level missing from one row is skipped there, and the line
      // joins the points on either side, which keep their own x.
      if (b >= v_.cells[a].size()) continue;
      const double x = X(a), y = Y(v_.cells[a][b]);
      points += (points.empty() ? "" : " ") + SvgNumber(x) + "," + SvgNumber(y);
      markers += Point(b, a, x, y);
    }
    out += "<g class=\"level-line\" data-level=\"" + std::to_string(b + 1) + "\">\n";
    // Markers follow the polyline because SVG paints in document order; the line would otherwise
    // run over them.
    out += "<polyline class=\"interaction-line\" fill=\"none\" stroke=\"" + Tone(b) +
           "\" stroke-width=\"2.2\" stroke-linejoin=\"round\"" + Dash(b) + " points=\"" + points +
           "\"/>\n" + markers + "</g>\n";
  }
  return out;
}

// The second factor's letter and name, then a sample of each level's line.
std::string InteractionDrawing::Legend() const {
  // 120 units, from the legend's left edge to 12 short of the picture's right edge.
  const double room = kInteractionWidth - 12 - kLegendX;
  const std::string heading = v_.second_letter + ": " + v_.second_name;
  std::string out = "<g class=\"legend\" font-size=\"11.5\">\n";
  out += SvgText(kLegendX, kTop + 4, "font-weight=\"bold\"" + SvgPressed(heading, 11.5, room),
                 heading);
  for (std::size_t b = 0; b < SecondCount(v_); ++b) {
    // Samples stand 18 apart, the first at y 94 and the second at 112. The picture's height is
    // fixed and does not grow with their number.
    const double y = kTop + 24 + 18.0 * static_cast<double>(b);
    out += SvgLine(kLegendX, y, kLegendX + 26, y,
                   "stroke=\"" + Tone(b) + "\" stroke-width=\"2.2\"" + Dash(b));
    out += Point(b, 0, kLegendX + 13, y);
    // A level known only from the cells is named by its number, counted from 1.
    const std::string name =
        b < v_.second_levels.size() ? v_.second_levels[b] : std::to_string(b + 1);
    // The name begins 34 to the right of the sample's start, so its room shrinks by the same
    // amount.
    out += SvgText(kLegendX + 34, y + 4, "class=\"level-name\"" + SvgPressed(name, 11.5, room - 34),
                   name);
  }
  return out + "</g>\n";
}

std::string InteractionDrawing::Svg() const {
  const std::string term = XmlEscape(v_.term);
  std::string out = "<svg class=\"interaction-plot\" data-term=\"" + term +
                    "\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + SvgNumber(kInteractionWidth) +
                    "\" height=\"" + SvgNumber(kInteractionHeight) + "\" viewBox=\"0 0 " + SvgNumber(kInteractionWidth) +
                    " " + SvgNumber(kInteractionHeight) +
                    "\" role=\"img\" font-family=\"'DejaVu Sans', 'Liberation Sans', Arial, "
                    "Helvetica, sans-serif\" fill=\"" +
                    std::string(kInteractionInk) + "\">\n";
  // Built from the plain term and not the escaped `term`, because the whole title is escaped when
  // written into <title>; an "&" would otherwise be escaped twice there.
  const std::string title = "Interaction " + v_.term + ": cell means";
  const std::string sub = "one line per level of " + v_.second_letter +
                          ", across the levels of " + v_.first_letter;
  out += "<title>" + XmlEscape(title + " (" + InteractionCaption(v_) + ")") + "</title>\n";
  // Must come before the axes, lines and legend, which it would cover if painted later.
  out += "<rect class=\"background\" x=\"0\" y=\"0\" width=\"" + SvgNumber(kInteractionWidth) +
         "\" height=\"" + SvgNumber(kInteractionHeight) + "\" fill=\"#ffffff\"/>\n";
  out += SvgText(16, 26, "class=\"title\" font-size=\"15\" font-weight=\"bold\"", title);
  out += SvgText(16, 44, "class=\"subtitle\" font-size=\"11.5\" fill=\"#444444\"", sub);
  out += Axes() + Lines() + Legend();
  out += SvgText(16, kInteractionHeight - 14, "class=\"caption\" font-size=\"12.5\"", InteractionCaption(v_));
  return out + "</svg>\n";
}

}  // namespace

// The order of the tests matters: a pooled term is reported as pooled even if it carries a
// p-value, and only then is a missing p-value explained. A p of 0.0123 reads "p = 0.0123 after
// pooling", one of 0.00004 "p < 0.0001 after pooling".
std::string InteractionCaption(const InteractionPlot& plot) {
  if (plot.pooled) return plot.term + ": pooled into the error";
  if (!plot.p_value) return plot.term + ": no p-value (no error to test it against)";
  const double p = *plot.p_value;
  return plot.term + ": p " + (p < 0.00005 ? "< 0.0001" : "= " + FixedDecimals(p, 4)) +
         " after pooling";
}

std::string RenderInteractionPlot(const InteractionPlot& plot) { return InteractionDrawing(plot).Svg(); }

}  // namespace l8
