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
  // Levels are matched to factors by position, and the loop ends at the shorter of the two lists.
  // Levels 3, 0, 1 for factors A, B, C give "A3 high, C1 fine" when those levels are named high
  // and fine.
  std::string text;
  for (std::size_t f = 0; f < levels.size() && f < experiment.factors.size(); ++f) {
    // Level 0 marks a factor left out of the set; real levels count from 1.
    if (levels[f] == 0) continue;
    const ArrayFactor& factor = experiment.factors[f];
    text += (text.empty() ? "" : ", ") + CleanUtf8(factor.letter) + std::to_string(levels[f]) +
            " " + ArrayLevelName(factor, levels[f]);
  }
  // A set with only zeros, or with no levels, still gets a readable cell instead of a blank one.
  return text.empty() ? "every factor left out" : text;
}

// An interval's cell: a number cell, an en dash without an interval.
HtmlCell IntervalCell(const std::optional<ArrayInterval>& interval, int decimals) {
  // The text comes from IntervalText, so the cell starts as text and is then marked as a number to
  // be set like its neighbours. An empty text means there is no interval and is replaced by the en
  // dash.
  HtmlCell cell = TextCell(IntervalText(interval, decimals));
  cell.number = true;
  if (cell.text.empty()) cell.text = "\xE2\x80\x93";
  return cell;
}

// The cells follow the order of the head built in ArrayPredictionsSection: six for the raw types,
// ten for the others. A column added or moved here has to change there as well, under the same
// EtaIsRunMean condition.
HtmlRow PredictionRow(const ArrayPageInput& in, const std::string& what, const ArrayPrediction& p) {
  HtmlCell levels = TextCell(LevelsText(in.experiment, p.levels));
  levels.css_class = "levels-named";
  HtmlRow row = {HeaderCell(what),
                 levels,
                 NumberCell(p.predicted_db, 3),
                 NumberCell(p.effective_replications, 2),
                 IntervalCell(p.confidence_interval_db, 3),
                 IntervalCell(p.prediction_interval_db, 3)};
  // For the raw types eta is already the run mean, so the four columns of the mean would only say
  // the same thing again.
  if (EtaIsRunMean(in.analysis)) return row;
  row.insert(row.end(), {NumberCell(p.predicted_mean, 4), NumberCell(p.mean_effective_replications, 2),
                         IntervalCell(p.mean_confidence_interval, 4),
                         IntervalCell(p.mean_prediction_interval, 4)});
  return row;
}

// For a prediction: the typed levels of factors pooled in the S/N model,
// which do not change its predicted S/N, and its S/N in units.
std::string PredictionNotes(const ArrayPageInput& in, const std::string& what,
                            const ArrayPrediction& p) {
  // Returns finished list items, with names escaped here; the caller joins them and adds the
  // surrounding list. The result is empty when nothing needs a note.
  std::string out;
  const ArrayAnalysis& analysis = in.analysis;
  if (!EtaIsRunMean(analysis)) {
    for (std::size_t f = 0; f < p.levels.size() && f < in.experiment.factors.size(); ++f) {
      // Only a level that was set, on a factor the S/N analysis did not keep, gets a note. With
      // levels 2, 0, 1 and only the first factor kept, the third alone is named: the second was
      // left out and needs no explanation.
      if (p.levels[f] == 0 || FactorKept(analysis.anova, static_cast<int>(f))) continue;
      out += "<li>" + XmlEscape(what) + ": " +
             XmlEscape(ArrayFactorLabel(in.experiment.factors[f])) + " at level " +
             std::to_string(p.levels[f]) +
             " does not change the predicted S/N ratio (pooled in the S/N model); it moves the "
             "predicted mean only.</li>\n";
    }
  }
  // Types without a translation into units have no name here, and their item is skipped. UnitsText
  // is therefore asked only where UnitsName gave something to call the value.
  if (const std::optional<std::string> name = UnitsName(analysis)) {
    out += "<li>" + XmlEscape(what) + ": the S/N ratio as " + XmlEscape(*name) + ", " +
           XmlEscape(UnitsText(analysis, p)) + ".</li>\n";
  }
  return out;
}

}  // namespace

std::string ArrayAdjustmentParagraph(const ArrayPageInput& in) {
  const std::optional<Adjustment>& adjustment = in.analysis.adjustment;
  if (!adjustment) return "";
  const std::string units = CleanUtf8(in.source.units);
  // The units are escaped while this piece is joined, so the whole piece is markup by the time it
  // is used and must not be escaped again below.
  const std::string tail = ", which brings the predicted mean to " +
                           FixedDecimals(adjustment->predicted_mean, 4) +
                           (units.empty() ? "" : " " + XmlEscape(units)) + " (" +
                           FixedDecimals(adjustment->distance_to_target, 4) + " from the target)";
  // An adjustment can exist without factors: a target was given but nothing was chosen to move the
  // mean. The paragraph then gives the note's reason and the mean the optimum predicts, and leaves
  // out the distance to the target.
  if (adjustment->factors.empty()) {
    return "<p class=\"verdict\">Adjustment to the target: " +
           XmlEscape(CleanUtf8(adjustment->note.value_or(""))) + ". The optimum predicts a mean of " +
           FixedDecimals(adjustment->predicted_mean, 4) +
           (units.empty() ? "" : " " + XmlEscape(units)) + ".</p>\n";
  }
  std::string names;
  for (const AdjustmentLevel& level : adjustment->factors) {
    // The factor is a 0-based index into the experiment's factors, while the level counts from 1.
    // Factor 2 at level 3 thus reads the third factor and its third level name.
    const ArrayFactor& factor = in.experiment.factors[static_cast<std::size_t>(level.factor)];
    names += (names.empty() ? "" : ", ") + ArrayFactorLabel(factor) + " at level " +
             std::to_string(level.level) + " (" + ArrayLevelName(factor, level.level) + ")";
  }
  // The names were gathered as plain text and are escaped once here, before the strong element is
  // put around them.
  return "<p class=\"verdict\">Adjustment to the target: <strong>" + XmlEscape(names) +
         "</strong>" + tail + ".</p>\n";
}

std::string ArrayPredictionsSection(const ArrayPageInput& in) {
  const ArrayAnalysis& analysis = in.analysis;
  const std::string level = ConfidenceText(analysis.options.confidence);
  // The optimum is the first row, and the sets asked for follow in their own order. Rows and notes
  // use the same name, "Optimum" or "Set 1" for index 0, so that a reader can find the row a note
  // is about.
  std::vector<HtmlRow> body = {PredictionRow(in, "Optimum", analysis.optimum)};
  std::string notes = PredictionNotes(in, "Optimum", analysis.optimum);
  for (std::size_t i = 0; i < analysis.predictions.size(); ++i) {
    const std::string what = "Set " + std::to_string(i + 1);
    body.push_back(PredictionRow(in, what, analysis.predictions[i]));
    notes += PredictionNotes(in, what, analysis.predictions[i]);
  }
  const std::string eta = EtaIsRunMean(analysis) ? "\xCE\xB7" : "S/N (dB)";
  HtmlRow head = {HeaderCell(""),
                  HeaderCell("Levels"),
                  HeaderCell(eta),
                  HeaderCell("n eff"),
                  HeaderCell(level + " confidence interval"),
                  HeaderCell(level + " prediction interval")};
  // These four heads match the cells PredictionRow adds under the same condition. The mean's head
  // carries the characteristic and its units, for example "Mean of Ra (µm)".
  if (!EtaIsRunMean(analysis)) {
    const std::string mean = "Mean of " + ArrayCharacteristicLabel(in.source);
    head.insert(head.end(), {HeaderCell(mean), HeaderCell("n eff (mean)"),
                             HeaderCell(level + " confidence interval (mean)"),
                             HeaderCell(level + " prediction interval (mean)")});
  }
  std::string out = "<section id=\"predictions\">\n<h2>Predictions</h2>\n";
  out += HtmlTable("predictions-table", "", "Predicted at each set of levels", {head}, body);
  // The list is written only when some prediction gave a note, so no empty list reaches the page.
  if (!notes.empty()) out += "<ul class=\"prediction-notes\">\n" + notes + "</ul>\n";
  out +=
      "<p class=\"note\">The S/N ratio is predicted from the terms its analysis keeps after "
      "pooling and the mean from those the means' analysis keeps, each at the set's levels; a "
      "factor left out (level 0) or pooled in a model adds nothing to it. n eff is the "
      "effective number of replications, the values analysed / (1 + the degrees of freedom "
      "counted). The prediction interval is for " +
      ConfirmationRunsText(analysis) + ". Intervals need an error degree of freedom.</p>\n";
  // The adjustment closes the section; without a target its paragraph is an empty string and adds
  // nothing.
  return out + ArrayAdjustmentParagraph(in) + "</section>\n";
}

}  // namespace l8
