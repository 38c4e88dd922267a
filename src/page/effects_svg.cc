// RenderEffectsSvg: reads the plot's values from the results record, picks
// the dB scale, and writes the title, legend, axis, panels and factors.
#include "page/effects_svg.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/axis_ticks.h"

namespace l8 {
namespace {

// Picture size and the plotting area, in SVG user units (pixels).
constexpr double kWidth = 760, kHeight = 450;
constexpr double kPlotLeft = 70, kPlotRight = 744, kPlotTop = 142, kPlotBottom = 380;

constexpr const char* kInk = "#1a1a1a";        // axis, texts
constexpr const char* kEffect = "#1b4f8a";     // unpooled factors: dark blue, dark in grey
constexpr const char* kPooled = "#a3a3a3";     // pooled factors: light grey
constexpr const char* kMeanLine = "#555555";   // the overall mean
constexpr const char* kGrid = "#e6e6e6";
constexpr const char* kFrame = "#c4c4c4";

// One control factor's panel.
struct Panel {
  std::string letter, name;
  std::string level_names[2];
  std::optional<double> means[2];
  double sd = 0;
  bool pooled = false;
};

struct PlotValues {
  std::string characteristic, units, sn_name;
  std::optional<int> sn_type;
  std::optional<double> overall_mean, sd;
  std::vector<Panel> panels;
};

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The plot's values; texts as the page shows them (CleanUtf8), so that a
// control character in an input text cannot break the picture.
PlotValues ReadValues(const RunResults& results) {
  PlotValues v;
  const ResultsExperiment& experiment = results.experiment;
  v.characteristic = CleanUtf8(experiment.characteristic);
  v.units = CleanUtf8(experiment.units);
  v.sn_name = Lower(CleanUtf8(results.run.sn_name));
  v.sn_type = results.run.sn_type;
  v.overall_mean = results.overall_mean_db;
  v.sd = results.sd_factor_db;
  for (std::size_t i = 0; i < experiment.factors.size(); ++i) {
    const DescribedFactor& d = experiment.factors[i];
    Panel p;
    p.letter = CleanUtf8(d.letter);
    p.name = CleanUtf8(d.name);
    for (int l = 0; l < 2; ++l) p.level_names[l] = CleanUtf8(d.levels[l]);
    if (i < results.factors.size()) {
      const AnalysedFactor& a = results.factors[i];
      for (int l = 0; l < 2; ++l) p.means[l] = a.level_means_db[l];
      p.sd = a.sd_db.value_or(v.sd.value_or(0));
      p.pooled = a.pooled.value_or(false);
    } else {
      p.sd = v.sd.value_or(0);
    }
    v.panels.push_back(p);
  }
  return v;
}

// The dB range the picture must show: every level average +/- its standard
// deviation, and the overall mean.
AxisTicks Scale(const PlotValues& v) {
  double low = 1e300, high = -1e300;
  auto take = [&](double x) { low = std::min(low, x), high = std::max(high, x); };
  if (v.overall_mean) take(*v.overall_mean);
  for (const Panel& p : v.panels) {
    for (const auto& m : p.means) {
      if (m) take(*m - p.sd), take(*m + p.sd);
    }
  }
  if (low > high) low = -1, high = 1;
  const double margin = 0.04 * (high - low);
  return RoundTicks(low - margin, high + margin, 6);
}

std::string N(double value) { return FixedDecimals(value, 1); }

// A value text with a typographic minus, for the picture's labels.
std::string Signed(const std::string& text) {
  return !text.empty() && text[0] == '-' ? "\xE2\x88\x92" + text.substr(1) : text;
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& extra) {
  return "<line " + extra + " x1=\"" + N(x1) + "\" y1=\"" + N(y1) + "\" x2=\"" + N(x2) +
         "\" y2=\"" + N(y2) + "\"/>\n";
}

std::string Text(double x, double y, const std::string& attributes, const std::string& text) {
  std::string out = "<text ";
  if (!attributes.empty()) out += attributes + " ";
  return out + "x=\"" + N(x) + "\" y=\"" + N(y) + "\">" + XmlEscape(text) + "</text>\n";
}

// The characters of a UTF-8 text (its bytes that do not continue one).
double CharacterCount(const std::string& text) {
  double n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The width of `text` at font size `size`, judged at 0.6 of the size per
// character.
double TextWidth(const std::string& text, double size) {
  return CharacterCount(text) * 0.6 * size;
}

// The attributes that press a text wider than `room` into that width, so
// that a long name as read stays whole without running into the next panel.
std::string Pressed(const std::string& text, double size, double room) {
  if (TextWidth(text, size) <= room) return "";
  return " textLength=\"" + N(room) + "\" lengthAdjust=\"spacingAndGlyphs\"";
}

std::string FittedText(double x, double y, const std::string& size, double room,
                       const std::string& text) {
  return Text(x, y, "text-anchor=\"middle\" font-size=\"" + size + "\"" +
                        Pressed(text, std::stod(size), room), text);
}

// A factor's name under its letter: one line when it fits its panel, else
// two smaller lines split at the blank nearest the middle, each pressed into
// the panel's width should it still be too wide.
std::string NameText(double centre, double room, const std::string& name) {
  const std::size_t middle = name.size() / 2;
  const std::size_t before = name.rfind(' ', middle), after = name.find(' ', middle);
  std::size_t split = before;
  const bool after_is_nearer =
      after != std::string::npos && (before == std::string::npos || after - middle < middle - before);
  if (after_is_nearer) split = after;
  if (TextWidth(name, 11.5) <= room || split == std::string::npos) {
    return FittedText(centre, 131, "11.5", room, name);
  }
  std::string out = "<text text-anchor=\"middle\" font-size=\"10.5\">";
  const std::string lines[2] = {name.substr(0, split), name.substr(split + 1)};
  for (int k = 0; k < 2; ++k) {
    out += "<tspan x=\"" + N(centre) + "\" y=\"" + N(k == 0 ? 125 : 137.5) + "\"" +
           Pressed(lines[k], 10.5, room) + ">" + XmlEscape(lines[k]) + "</tspan>";
  }
  return out + "</text>\n";
}

class Drawing {
 public:
  explicit Drawing(const PlotValues& v) : v_(v), ticks_(Scale(v)) {}
  std::string Svg() const;

 private:
  double Y(double db) const {
    return kPlotBottom - (db - ticks_.low) / (ticks_.high - ticks_.low) * (kPlotBottom - kPlotTop);
  }
  std::string Heading(bool title_only) const;
  std::string Legend() const;
  std::string Axis() const;
  std::string PanelFrames() const;
  std::string MeanLine() const;
  std::string Factor(const Panel& p, double left, double width) const;

  const PlotValues& v_;
  AxisTicks ticks_;
};

// The title element (`title_only`) or the title and subtitle texts.
std::string Drawing::Heading(bool title_only) const {
  std::string title = "Main effects on the S/N ratio";
  if (!v_.characteristic.empty()) title = v_.characteristic + ": main effects on the S/N ratio";
  std::string sub = "S/N ratio";
  if (v_.sn_type) sub += " type " + std::to_string(*v_.sn_type);
  if (!v_.sn_name.empty()) sub += ", " + v_.sn_name;
  if (!v_.units.empty()) sub += "; characteristic in " + v_.units;
  if (!title_only) {
    return Text(kPlotLeft, 28, "class=\"title\" font-size=\"17\" font-weight=\"bold\"", title) +
           Text(kPlotLeft, 48, "class=\"subtitle\" font-size=\"12.5\" fill=\"#444444\"", sub);
  }
  return "<title id=\"effects-plot-title\">" + XmlEscape(title + " (" + sub + ")") + "</title>\n";
}

std::string Marker(double x, double y, const std::string& colour, bool open) {
  return "<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"4\" fill=\"" +
         (open ? std::string("#ffffff") : colour) + "\" stroke=\"" + colour +
         "\" stroke-width=\"1.6\"/>\n";
}

// Two rows of samples at fixed places: the factor line and the error bar,
// then a pooled factor and the mean line, each with its words.
std::string Drawing::Legend() const {
  std::string out = "<g class=\"legend\" font-size=\"11.5\">\n";
  const double rows[2] = {70, 88};
  const double x = kPlotLeft, x2 = kPlotLeft + 190;
  for (int r = 0; r < 2; ++r) {
    const bool pooled = r == 1;
    const std::string colour = pooled ? kPooled : kEffect;
    out += Line(x, rows[r], x + 26, rows[r], "stroke=\"" + colour + "\" stroke-width=\"2.5\"");
    out += Marker(x, rows[r], colour, pooled) + Marker(x + 26, rows[r], colour, pooled);
    out += Text(x + 38, rows[r] + 4, "", pooled ? "pooled factor" : "level averages");
  }
  // A run aborted before pooling has no error bars to explain.
  const bool bars = std::any_of(v_.panels.begin(), v_.panels.end(),
                                [](const Panel& p) { return p.sd > 0; });
  const std::string bar = std::string("stroke=\"") + kEffect + "\" stroke-width=\"1.3\"";
  const double y = rows[0], bx = x2 + 13;
  if (bars) {
    out += Line(bx, y - 7, bx, y + 7, bar) + Line(bx - 5, y - 7, bx + 5, y - 7, bar) +
           Line(bx - 5, y + 7, bx + 5, y + 7, bar);
    std::string sd_words = "\xC2\xB1" "1 standard deviation of a level average";
    if (v_.sd) sd_words += " (" + FixedDecimals(*v_.sd, 3) + " dB)";
    out += Text(x2 + 38, y + 4, "", sd_words);
  }
  out += Line(x2, rows[1], x2 + 26, rows[1],
              std::string("stroke=\"") + kMeanLine + "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
  std::string mean_words = "overall mean";
  if (v_.overall_mean) mean_words += " " + Signed(FixedDecimals(*v_.overall_mean, 3)) + " dB";
  out += Text(x2 + 38, rows[1] + 4, "", mean_words);
  return out + "</g>\n";
}

std::string Drawing::Axis() const {
  std::string out = "<g class=\"axis\" font-size=\"11.5\" fill=\"" + std::string(kInk) + "\">\n";
  const std::vector<std::string> labels = ticks_.Labels();
  for (std::size_t i = 0; i < ticks_.values.size(); ++i) {
    const double y = Y(ticks_.values[i]);
    out += Line(kPlotLeft, y, kPlotRight, y, std::string("stroke=\"") + kGrid + "\"");
    out += Line(kPlotLeft - 5, y, kPlotLeft, y, std::string("stroke=\"") + kInk + "\"");
    out += Text(kPlotLeft - 8, y + 4, "text-anchor=\"end\"", Signed(labels[i]));
  }
  out += Line(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom, std::string("stroke=\"") + kInk + "\"");
  const double middle = (kPlotTop + kPlotBottom) / 2;
  out += "<text x=\"20\" y=\"" + N(middle) + "\" text-anchor=\"middle\" transform=\"rotate(-90 20 " +
         N(middle) + ")\">S/N ratio (dB)</text>\n";
  out += "</g>\n";
  return out;
}

std::string Drawing::PanelFrames() const {
  std::string out = "<g class=\"panels\" fill=\"none\" stroke=\"" + std::string(kFrame) + "\">\n";
  const double width = (kPlotRight - kPlotLeft) / std::max<std::size_t>(v_.panels.size(), 1);
  for (std::size_t i = 0; i < v_.panels.size(); ++i) {
    out += "<rect x=\"" + N(kPlotLeft + i * width + 6) + "\" y=\"" + N(kPlotTop) + "\" width=\"" +
           N(width - 12) + "\" height=\"" + N(kPlotBottom - kPlotTop) + "\"/>\n";
  }
  out += "</g>\n";
  return out;
}

std::string Drawing::MeanLine() const {
  if (!v_.overall_mean) return "";
  const double y = Y(*v_.overall_mean);
  return "<g class=\"overall-mean\">\n" +
         Line(kPlotLeft, y, kPlotRight, y,
              std::string("stroke=\"") + kMeanLine +
                  "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"") +
         "</g>\n";
}

std::string Drawing::Factor(const Panel& p, double left, double width) const {
  const std::string colour = p.pooled ? kPooled : kEffect;
  const double centre = left + width / 2;
  const double xs[2] = {left + width * 0.25, left + width * 0.75};
  // Seven panels leave about 50 units between the level names.
  const std::string level_size = width < 110 ? "10.5" : "11.5";
  std::string out = "<g class=\"factor " + std::string(p.pooled ? "pooled" : "active") +
                    "\" data-letter=\"" + XmlEscape(p.letter) + "\">\n";
  out += Text(centre, 114, "text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\"", p.letter);
  out += NameText(centre, width - 16, p.name);
  const std::string bar = "stroke=\"" + colour + "\" stroke-width=\"1.3\"";
  for (int l = 0; l < 2; ++l) {
    if (!p.means[l] || p.sd <= 0) continue;
    const double hi = Y(*p.means[l] + p.sd), lo = Y(*p.means[l] - p.sd);
    out += Line(xs[l], hi, xs[l], lo, "class=\"error-bar\" " + bar);
    out += Line(xs[l] - 6, hi, xs[l] + 6, hi, bar) + Line(xs[l] - 6, lo, xs[l] + 6, lo, bar);
  }
  if (p.means[0] && p.means[1]) {
    out += Line(xs[0], Y(*p.means[0]), xs[1], Y(*p.means[1]),
                "class=\"effect\" stroke=\"" + colour + "\" stroke-width=\"2.5\"");
  }
  for (int l = 0; l < 2; ++l) {
    if (p.means[l]) {
      out += "<circle class=\"marker\" cx=\"" + N(xs[l]) + "\" cy=\"" + N(Y(*p.means[l])) +
             "\" r=\"4.5\" fill=\"" + (p.pooled ? std::string("#ffffff") : colour) +
             "\" stroke=\"" + colour + "\" stroke-width=\"1.8\"/>\n";
    }
    out += FittedText(xs[l], kPlotBottom + 18, level_size, width / 2 - 6, p.level_names[l]);
  }
  if (p.pooled) {
    out += Text(centre, kPlotBottom + 36,
                "class=\"pooled-mark\" text-anchor=\"middle\" font-size=\"11.5\" "
                "font-style=\"italic\" fill=\"#6b6b6b\"",
                "pooled");
  }
  out += "</g>\n";
  return out;
}

std::string Drawing::Svg() const {
  std::string out =
      "<svg id=\"effects-plot\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(kWidth) +
      "\" height=\"" + N(kHeight) + "\" viewBox=\"0 0 " + N(kWidth) + " " + N(kHeight) +
      "\" role=\"img\" aria-labelledby=\"effects-plot-title\" font-family=\"'DejaVu Sans', "
      "'Liberation Sans', Arial, Helvetica, sans-serif\" fill=\"" + std::string(kInk) + "\">\n";
  out += Heading(true);
  out += "<rect class=\"background\" x=\"0\" y=\"0\" width=\"" + N(kWidth) + "\" height=\"" +
         N(kHeight) + "\" fill=\"#ffffff\"/>\n";
  out += Heading(false) + Legend() + Axis() + PanelFrames() + MeanLine();
  const double width = (kPlotRight - kPlotLeft) / std::max<std::size_t>(v_.panels.size(), 1);
  for (std::size_t i = 0; i < v_.panels.size(); ++i) {
    out += Factor(v_.panels[i], kPlotLeft + i * width, width);
  }
  out += "</svg>\n";
  return out;
}

}  // namespace

std::string RenderEffectsSvg(const RunResults& results) {
  const PlotValues values = ReadValues(results);
  return Drawing(values).Svg();
}

}  // namespace l8
