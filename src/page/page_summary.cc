// The page's summary: what was studied, the verdict on additivity, the
// optimum levels by name, and the prediction at the optimum with its
// intervals beside the classic band.
#include "base/fixed_decimals.h"
#include "results/json_fields.h"
#include "base/text_encoding.h"
#include "page/page_sections.h"

namespace l8 {
namespace {

using Json = nlohmann::json;

std::string Capitalised(std::string text) {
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

std::string Fact(const std::string& term, const std::string& value) {
  if (value.empty()) return "";
  return "<dt>" + XmlEscape(term) + "</dt><dd>" + XmlEscape(value) + "</dd>\n";
}

std::string Facts(const Json& results) {
  const Json& run = Field(results, "run");
  const Json& experiment = Field(results, "experiment");
  std::string sn = TextOf(Field(run, "sn_name"));
  if (const auto type = WholeOf(Field(run, "sn_type"))) sn += " (type " + std::to_string(*type) + ")";
  std::string files = TextOf(Field(run, "parameter_file"));
  const std::string data = TextOf(Field(run, "measurement_file"));
  if (!data.empty()) files += (files.empty() ? "" : ", ") + data;
  std::string when = TextOf(Field(run, "date"));
  const std::string time = TextOf(Field(run, "time"));
  if (!time.empty()) when += (when.empty() ? "" : " ") + time;
  std::string observations;
  if (const auto n = WholeOf(Field(experiment, "observations_per_run"))) {
    observations = std::to_string(*n) + " per run";
  }
  std::string ideal;
  if (const auto value = NumberOf(Field(experiment, "ideal_in_force")); value && *value != 0) {
    ideal = FixedDecimals(*value, ShortestDecimals(*value));
  }
  return "<dl class=\"facts\">\n" + Fact("Quality characteristic", CharacteristicLabel(results)) +
         Fact("S/N characteristic", sn) + Fact("Observations", observations) +
         Fact("Ideal value", ideal) + Fact("Run", when) + Fact("Input files", files) + "</dl>\n";
}

// The verdict on additivity; without one, the document's reason why it
// cannot be given.
std::string Verdict(const Json& results) {
  const Json& anova = Field(results, "anova");
  const std::string word = TextOf(Field(anova, "additivity"));
  const std::optional<double> percent = NumberOf(Field(anova, "error_percent"));
  if (word.empty()) {
    const std::string why = TextOf(Field(anova, "note"));
    if (why.empty()) return "";
    return "<p class=\"verdict\">Additivity of the main effects: <strong>not judged</strong>. " +
           XmlEscape(Capitalised(why)) + ".</p>\n";
  }
  std::string text = "<p class=\"verdict\">Additivity of the main effects: <strong>" +
                     XmlEscape(word) + "</strong>";
  if (percent) {
    text += ". The error of the analysis of variance before pooling is " +
            FixedDecimals(*percent, 1) + " % of the factor effects";
  }
  return text + ".</p>\n";
}

std::string OptimumTable(const std::vector<PageFactor>& factors) {
  std::vector<HtmlRow> body;
  for (const PageFactor& f : factors) {
    const int level = f.optimum_level.value_or(0);
    HtmlCell choice = TextCell("pooled: either level");
    if (!f.pooled && (level == 1 || level == 2)) {
      choice = TextCell(std::to_string(level) + ": " + f.level_names[level - 1]);
      choice.css_class = "optimum";
    } else {
      choice.css_class = "pooled";
    }
    body.push_back({HeaderCell(FactorLabel(f)), choice});
  }
  return HtmlTable("optimum-table", "compact", "Optimum levels (the larger S/N)",
                   {{HeaderCell("Factor"), HeaderCell("Optimum level")}}, body);
}

// The settings pass that tried the optimum levels, if any: its translated
// prediction gives the optimum in the characteristic's units.
const Json& OptimumPass(const Json& results) {
  const Json& optimum = Field(Field(results, "optimum"), "levels");
  const Json& passes = Field(Field(results, "settings"), "passes");
  for (std::size_t i = 0; i < Count(passes); ++i) {
    if (Field(Element(passes, i), "levels") == optimum) return Element(passes, i);
  }
  return Field(results, "no such member");
}

HtmlRow PredictionRow(const std::string& what, const std::string& db, const std::string& units) {
  HtmlCell db_cell = TextCell(db.empty() ? "\xE2\x80\x93" : db);
  HtmlCell units_cell = TextCell(units.empty() ? "\xE2\x80\x93" : units);
  db_cell.number = units_cell.number = true;
  return {HeaderCell(what), db_cell, units_cell};
}

// What the prediction interval covers: one confirmation run, or the mean
// of several.
std::string ConfirmationRuns(const Json& results) {
  const int runs = WholeOf(Field(Field(results, "statistics"), "confirmation_runs")).value_or(4);
  if (runs == 1) return "1 confirmation run";
  return "the mean of " + std::to_string(runs) + " confirmation runs";
}

std::string PredictionTable(const Json& results) {
  const Json& stats = Field(Field(results, "statistics"), "optimum");
  const Json& pass_values = Field(OptimumPass(results), "characteristic");
  const std::optional<double> predicted = NumberOf(Field(stats, "predicted_db"));
  const std::optional<double> band = NumberOf(Field(Field(results, "optimum"), "sd_prediction_db"));
  std::vector<std::optional<double>> in_units = {
      NumberOf(Field(pass_values, "predicted")), NumberOf(Field(pass_values, "low")),
      NumberOf(Field(pass_values, "high"))};
  for (const char* key : {"confidence_interval", "prediction_interval"}) {
    for (int k = 0; k < 2; ++k) in_units.push_back(NumberOf(Element(Field(stats, key), k)));
  }
  const int decimals = ColumnDecimals(in_units, 5);
  const std::string level = ConfidenceText(results);
  const std::string runs = ConfirmationRuns(results);
  std::string classic_db, classic_units;
  if (band) classic_db = "\xC2\xB1" + FixedDecimals(*band, 3);
  if (in_units[1] && in_units[2]) {
    classic_units = FixedDecimals(*in_units[1], decimals) + " to " + FixedDecimals(*in_units[2], decimals);
  }
  std::vector<HtmlRow> body = {
      PredictionRow("Predicted at the optimum",
                    predicted ? FixedDecimals(*predicted, 3) : "",
                    in_units[0] ? FixedDecimals(*in_units[0], decimals) : ""),
      PredictionRow(level + " confidence interval of the mean response",
                    IntervalText(Field(stats, "confidence_interval_db"), 3),
                    IntervalText(Field(stats, "confidence_interval"), decimals)),
      PredictionRow(level + " prediction interval for " + runs,
                    IntervalText(Field(stats, "prediction_interval_db"), 3),
                    IntervalText(Field(stats, "prediction_interval"), decimals)),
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

bool RunAborted(const Json& results) { return FlagOf(Field(results, "aborted")); }

std::string SummarySection(const Json& results) {
  std::string title = TextOf(Field(Field(results, "experiment"), "title"));
  if (title.empty()) title = "L8 parameter-design experiment";
  std::string out = "<section id=\"summary\">\n<h1>" + XmlEscape(title) + "</h1>\n";
  out += "<p class=\"lead\">Taguchi static parameter design on the L8 orthogonal array</p>\n";
  out += Facts(results) + Verdict(results);
  if (RunAborted(results)) return out + AbortedNote() + "</section>\n";
  out += "<div class=\"pair\">\n" + OptimumTable(ReadPageFactors(results)) +
         "<div class=\"prediction\">" + PredictionTable(results) + "</div>\n</div>\n";
  const Json& statistics = Field(results, "statistics");
  for (const Json* note : {&Field(Field(statistics, "after_pooling"), "note"),
                           &Field(Field(statistics, "optimum"), "note")}) {
    if (!TextOf(*note).empty()) out += "<p class=\"note\">" + XmlEscape(TextOf(*note)) + "</p>\n";
  }
  return out + "</section>\n";
}

}  // namespace l8
