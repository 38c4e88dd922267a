// The page's settings section: the nominal levels and every pass of the
// settings dialogue with its predictions and intervals.
#include <cmath>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/page_sections.h"

namespace l8 {
namespace {

// The analysis's prediction of settings pass `i` and what the run adds to
// it (the intervals in the characteristic's units); empty ones without an
// analysis.
struct PassStatistics {
  const ArrayPrediction& prediction;
  const ClassicPrediction& translated;
};
PassStatistics StatisticsPass(const RunResults& results, std::size_t i) {
  static const ArrayPrediction kNone{};
  static const ClassicPrediction kNoUnits{};
  const ArrayAnalysis* analysis = AnalysisOf(results);
  const bool found = analysis && !RunAborted(results) && i < analysis->predictions.size();
  return {found ? analysis->predictions[i] : kNone,
          found && i < results.classic.passes.size() ? results.classic.passes[i] : kNoUnits};
}

HtmlCell NumberText(const std::string& text) {
  HtmlCell cell = TextCell(text.empty() ? "\xE2\x80\x93" : text);
  cell.number = true;
  return cell;
}

// Decimals for the characteristic's values of every pass: about five
// significant digits of the largest.
int UnitDecimals(const RunResults& results) {
  std::vector<std::optional<double>> values;
  const std::vector<ResultsSettingsPass>& passes = results.settings->passes;
  for (std::size_t i = 0; i < passes.size(); ++i) {
    if (const auto& c = passes[i].characteristic) {
      values.insert(values.end(), {c->nominal, c->predicted, c->low, c->high, c->mean});
    }
    const std::optional<ArrayInterval>& interval =
        StatisticsPass(results, i).translated.prediction_interval;
    if (interval) values.push_back((*interval)[1]);
  }
  return ColumnDecimals(values, 5);
}

std::string NominalLine(const RunResults& results, const std::vector<PageFactor>& factors,
                        int decimals) {
  const ResultsSettings& settings = *results.settings;
  std::string text = "<p>Nominal levels <span class=\"levels\">" +
                     XmlEscape(LevelsText(settings.nominal, factors)) + "</span>";
  if (!settings.passes.empty() && std::isfinite(settings.passes[0].nominal_db)) {
    const ResultsSettingsPass& first = settings.passes[0];
    text += ": predicted S/N " + FixedDecimals(first.nominal_db, 3) + " dB";
    if (first.characteristic && std::isfinite(first.characteristic->nominal)) {
      text += ", " + XmlEscape(TranslatedLabel(results)) + " " +
              FixedDecimals(first.characteristic->nominal, decimals);
    }
  }
  if (!settings.passes.empty()) {
    text += ". Each pass predicts one set of levels against these: pass 1 the set given as the "
            "optimum, every later pass a further set to try";
  }
  return text + ". A level of 0, as in C0, leaves that factor out of the prediction: its effect "
                "counts as nothing, as for a pooled factor.</p>\n";
}

// What pass `i` tried, for its caption: pass 1 is the set given as the
// optimum, which is the optimum levels unless the run changed them.
std::string PassRole(const RunResults& results, std::size_t i, const std::vector<int>& levels) {
  if (i != 0) return "";
  if (results.optimum && levels == results.optimum->levels) return " (the optimum levels)";
  return " (the set given as the optimum)";
}

// The gain in S/N of a pass over the nominal levels: a larger S/N is better
// for every S/N type, so a positive difference is an improvement.
std::optional<double> ImprovementDb(const ResultsSettingsPass& pass) {
  if (!std::isfinite(pass.predicted_db) || !std::isfinite(pass.nominal_db)) return std::nullopt;
  return pass.predicted_db - pass.nominal_db;
}

// One pass: its levels in the caption, the predictions and intervals in dB
// and in the characteristic's units side by side.
std::string PassTable(const RunResults& results, std::size_t i,
                      const std::vector<PageFactor>& factors, int decimals) {
  const ResultsSettingsPass& pass = results.settings->passes[i];
  const PassStatistics stats = StatisticsPass(results, i);
  static const CharacteristicPrediction kNone{};
  const CharacteristicPrediction& c = pass.characteristic ? *pass.characteristic : kNone;
  const bool translated = pass.characteristic.has_value();
  const bool ratio = results.run.sn_type == 3;
  const std::string level = ConfidenceText(AnalysisOptionsOf(results).confidence);
  std::string range;
  if (translated && std::isfinite(c.low) && std::isfinite(c.high)) {
    range = FixedDecimals(c.low, decimals) + " to " + FixedDecimals(c.high, decimals);
  }
  const auto number = [](std::optional<double> v, int d) {
    return v ? FixedDecimals(*v, d) : std::string();
  };
  const auto units = [&](double v, int d) { return translated ? FixedDecimals(v, d) : std::string(); };
  std::vector<HtmlRow> body = {
      {HeaderCell("Predicted"), NumberText(FixedDecimals(pass.predicted_db, 3)),
       NumberText(units(c.predicted, decimals))},
      {HeaderCell(level + " confidence interval"),
       NumberText(IntervalText(stats.prediction.confidence_interval_db, 3)),
       NumberText(IntervalText(stats.translated.confidence_interval, decimals))},
      {HeaderCell(level + " prediction interval"),
       NumberText(IntervalText(stats.prediction.prediction_interval_db, 3)),
       NumberText(IntervalText(stats.translated.prediction_interval, decimals))},
      {HeaderCell("Classic range (\xC2\xB1" "band)"), NumberText(""), NumberText(range)},
      {HeaderCell(ratio ? "Improvement over the nominal (ratio nominal / new)"
                        : "Improvement over the nominal"),
       NumberText(number(ImprovementDb(pass), 3)),
       NumberText(units(c.improvement, ratio ? 3 : decimals))}};
  const std::string caption = "Pass " + std::to_string(i + 1) + ": " +
                              LevelsText(pass.levels, factors) + PassRole(results, i, pass.levels);
  return HtmlTable("settings-pass-" + std::to_string(i + 1), "pass", caption,
                   {{HeaderCell(""), HeaderCell("S/N (dB)"), HeaderCell(TranslatedLabel(results))}},
                   body);
}

}  // namespace

std::string SettingsSection(const RunResults& results) {
  std::string out = "<section id=\"settings\">\n<h2>Settings tried</h2>\n";
  if (RunAborted(results)) {
    return out + "<p>No settings were tried: the run was aborted before the optimum.</p>\n"
                 "</section>\n";
  }
  if (!results.settings) {
    return out + "<p>No settings were tried: the run had no nominal levels.</p>\n</section>\n";
  }
  const std::vector<PageFactor> factors = ReadPageFactors(results);
  const int decimals = UnitDecimals(results);
  out += NominalLine(results, factors, decimals) + "<div class=\"passes\">\n";
  for (std::size_t i = 0; i < results.settings->passes.size(); ++i) {
    out += PassTable(results, i, factors, decimals);
  }
  return out + "</div>\n</section>\n";
}

}  // namespace l8
