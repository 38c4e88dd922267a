// The page's predictions: the optimum and every set of levels asked for,
// each with its intervals, and with a target the adjustment factor.
#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/array_page_sections.h"

namespace l8 {
namespace {

// The levels of a set by letter and name, "A3 high, B1 fine"; the factors
// left out are not named.
std::string LevelsText(const ArrayExperiment& experiment, const std::vector<int>& levels) {
  std::string text;
  for (std::size_t f = 0; f < levels.size() && f < experiment.factors.size(); ++f) {
    if (levels[f] == 0) continue;
    const ArrayFactor& factor = experiment.factors[f];
    text += (text.empty() ? "" : ", ") + CleanUtf8(factor.letter) + std::to_string(levels[f]) +
            " " + ArrayLevelName(factor, levels[f]);
  }
  return text.empty() ? "every factor left out" : text;
}

HtmlRow PredictionRow(const ArrayPageInput& in, const std::string& what, const ArrayPrediction& p) {
  HtmlCell levels = TextCell(LevelsText(in.experiment, p.levels));
  levels.css_class = "levels-named";
  HtmlCell ci = TextCell(IntervalText(p.confidence_interval_db, 3));
  HtmlCell pi = TextCell(IntervalText(p.prediction_interval_db, 3));
  for (HtmlCell* cell : {&ci, &pi}) {
    cell->number = true;
    if (cell->text.empty()) cell->text = "\xE2\x80\x93";
  }
  return {HeaderCell(what),
          levels,
          NumberCell(p.predicted_db, 3),
          NumberCell(p.predicted_mean, 4),
          NumberCell(p.effective_replications, 2),
          ci,
          pi};
}

}  // namespace

std::string ArrayAdjustmentParagraph(const ArrayPageInput& in) {
  const std::optional<Adjustment>& adjustment = in.analysis.adjustment;
  if (!adjustment) return "";
  if (!adjustment->factor || !adjustment->level) {
    return "<p class=\"verdict\">Adjustment to the target: no factor moves the mean without "
           "moving the S/N ratio.</p>\n";
  }
  const ArrayFactor& factor = in.experiment.factors[static_cast<std::size_t>(*adjustment->factor)];
  const std::string name = ArrayFactorLabel(factor) + " at level " +
                           std::to_string(*adjustment->level) + " (" +
                           ArrayLevelName(factor, *adjustment->level) + ")";
  std::string text =
      "<p class=\"verdict\">Adjustment to the target: <strong>" + XmlEscape(name) + "</strong>";
  if (adjustment->predicted_mean) {
    const std::string units = CleanUtf8(in.source.units);
    text += ", which brings the predicted mean to " +
            FixedDecimals(*adjustment->predicted_mean, 4) +
            (units.empty() ? "" : " " + XmlEscape(units));
  }
  return text + ".</p>\n";
}

std::string ArrayPredictionsSection(const ArrayPageInput& in) {
  const ArrayAnalysis& analysis = in.analysis;
  const std::string level = ConfidenceText(analysis.options.confidence);
  const int runs = analysis.options.confirmation_runs;
  std::vector<HtmlRow> body = {PredictionRow(in, "Optimum", analysis.optimum)};
  for (std::size_t i = 0; i < analysis.predictions.size(); ++i) {
    body.push_back(PredictionRow(in, "Set " + std::to_string(i + 1), analysis.predictions[i]));
  }
  const std::string eta = EtaIsRunMean(analysis) ? "\xCE\xB7" : "S/N (dB)";
  HtmlRow head = {HeaderCell(""),
                  HeaderCell("Levels"),
                  HeaderCell(eta),
                  HeaderCell("Mean of " + ArrayCharacteristicLabel(in.source)),
                  HeaderCell("n eff"),
                  HeaderCell(level + " confidence interval"),
                  HeaderCell(level + " prediction interval")};
  std::string out = "<section id=\"predictions\">\n<h2>Predictions</h2>\n";
  out += HtmlTable("predictions-table", "", "Predicted at each set of levels", {head}, body);
  out +=
      "<p class=\"note\">A prediction adds the effects of the unpooled terms at the set's "
      "levels to the overall mean; a factor left out (level 0) or pooled adds nothing. n eff "
      "is the effective number of replications, N / (1 + the degrees of freedom counted). The "
      "prediction interval is for " +
      std::string(runs == 1 ? "1 confirmation run"
                            : "the mean of " + std::to_string(runs) + " confirmation runs") +
      ". Intervals need an error degree of freedom.</p>\n";
  return out + ArrayAdjustmentParagraph(in) + "</section>\n";
}

}  // namespace l8
