// The page's summary: what was studied, the verdict on additivity, the
// optimum levels by name, and the prediction at the optimum with its
// intervals beside the classic band.
#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/page_sections.h"
#include "page/statistics_text.h"

namespace l8 {
namespace {

// Builds the opening section of the page as one HTML string. SummarySection puts down the title,
// the facts and the verdict, ends there for an aborted run, and otherwise sets the optimum levels
// beside the prediction table and adds the notes. The parts read the same const record and share
// no other state. A missing value travels as an empty string or empty optional until the markup is
// made, where it turns into a dash, a fallback text or nothing.
std::string Capitalised(std::string text) {
  // Only ASCII a to z is changed, so a text that starts with a multi-byte UTF-8 character keeps
  // its first byte intact.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  }
  return text;
}

// Why an aborted run ends where it does, after the verdict.
std::string AbortedNote() {
  return "<p class=\"verdict aborted\"><strong>The run was aborted</strong> after the analysis "
         "of variance: the error is too high for the main effects to be taken as additive "
         "(some factors interact strongly, or an important factor is not in the experiment). "
         "No factor was pooled, and no optimum, prediction or settings were computed; the "
         "reports end at the verdict.</p>\n";
}

// Each value is first gathered as plain text; SummaryFact then escapes it and returns nothing for
// an empty one, so a fact the record lacks loses its whole entry, term included.
std::string Facts(const RunResults& results) {
  const ResultsRunIdentity& run = results.run;
  std::string sn = CleanUtf8(run.sn_name) + " (type " + std::to_string(run.sn_type) + ")";
  std::string files = CleanUtf8(run.parameter_file);
  const std::string data = CleanUtf8(run.measurement_file);
  // The comma goes in only between two names: "a.par" and "b.dat" give "a.par, b.dat", while a
  // lone measurement file stands without a leading comma. Date and time are joined the same way
  // with a space.
  if (!data.empty()) files += (files.empty() ? "" : ", ") + data;
  std::string when = CleanUtf8(run.date);
  const std::string time = CleanUtf8(run.time);
  if (!time.empty()) when += (when.empty() ? "" : " ") + time;
  const std::string observations =
      std::to_string(results.experiment.observations_per_run) + " per run";
  std::string ideal;
  // An ideal value of 0 leaves the text empty, and with it the entry out of the list.
  if (const double value = results.experiment.ideal_in_force; value != 0) {
    ideal = FixedDecimals(value, ShortestDecimals(value));
  }
  return "<dl class=\"facts\">\n" +
         SummaryFact("Quality characteristic", CharacteristicLabel(results)) +
         SummaryFact("S/N characteristic", sn) + SummaryFact("Observations", observations) +
         SummaryFact("Ideal value", ideal) + SummaryFact("Run", when) +
         SummaryFact("Input files", files) + "</dl>\n";
}

// The verdict on additivity; without one, the record's reason why it
// cannot be given.
std::string Verdict(const RunResults& results) {
  const ResultsAnova& anova = results.anova;
  // A missing verdict and an empty one are treated alike: both lead to the reason in the note.
  const std::string word = CleanUtf8(anova.additivity.value_or(""));
  const std::optional<double> percent = anova.error_percent;
  if (word.empty()) {
    const std::string why = CleanUtf8(anova.note.value_or(""));
    // With neither a verdict nor a reason the paragraph is left out altogether.
    if (why.empty()) return "";
    return "<p class=\"verdict\">Additivity of the main effects: <strong>not judged</strong>. " +
           XmlEscape(Capitalised(why)) + ".</p>\n";
  }
  std::string text = "<p class=\"verdict\">Additivity of the main effects: <strong>" +
                     XmlEscape(word) + "</strong>";
  // The sentence before is still open here, so this piece begins with its full stop and leaves its
  // own to the return below. Either way the paragraph ends in exactly one.
  if (percent) {
    text += ". The error of the analysis of variance before pooling is " +
            FixedDecimals(*percent, 1) + " % of the factor effects";
  }
  return text + ".</p>\n";
}

std::string OptimumTable(const std::vector<PageFactor>& factors) {
  std::vector<HtmlRow> body;
  for (const PageFactor& f : factors) {
    // 0 stands for no optimum level and fails the test below, so such a factor keeps the pooled
    // text.
    const int level = f.optimum_level.value_or(0);
    HtmlCell choice = TextCell("pooled: any level");
    // The range test also guards the index: level 1 reads level_names[0] and level 2 reads
    // level_names[1].
    if (!f.pooled && (level == 1 || level == 2)) {
      choice = TextCell(std::to_string(level) + ": " + f.level_names[level - 1]);
      choice.css_class = "optimum";
    } else {
      choice.css_class = "pooled";
    }
    body.push_back({HeaderCell(FactorLabel(f)), choice});
  }
  return HtmlTable("optimum-table", "compact", "Optimum levels",
                   {{HeaderCell("Factor"), HeaderCell("Optimum level")}}, body);
}

// The translated prediction of the settings pass that tried the optimum
// levels, if any: it gives the optimum in the characteristic's units.
std::optional<CharacteristicPrediction> OptimumPassValues(const RunResults& results) {
  if (!results.optimum || !results.settings) return std::nullopt;
  for (const ResultsSettingsPass& pass : results.settings->passes) {
    // The first pass with the same levels for all factors decides. Its characteristic may itself
    // be empty, and later passes are then not searched.
    if (pass.levels == results.optimum->levels) return pass.characteristic;
  }
  return std::nullopt;
}

// Takes finished texts, so the caller settles the decimals; an empty text becomes an en dash, and
// the row keeps its three cells.
HtmlRow PredictionRow(const std::string& what, const std::string& db, const std::string& units) {
  HtmlCell db_cell = TextCell(db.empty() ? "\xE2\x80\x93" : db);
  HtmlCell units_cell = TextCell(units.empty() ? "\xE2\x80\x93" : units);
  db_cell.number = units_cell.number = true;
  return {HeaderCell(what), db_cell, units_cell};
}

// What the prediction interval covers: one confirmation run, or the mean
// of several.
std::string ConfirmationRuns(const RunResults& results) {
  const int runs = AnalysisOptionsOf(results).confirmation_runs;
  if (runs == 1) return "1 confirmation run";
  return "the mean of " + std::to_string(runs) + " confirmation runs";
}

// The analysis's prediction at the optimum, or null without one (no
// analysis, or an aborted run).
const ArrayPrediction* OptimumPrediction(const RunResults& results) {
  const ArrayAnalysis* analysis = AnalysisOf(results);
  return analysis && !RunAborted(results) ? &analysis->optimum : nullptr;
}

// Fills two columns from separate sources: the dB intervals come from the analysis, their
// translation from results.classic, and the classic band from results.optimum and the matching
// settings pass. Each can be absent by itself, which leaves dashes in its cells only.
std::string PredictionTable(const RunResults& results) {
  static const ArrayPrediction kNone{};
  static const ClassicPrediction kNoUnits{};
  const ArrayPrediction* found = OptimumPrediction(results);
  const ArrayPrediction& p = found ? *found : kNone;
  const ClassicPrediction& translated = found ? results.classic.optimum : kNoUnits;
  const std::optional<CharacteristicPrediction> pass_values = OptimumPassValues(results);
  std::optional<double> predicted;
  if (found) predicted = p.predicted_db;
  std::optional<double> band;
  if (results.optimum) band = results.optimum->sd_prediction_db;
  // The order is fixed, as the code below reads by index: 0 predicted, 1 low, 2 high, then the two
  // ends of the confidence interval and of the prediction interval. Starting with three empty
  // entries keeps indexes 0 to 2 valid without a matching pass.
  std::vector<std::optional<double>> in_units(3);
  if (pass_values) in_units = {pass_values->predicted, pass_values->low, pass_values->high};
  for (const std::optional<ArrayInterval>* interval :
       {&translated.confidence_interval, &translated.prediction_interval}) {
    for (int k = 0; k < 2; ++k) {
      in_units.push_back(*interval ? std::optional<double>((**interval)[k]) : std::nullopt);
    }
  }
  // One count of decimals is chosen from all seven values together, so that the rows of the units
  // column line up.
  const int decimals = ColumnDecimals(in_units, 5);
  const std::string level = ConfidenceText(AnalysisOptionsOf(results).confidence);
  const std::string runs = ConfirmationRuns(results);
  std::string classic_db, classic_units;
  if (band) classic_db = "\xC2\xB1" + FixedDecimals(*band, 3);
  // The range needs both ends; with one missing the cell shows a dash.
  if (in_units[1] && in_units[2]) {
    classic_units = FixedDecimals(*in_units[1], decimals) + " to " + FixedDecimals(*in_units[2], decimals);
  }
  std::vector<HtmlRow> body = {
      PredictionRow("Predicted at the optimum",
                    predicted ? FixedDecimals(*predicted, 3) : "",
                    in_units[0] ? FixedDecimals(*in_units[0], decimals) : ""),
      PredictionRow(level + " confidence interval",
                    IntervalText(p.confidence_interval_db, 3),
                    IntervalText(translated.confidence_interval, decimals)),
      PredictionRow(level + " prediction interval for " + runs,
                    IntervalText(p.prediction_interval_db, 3),
                    IntervalText(translated.prediction_interval, decimals)),
      PredictionRow("Classic band of the reports*", classic_db, classic_units)};
  return HtmlTable("prediction-table", "", "Prediction at the optimum",
                   {{HeaderCell(""), HeaderCell("S/N (dB)"), HeaderCell(TranslatedLabel(results))}},
                   body) +
         "<p class=\"note\">* The reports' STANDARD DEVIATION OF PREDICTION ERROR: \xC2\xB1" "2 "
         "standard deviations of the prediction error for 4 confirmation runs, with no allowance "
         "for the few error degrees of freedom. It is not a confidence interval; the intervals "
         "above are.</p>\n";
}

}  // namespace

std::string SummarySection(const RunResults& results) {
  std::string title = CleanUtf8(results.experiment.title);
  if (title.empty()) title = "L8 parameter-design experiment";
  std::string out = "<section id=\"summary\">\n<h1>" + XmlEscape(title) + "</h1>\n";
  out += "<p class=\"lead\">Taguchi static parameter design on the L8 orthogonal array</p>\n";
  out += Facts(results) + Verdict(results);
  // This return must come before the optimum and prediction tables, which an aborted run has no
  // values for, and it closes the section itself.
  if (RunAborted(results)) return out + AbortedNote() + "</section>\n";
  out += "<div class=\"pair\">\n" + OptimumTable(ReadPageFactors(results)) +
         "<div class=\"prediction\">" + PredictionTable(results) + "</div>\n</div>\n";
  // A prediction here implies that AnalysisOf gives a non-null pointer, which the dereference in
  // the loop relies on.
  if (OptimumPrediction(results)) {
    for (const std::optional<std::string>& note :
         {ClassicNote(*AnalysisOf(results), true), results.classic.optimum.note}) {
      const std::string text = CleanUtf8(note.value_or(""));
      if (!text.empty()) out += "<p class=\"note\">" + XmlEscape(text) + "</p>\n";
    }
  }
  return out + "</section>\n";
}

}  // namespace l8
