// RenderEffectsPlot: picks the value scale and the panel widths, and writes
// the title, legend, axis, panels and factors.
#include "page/effects_plot.h"

#include <algorithm>
#include <vector>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/axis_ticks.h"
#include "page/svg_parts.h"

namespace l8 {
namespace {

// The plotting area, in SVG user units (pixels). The picture is 760 wide
// unless the levels need more than kMinPlotWidth at kLevelWidth each.
constexpr double kHeight = 450;
// 70 + 674 + 16 makes the usual width of 760. Sixteen levels need 672 and still fit; seventeen
// need 714 and widen the picture to 800.
constexpr double kPlotLeft = 70, kMinPlotWidth = 674, kRightMargin = 16;
// Title, legend and factor names need the room above 142. Below 380 come the level names and up to
// two lines of marks, the lowest at 431 of the 450.
constexpr double kPlotTop = 142, kPlotBottom = 380;
constexpr double kLevelWidth = 42;

constexpr const char* kInk = "#1a1a1a";       // axis, texts
constexpr const char* kEffect = "#1b4f8a";    // unpooled factors: dark blue, dark in grey
constexpr const char* kPooled = "#a3a3a3";    // pooled factors: light grey
constexpr const char* kMeanLine = "#555555";  // the overall mean
constexpr const char* kTarget = "#a64b00";    // the target: dark orange, dotted
constexpr const char* kGrid = "#e6e6e6";
constexpr const char* kFrame = "#c4c4c4";

// Used by both the legend samples and the lines in the plot, so that the two cannot drift apart.
const std::string kMeanDash = "stroke-width=\"1.5\" stroke-dasharray=\"6 4\"";
const std::string kTargetDash = "stroke-width=\"1.8\" stroke-dasharray=\"2 3\"";

std::size_t LevelCount(const EffectsPanel& p) {
  // Names and means may differ in number; the larger count gets the room, so 2 names with 3 means
  // take 3 places. The least is 1, which keeps a panel's width and the divisions by this count
  // from becoming zero.
  return std::max<std::size_t>({p.level_names.size(), p.means.size(), 1});
}

// No standard deviation counts as 0: Scale then takes the bare mean, and no bar is drawn.
double Sd(const EffectsPanel& p) { return p.sd.value_or(0); }

// The range the picture must show: every level mean +/- its standard
// deviation, the overall mean and the target.
AxisTicks Scale(const EffectsPlot& v) {
  // The range starts inside out, so that the first value taken sets both ends. If it is still
  // inside out afterwards, there was nothing to show and -1 to 1 is used.
  double low = 1e300, high = -1e300;
  auto take = [&](double x) { low = std::min(low, x), high = std::max(high, x); };
  if (v.overall_mean) take(*v.overall_mean);
  if (v.target) take(*v.target);
  for (const EffectsPanel& p : v.panels) {
    for (const auto& m : p.means) {
      if (m) take(*m - Sd(p)), take(*m + Sd(p));
    }
  }
  if (low > high) low = -1, high = 1;
  // The margin keeps points off the frame. Values from 10 to 20 become 9.6 to 20.4, for which
  // RoundTicks picks steps of 2 and an axis from 8 to 22; without the margin the extremes would
  // lie on the edges. If all values are equal the margin is 0, and RoundTicks widens the range.
  const double margin = 0.04 * (high - low);
  return RoundTicks(low - margin, high + margin, 6);
}

// A factor's name under its letter: one line when it fits its panel, else
// two smaller lines split at the blank nearest the middle, each pressed into
// the panel's width should it still be too wide.
std::string NameText(double centre, double room, const std::string& name) {
  // The middle is counted in bytes, but the cut is made only at a blank, so no UTF-8 character is
  // torn. In "Feed rate of wire" the middle is 8, with blanks at 4 and 9 around it; the later one
  // is nearer, giving "Feed rate" and "of wire". On a tie the earlier blank is taken.
  const std::size_t middle = name.size() / 2;
  const std::size_t before = name.rfind(' ', middle), after = name.find(' ', middle);
  std::size_t split = before;
  const bool after_is_nearer = after != std::string::npos &&
                               (before == std::string::npos || after - middle < middle - before);
  if (after_is_nearer) split = after;
  // A name without a blank must stay on one line however long it is: split + 1 would wrap to 0 and
  // the second line would repeat the whole name.
  if (SvgTextWidth(name, 11.5) <= room || split == std::string::npos) {
    return SvgFittedText(centre, 131, "11.5", room, name);
  }
  std::string out = "<text text-anchor=\"middle\" font-size=\"10.5\">";
  const std::string lines[2] = {name.substr(0, split), name.substr(split + 1)};
  for (int k = 0; k < 2; ++k) {
    // The two baselines lie on either side of the single line's 131, above the frame at 142.
    out += "<tspan x=\"" + SvgNumber(centre) + "\" y=\"" + SvgNumber(k == 0 ? 125 : 137.5) + "\"" +
           SvgPressed(lines[k], 10.5, room) + ">" + XmlEscape(lines[k]) + "</tspan>";
  }
  return out + "</text>\n";
}

std::string Marker(double x, double y, const std::string& colour, bool open) {
  return "<circle cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) + "\" r=\"4\" fill=\"" +
         (open ? std::string("#ffffff") : colour) + "\" stroke=\"" + colour +
         "\" stroke-width=\"1.6\"/>\n";
}

std::string Stroke(const char* colour) { return std::string("stroke=\"") + colour + "\""; }

// A value in the legend's words: three decimals, typographic minus, unit.
std::string Quoted(double value, const std::string& unit) {
  return SignedText(FixedDecimals(value, 3)) + (unit.empty() ? "" : " " + unit);
}

// The words under a panel: "pooled" and the marked factor's words.
std::string Marks(const EffectsPanel& p, const std::string& marked_words, double centre,
                  double width) {
  std::string out;
  // The first mark stands at 416, whichever it is. With both, "pooled" takes that line and the
  // marked words move down to 431.
  double y = kPlotBottom + 36;
  if (p.pooled) {
    out += SvgText(centre, y,
                   "class=\"pooled-mark\" text-anchor=\"middle\" font-size=\"11.5\" "
                   "font-style=\"italic\" fill=\"#6b6b6b\"",
                   "pooled");
    y += 15;
  }
  if (p.marked) {
    out += SvgText(centre, y,
                   "class=\"marked-mark\" text-anchor=\"middle\" font-size=\"11.5\" "
                   "font-weight=\"bold\" fill=\"" +
                       std::string(kTarget) + "\"" + SvgPressed(marked_words, 11.5, width - 8),
                   marked_words);
  }
  return out;
}

// The constructor settles the whole layout: scale, total width and each panel's place. The methods
// after it are const, change nothing and return pieces of markup, which Svg joins in painting
// order.
class Drawing {
 public:
  explicit Drawing(const EffectsPlot& v);
  std::string Svg() const;

 private:
  // Turns a value into a height in the picture. SVG's y grows downwards, so the lowest tick lies
  // at 380 and the highest at 142; on an axis from 8 to 22 the value 15 comes to 261. RoundTicks
  // returns a high above its low, so the divisor is not zero.
  double Y(double value) const {
    return kPlotBottom -
           (value - ticks_.low) / (ticks_.high - ticks_.low) * (kPlotBottom - kPlotTop);
  }
  std::string Heading(bool title_only) const;
  std::string Legend() const;
  std::string LegendBars(double x, double y) const;
  std::string Axis() const;
  std::string PanelFrames() const;
  std::string Level(const std::string& line, double y) const;
  std::string Factor(std::size_t i) const;
  std::string FactorLine(const EffectsPanel& p, const std::vector<double>& xs,
                         const std::string& colour) const;

  // A reference, not a copy: the plot must outlive the Drawing.
  const EffectsPlot& v_;
  AxisTicks ticks_;
  double plot_right_ = 0, width_ = 0;
  std::vector<double> lefts_, widths_;  // per panel
};

Drawing::Drawing(const EffectsPlot& v) : v_(v), ticks_(Scale(v)) {
  std::size_t levels = 0;
  for (const EffectsPanel& p : v.panels) levels += LevelCount(p);
  // Seven factors of two levels would need 14 * 42 = 588, so the minimum of 674 applies and each
  // level gets about 48.
  const double plot_width = std::max(kMinPlotWidth, static_cast<double>(levels) * kLevelWidth);
  plot_right_ = kPlotLeft + plot_width;
  width_ = plot_right_ + kRightMargin;
  // Widths in proportion to the level counts: equal panels when every factor
  // has as many levels.
  const double unit = plot_width / std::max<double>(static_cast<double>(levels), 1);
  // Counts the levels in the panels to the left. With one two-level and seven three-level factors
  // there are 23 levels at 42 units each: the panels start at 70, 154, 280 and so on, and are 84
  // and then 126 wide.
  std::size_t before = 0;
  for (const EffectsPanel& p : v.panels) {
    lefts_.push_back(kPlotLeft + static_cast<double>(before) * unit);
    widths_.push_back(static_cast<double>(LevelCount(p)) * unit);
    before += LevelCount(p);
  }
}

// The title element (`title_only`) or the title and subtitle texts.
std::string Drawing::Heading(bool title_only) const {
  if (!title_only) {
    std::string out =
        SvgText(kPlotLeft, 28, "class=\"title\" font-size=\"17\" font-weight=\"bold\"", v_.title);
    if (!v_.subtitle.empty()) {
      out += SvgText(kPlotLeft, 48, "class=\"subtitle\" font-size=\"12.5\" fill=\"#444444\"",
                     v_.subtitle);
    }
    return out;
  }
  // This element gives the picture its accessible name. Its id, the plot's id plus "-title", must
  // stay the same as the aria-labelledby value written in Svg.
  const std::string words = v_.subtitle.empty() ? v_.title : v_.title + " (" + v_.subtitle + ")";
  return "<title id=\"" + XmlEscape(v_.id) + "-title\">" + XmlEscape(words) + "</title>\n";
}

// The error bar's sample and words, or why there are no bars.
std::string Drawing::LegendBars(double x, double y) const {
  // The same condition as for drawing the bars in Factor, so the legend explains bars exactly when
  // a panel can have them. With neither bars nor a reason, the place stays empty.
  const bool bars = std::any_of(v_.panels.begin(), v_.panels.end(),
                                [](const EffectsPanel& p) { return Sd(p) > 0; });
  if (!bars) {
    if (!v_.no_bars_reason) return "";
    return SvgText(
        x, y + 4,
        "class=\"no-error-bars\"" + SvgPressed(*v_.no_bars_reason, 11.5, width_ - kRightMargin - x),
        *v_.no_bars_reason);
  }
  const std::string bar = Stroke(kEffect) + " stroke-width=\"1.3\"";
  const double bx = x + 13;
  std::string out = SvgLine(bx, y - 7, bx, y + 7, bar) +
                    SvgLine(bx - 5, y - 7, bx + 5, y - 7, bar) +
                    SvgLine(bx - 5, y + 7, bx + 5, y + 7, bar);
  // The literal is broken so that the digit 1 is not read as part of the hex escape before it.
  std::string sd_words =
      "\xC2\xB1"
      "1 standard deviation of a level average";
  // A figure is quoted only if it holds for all panels; otherwise the words stand alone.
  if (v_.legend_sd) {
    sd_words +=
        " (" + FixedDecimals(*v_.legend_sd, 3) + (v_.unit.empty() ? "" : " " + v_.unit) + ")";
  }
  return out + SvgText(x + 38, y + 4, "", sd_words);
}

// Two rows of samples at fixed places: the factor line and the error bar,
// then a pooled factor, the mean line and the target, each with its words.
std::string Drawing::Legend() const {
  std::string out = "<g class=\"legend\" font-size=\"11.5\">\n";
  // Both rows are always drawn, even when no factor is pooled, so that the legend's places do not
  // shift from plot to plot. Only the target's sample depends on the data.
  const double rows[2] = {70, 88};
  const double x = kPlotLeft, x2 = kPlotLeft + 190, x3 = kPlotLeft + 470;
  for (int r = 0; r < 2; ++r) {
    const bool pooled = r == 1;
    const std::string colour = pooled ? kPooled : kEffect;
    out += SvgLine(x, rows[r], x + 26, rows[r], "stroke=\"" + colour + "\" stroke-width=\"2.5\"");
    out += Marker(x, rows[r], colour, pooled) + Marker(x + 26, rows[r], colour, pooled);
    out += SvgText(x + 38, rows[r] + 4, "", pooled ? "pooled factor" : "level averages");
  }
  out += LegendBars(x2, rows[0]);
  out += SvgLine(x2, rows[1], x2 + 26, rows[1], Stroke(kMeanLine) + " " + kMeanDash);
  std::string mean_words = "overall mean";
  if (v_.overall_mean) mean_words += " " + Quoted(*v_.overall_mean, v_.unit);
  out += SvgText(x2 + 38, rows[1] + 4, "", mean_words);
  if (v_.target) {
    const std::string words = "target " + Quoted(*v_.target, v_.unit);
    out += SvgLine(x3, rows[1], x3 + 26, rows[1], Stroke(kTarget) + " " + kTargetDash);
    // The last column has to end at the right margin, so its words are given the room that remains
    // after the sample.
    out += SvgText(
        x3 + 38, rows[1] + 4,
        "class=\"target-words\"" + SvgPressed(words, 11.5, width_ - kRightMargin - x3 - 38), words);
  }
  return out + "</g>\n";
}

std::string Drawing::Axis() const {
  std::string out = "<g class=\"axis\" font-size=\"11.5\" fill=\"" + std::string(kInk) + "\">\n";
  const std::vector<std::string> labels = ticks_.Labels();
  // Labels returns one text per tick value, so one index serves both lists.
  for (std::size_t i = 0; i < ticks_.values.size(); ++i) {
    const double y = Y(ticks_.values[i]);
    out += SvgLine(kPlotLeft, y, plot_right_, y, Stroke(kGrid));
    out += SvgLine(kPlotLeft - 5, y, kPlotLeft, y, Stroke(kInk));
    out += SvgText(kPlotLeft - 8, y + 4, "text-anchor=\"end\"", SignedText(labels[i]));
  }
  out += SvgLine(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom, Stroke(kInk));
  const double middle = (kPlotTop + kPlotBottom) / 2;
  // The text is turned about its own anchor, 20 and the middle height, so it stays centred on the
  // axis. If x changes, the rotation centre must change with it.
  out += "<text x=\"20\" y=\"" + SvgNumber(middle) +
         "\" text-anchor=\"middle\" transform=\"rotate(-90 20 " + SvgNumber(middle) + ")\">" +
         XmlEscape(v_.axis_label) + "</text>\n";
  out += "</g>\n";
  return out;
}

std::string Drawing::PanelFrames() const {
  std::string out = "<g class=\"panels\" fill=\"none\" stroke=\"" + std::string(kFrame) + "\">\n";
  for (std::size_t i = 0; i < v_.panels.size(); ++i) {
    // Set in by 6 on each side, which leaves a gap of 12 between neighbouring frames.
    out += "<rect x=\"" + SvgNumber(lefts_[i] + 6) + "\" y=\"" + SvgNumber(kPlotTop) +
           "\" width=\"" + SvgNumber(widths_[i] - 12) + "\" height=\"" +
           SvgNumber(kPlotBottom - kPlotTop) + "\"/>\n";
  }
  out += "</g>\n";
  return out;
}

// A dashed line across every panel at `y`, in the group `line`.
std::string Drawing::Level(const std::string& line, double y) const {
  // The argument y is a value on the axis, not a height; Y converts it below. The group's name
  // also picks the style, and any name other than "target" gets the mean's.
  const std::string style =
      line == "target" ? Stroke(kTarget) + " " + kTargetDash : Stroke(kMeanLine) + " " + kMeanDash;
  return "<g class=\"" + line + "\">\n" + SvgLine(kPlotLeft, Y(y), plot_right_, Y(y), style) +
         "</g>\n";
}

// The line through a panel's points: a <line> between two, a <polyline>
// through more; points without a mean are left out.
std::string Drawing::FactorLine(const EffectsPanel& p, const std::vector<double>& xs,
                                const std::string& colour) const {
  std::vector<std::string> points;
  std::vector<double> at;
  for (std::size_t l = 0; l < p.means.size() && l < xs.size(); ++l) {
    // Leaving a point out joins its neighbours directly: with the middle one of three means
    // absent, a straight line runs from the first level to the third.
    if (!p.means[l]) continue;
    at.push_back(xs[l]), at.push_back(Y(*p.means[l]));
  }
  const std::string style = "class=\"effect\" stroke=\"" + colour + "\" stroke-width=\"2.5\"";
  // The list holds x and y in turn, so 4 numbers are two points. With fewer there is nothing to
  // connect, and the marker stands alone.
  if (at.size() < 4) return "";
  if (at.size() == 4) return SvgLine(at[0], at[1], at[2], at[3], style);
  std::string list;
  for (std::size_t k = 0; k < at.size(); k += 2) {
    list += (k == 0 ? "" : " ") + SvgNumber(at[k]) + "," + SvgNumber(at[k + 1]);
  }
  return "<polyline " + style + " fill=\"none\" stroke-linejoin=\"round\" points=\"" + list +
         "\"/>\n";
}

std::string Drawing::Factor(std::size_t i) const {
  const EffectsPanel& p = v_.panels[i];
  const double left = lefts_[i], width = widths_[i];
  const std::string colour = p.pooled ? kPooled : kEffect;
  const double centre = left + width / 2;
  const std::size_t k = LevelCount(p);
  std::vector<double> xs;
  // Each level sits in the middle of an equal share of the panel: in a panel 96 wide, two levels
  // lie at 24 and 72. The 0.5 also makes the division a floating-point one.
  for (std::size_t l = 0; l < k; ++l) xs.push_back(left + width * ((l + 0.5) / k));
  // Seven two-level panels leave about 50 units between the level names.
  const double level_width = width / static_cast<double>(k);
  const std::string level_size = level_width < 55 ? "10.5" : "11.5";
  std::string out = "<g class=\"factor " + std::string(p.pooled ? "pooled" : "active") +
                    "\" data-letter=\"" + XmlEscape(p.letter) + "\" data-levels=\"" +
                    std::to_string(p.level_names.size()) + "\">\n";
  // The frame is set in by 4 and is 2 higher at top and bottom, so it runs just outside the grey
  // one. It is drawn first, below the factor's own line and points.
  if (p.marked) {
    out += "<rect class=\"marked-frame\" x=\"" + SvgNumber(left + 4) + "\" y=\"" +
           SvgNumber(kPlotTop - 2) + "\" width=\"" + SvgNumber(width - 8) + "\" height=\"" +
           SvgNumber(kPlotBottom - kPlotTop + 4) + "\" fill=\"none\" " + Stroke(kTarget) +
           " stroke-width=\"2\"/>\n";
  }
  out += SvgText(centre, 114, "text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\"",
                 p.letter);
  out += NameText(centre, width - 16, p.name);
  const std::string bar = "stroke=\"" + colour + "\" stroke-width=\"1.3\"";
  for (std::size_t l = 0; l < p.means.size() && l < k; ++l) {
    if (!p.means[l] || Sd(p) <= 0) continue;
    // The upper end of the bar has the smaller coordinate. Scale took both ends into the range, so
    // the bar stays inside the plot.
    const double hi = Y(*p.means[l] + Sd(p)), lo = Y(*p.means[l] - Sd(p));
    out += SvgLine(xs[l], hi, xs[l], lo, "class=\"error-bar\" " + bar);
    out += SvgLine(xs[l] - 6, hi, xs[l] + 6, hi, bar) + SvgLine(xs[l] - 6, lo, xs[l] + 6, lo, bar);
  }
  // The line comes after the bars and before the markers, because later elements cover earlier
  // ones: the white filling of a pooled factor's marker hides the line inside it.
  out += FactorLine(p, xs, colour);
  // Runs over the larger of the two counts and checks each list by itself, so a level without a
  // mean still shows its name, and a mean without a name still gets its marker.
  for (std::size_t l = 0; l < k; ++l) {
    if (l < p.means.size() && p.means[l]) {
      out += "<circle class=\"marker\" data-level=\"" + std::to_string(l + 1) + "\" cx=\"" +
             SvgNumber(xs[l]) + "\" cy=\"" + SvgNumber(Y(*p.means[l])) + "\" r=\"4.5\" fill=\"" +
             (p.pooled ? std::string("#ffffff") : colour) + "\" stroke=\"" + colour +
             "\" stroke-width=\"1.8\"/>\n";
    }
    if (l < p.level_names.size()) {
      out += SvgFittedText(xs[l], kPlotBottom + 18, level_size, level_width - 6, p.level_names[l]);
    }
  }
  return out + Marks(p, v_.marked_words, centre, width) + "</g>\n";
}

std::string Drawing::Svg() const {
  std::string out = "<svg id=\"" + XmlEscape(v_.id) +
                    "\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + SvgNumber(width_) +
                    "\" height=\"" + SvgNumber(kHeight) + "\" viewBox=\"0 0 " + SvgNumber(width_) +
                    " " + SvgNumber(kHeight) + "\" role=\"img\" aria-labelledby=\"" +
                    XmlEscape(v_.id) +
                    "-title\" font-family=\"'DejaVu Sans', "
                    "'Liberation Sans', Arial, Helvetica, sans-serif\" fill=\"" +
                    std::string(kInk) + "\">\n";
  // The title element goes in as the first child, where SVG expects it.
  out += Heading(true);
  out += "<rect class=\"background\" x=\"0\" y=\"0\" width=\"" + SvgNumber(width_) +
         "\" height=\"" + SvgNumber(kHeight) + "\" fill=\"#ffffff\"/>\n";
  // From here on the order is the painting order: grid and frames, then the mean and target lines,
  // and the factors on top so that no line covers their points.
  out += Heading(false) + Legend() + Axis() + PanelFrames();
  if (v_.overall_mean) out += Level("overall-mean", *v_.overall_mean);
  if (v_.target) out += Level("target", *v_.target);
  for (std::size_t i = 0; i < v_.panels.size(); ++i) out += Factor(i);
  out += "</svg>\n";
  return out;
}

}  // namespace

// The Drawing lives only for this call, so its reference to the plot cannot outlast the caller's
// object.
std::string RenderEffectsPlot(const EffectsPlot& plot) { return Drawing(plot).Svg(); }

}  // namespace l8
