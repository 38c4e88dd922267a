// The page's settings section: the nominal levels and every pass of the
// settings dialogue with its predictions and intervals.
#include "base/fixed_decimals.h"
#include "results/json_fields.h"
#include "base/text_encoding.h"
#include "page/page_sections.h"

namespace l8 {
namespace {

using Json = nlohmann::json;

HtmlCell NumberText(const std::string& text) {
  HtmlCell cell = TextCell(text.empty() ? "\xE2\x80\x93" : text);
  cell.number = true;
  return cell;
}

// Decimals for the characteristic's values of every pass: about five
// significant digits of the largest.
int UnitDecimals(const Json& passes, const Json& stat_passes) {
  std::vector<std::optional<double>> values;
  for (std::size_t i = 0; i < Count(passes); ++i) {
    const Json& c = Field(Element(passes, i), "characteristic");
    for (const char* key : {"nominal", "predicted", "low", "high", "mean"}) {
      values.push_back(NumberOf(Field(c, key)));
    }
    values.push_back(NumberOf(Element(Field(Element(stat_passes, i), "prediction_interval"), 1)));
  }
  return ColumnDecimals(values, 5);
}

std::string NominalLine(const Json& results, const std::vector<PageFactor>& factors, int decimals) {
  const Json& settings = Field(results, "settings");
  const Json& first = Element(Field(settings, "passes"), 0);
  std::string text = "<p>Nominal levels <span class=\"levels\">" +
                     XmlEscape(LevelsText(Field(settings, "nominal"), factors)) + "</span>";
  if (const auto db = NumberOf(Field(first, "nominal_db"))) {
    text += ": predicted S/N " + FixedDecimals(*db, 3) + " dB";
    const Json& c = Field(first, "characteristic");
    if (const auto v = NumberOf(Field(c, "nominal"))) {
      text += ", " + XmlEscape(TranslatedLabel(results)) + " " + FixedDecimals(*v, decimals);
    }
  }
  if (Count(Field(settings, "passes")) > 0) {
    text += ". Each pass predicts one set of levels against these: pass 1 the set given as the "
            "optimum, every later pass a further set to try";
  }
  return text + ". A level of 0, as in C0, leaves that factor out of the prediction: its effect "
                "counts as nothing, as for a pooled factor.</p>\n";
}

// What pass `i` tried, for its caption: pass 1 is the set given as the
// optimum, which is the optimum levels unless the run changed them.
std::string PassRole(const Json& results, std::size_t i, const Json& levels) {
  if (i != 0) return "";
  if (levels == Field(Field(results, "optimum"), "levels")) return " (the optimum levels)";
  return " (the set given as the optimum)";
}

// The gain in S/N of a pass over the nominal levels: a larger S/N is better
// for every S/N type, so a positive difference is an improvement.
std::optional<double> ImprovementDb(const Json& pass) {
  const std::optional<double> predicted = NumberOf(Field(pass, "predicted_db"));
  const std::optional<double> nominal = NumberOf(Field(pass, "nominal_db"));
  if (!predicted || !nominal) return std::nullopt;
  return *predicted - *nominal;
}

// One pass: its levels in the caption, the predictions and intervals in dB
// and in the characteristic's units side by side.
std::string PassTable(const Json& results, std::size_t i, const std::vector<PageFactor>& factors,
                      int decimals) {
  const Json& pass = Element(Field(Field(results, "settings"), "passes"), i);
  const Json& stats = Element(Field(Field(results, "statistics"), "passes"), i);
  const Json& c = Field(pass, "characteristic");
  const bool ratio = WholeOf(Field(Field(results, "run"), "sn_type")) == 3;
  const std::string level = ConfidenceText(results);
  std::string range;
  const std::optional<double> low = NumberOf(Field(c, "low")), high = NumberOf(Field(c, "high"));
  if (low && high) range = FixedDecimals(*low, decimals) + " to " + FixedDecimals(*high, decimals);
  const auto number = [](std::optional<double> v, int d) {
    return v ? FixedDecimals(*v, d) : std::string();
  };
  std::vector<HtmlRow> body = {
      {HeaderCell("Predicted"), NumberText(number(NumberOf(Field(pass, "predicted_db")), 3)),
       NumberText(number(NumberOf(Field(c, "predicted")), decimals))},
      {HeaderCell(level + " confidence interval"),
       NumberText(IntervalText(Field(stats, "confidence_interval_db"), 3)),
       NumberText(IntervalText(Field(stats, "confidence_interval"), decimals))},
      {HeaderCell(level + " prediction interval"),
       NumberText(IntervalText(Field(stats, "prediction_interval_db"), 3)),
       NumberText(IntervalText(Field(stats, "prediction_interval"), decimals))},
      {HeaderCell("Classic range (\xC2\xB1" "band)"), NumberText(""), NumberText(range)},
      {HeaderCell(ratio ? "Improvement over the nominal (ratio nominal / new)"
                        : "Improvement over the nominal"),
       NumberText(number(ImprovementDb(pass), 3)),
       NumberText(number(NumberOf(Field(c, "improvement")), ratio ? 3 : decimals))}};
  const std::string caption = "Pass " + std::to_string(i + 1) + ": " +
                              LevelsText(Field(pass, "levels"), factors) +
                              PassRole(results, i, Field(pass, "levels"));
  return HtmlTable("settings-pass-" + std::to_string(i + 1), "pass", caption,
                   {{HeaderCell(""), HeaderCell("S/N (dB)"), HeaderCell(TranslatedLabel(results))}},
                   body);
}

}  // namespace

std::string SettingsSection(const Json& results) {
  std::string out = "<section id=\"settings\">\n<h2>Settings tried</h2>\n";
  const Json& settings = Field(results, "settings");
  const Json& passes = Field(settings, "passes");
  if (RunAborted(results)) {
    return out + "<p>No settings were tried: the run was aborted before the optimum.</p>\n"
                 "</section>\n";
  }
  if (!settings.is_object()) {
    return out + "<p>No settings were tried: the run had no nominal levels.</p>\n</section>\n";
  }
  const Json& stat_passes = Field(Field(results, "statistics"), "passes");
  const std::vector<PageFactor> factors = ReadPageFactors(results);
  const int decimals = UnitDecimals(passes, stat_passes);
  out += NominalLine(results, factors, decimals) + "<div class=\"passes\">\n";
  for (std::size_t i = 0; i < Count(passes); ++i) {
    out += PassTable(results, i, factors, decimals);
  }
  return out + "</div>\n</section>\n";
}

}  // namespace l8
