// The page's summary: what was studied on which array, each factor's column
// and optimum level, and the prediction at the optimum with its intervals.
#include "base/fixed_decimals.h"
#include "base/shortest_decimal.h"
#include "base/text_encoding.h"
#include "page/array_page_sections.h"
#include "page/statistics_text.h"
#include "results/analysis_summary.h"

namespace l8 {
namespace {

// What eta is for each type, in words and as its formula.
std::string SnText(ArraySnType type) {
  // No default label stands here, so a compiler that checks switches over enums can point out a
  // type added later without a text.
  switch (type) {
    case ArraySnType::kSmaller:
      // The literal is broken after \x92 because a hex escape takes every hex digit that follows
      // it: "\x9210" would be read as one escape and not compile. Keep the break wherever a digit
      // or a letter from a to f comes next.
      return "smaller the better, \xE2\x88\x92"
             "10 log\xE2\x82\x81\xE2\x82\x80 mean(y\xC2\xB2)";
    case ArraySnType::kLarger:
      return "larger the better, \xE2\x88\x92"
             "10 log\xE2\x82\x81\xE2\x82\x80 mean(1/y\xC2\xB2)";
    case ArraySnType::kNominal:
      return "nominal the best, 10 log\xE2\x82\x81\xE2\x82\x80 (mean\xC2\xB2 / s\xC2\xB2)";
    case ArraySnType::kMean:
      return "the mean, 10 log\xE2\x82\x81\xE2\x82\x80 mean(y)";
    case ArraySnType::kInverseMean:
      return "inverse mean, \xE2\x88\x92"
             "10 log\xE2\x82\x81\xE2\x82\x80 mean(1/y)";
    case ArraySnType::kNominalVariance:
      return "nominal the best (variance), \xE2\x88\x92"
             "10 log\xE2\x82\x81\xE2\x82\x80 s\xC2\xB2";
    case ArraySnType::kRaw:
      return "the run mean itself, larger is better";
    case ArraySnType::kRawSmaller:
      return "the run mean itself, smaller is better";
  }
  return "";
}

// "2 per run", or "1 to 3 per run (2 missing)" when cells were left empty.
std::string ObservationsText(const ArrayExperiment& experiment) {
  // A run's present cells are counted first, then folded into the range and the total of missing
  // ones. Three runs of 3 cells with 3, 1 and 3 readings give fewest 1, most 3 and missing 2,
  // hence "1 to 3 per run (2 missing)". Without runs the text is "0 per run".
  std::size_t fewest = 0, most = 0, missing = 0;
  bool first = true;
  for (const ArrayRun& run : experiment.runs) {
    std::size_t present = 0;
    for (double y : run.observations) present += Observed(y);
    missing += run.observations.size() - present;
    // The first run sets the minimum outright; taking the minimum with the starting 0 would keep
    // it at 0 for good.
    fewest = first ? present : std::min(fewest, present);
    most = std::max(most, present);
    first = false;
  }
  // An equal count in all runs does not mean that nothing is missing: four runs that each lack one
  // of 3 cells read "2 per run (4 missing)".
  std::string text = fewest == most ? std::to_string(most)
                                    : std::to_string(fewest) + " to " + std::to_string(most);
  text += " per run";
  if (missing > 0) text += " (" + std::to_string(missing) + " missing)";
  return text;
}

// Names the rule even when it pooled nothing. The pooled terms come from the S/N analysis (anova);
// what was pooled for the mean (anova_mean) is not told here.
std::string Pooling(const ArrayPageInput& in) {
  const ArrayAnalysis& analysis = in.analysis;
  std::string text = "rule " + PoolingRuleText(analysis.options.pooling, in.experiment) + ": ";
  if (analysis.anova.pooled.empty()) return text + "nothing pooled";
  return text + ArrayTermsText(in.experiment, analysis.anova.pooled) + " pooled into the error";
}

std::string Facts(const ArrayPageInput& in) {
  const ArrayAnalysisOptions& options = in.analysis.options;
  // Both texts stay empty when their option is not set and are handed to SummaryFact all the same.
  // Only the target is given units.
  std::string ideal, target;
  if (options.ideal) ideal = ShortestDecimal(*options.ideal);
  const std::string units = CleanUtf8(in.source.units);
  if (options.target)
    target = ShortestDecimal(*options.target) + (units.empty() ? "" : " " + units);
  return "<dl class=\"facts\">\n" +
         SummaryFact("Quality characteristic", ArrayCharacteristicLabel(in.source)) +
         SummaryFact("S/N ratio", SnText(options.sn_type)) +
         SummaryFact("Observations", ObservationsText(in.experiment)) +
         SummaryFact("Ideal value", ideal) +
         SummaryFact("Target", target) + SummaryFact("Pooling", Pooling(in)) +
         SummaryFact("Sheet", CleanUtf8(in.source.sheet)) + "</dl>\n";
}

// The optimum's choice for factor f: its level, or why it has none.
HtmlCell OptimumChoice(const ArrayPageInput& in, std::size_t f) {
  const ArrayAnalysis& analysis = in.analysis;
  const ArrayFactor& factor = in.experiment.factors[f];
  const std::vector<int>& levels = analysis.optimum.levels;
  // The list may be shorter than the factors; a factor beyond its end counts as level 0, which
  // means no level was chosen. Chosen levels count from 1.
  const int level = f < levels.size() ? levels[f] : 0;
  const int index = static_cast<int>(f);
  // The two analyses pool separately, so a factor can matter for the S/N ratio, for the mean, for
  // both or for neither. The branches below rest on this pair and on the chosen level.
  const bool sn_kept = FactorKept(analysis.anova, index);
  const bool mean_kept = FactorKept(analysis.anova_mean, index);
  // This answer stands when no branch below replaces it: no level chosen, and the factor kept in
  // neither analysis.
  HtmlCell choice = TextCell("no effect found: any level");
  choice.css_class = "pooled";
  // A chosen level wins over everything else. If the S/N analysis did not keep the factor, its
  // level can only have been set for the mean, and the text says so.
  if (level > 0) {
    choice = TextCell(std::to_string(level) + ": " + ArrayLevelName(factor, level) +
                      (sn_kept ? "" : " (adjusts the mean to the target)"));
    choice.css_class = "optimum";
  } else if (mean_kept && !sn_kept) {
    std::string means;
    // Unlike the levels above, response_mean is indexed without a length check, so it must have an
    // entry for each factor that the mean's analysis keeps.
    for (double m : analysis.response_mean[f].levels) {
      means += (means.empty() ? "" : ", ") + FixedDecimals(m, 4);
    }
    choice = TextCell("moves the mean only: choose its level for the mean you want (level means " +
                      means + ")");
    choice.css_class = "moves-mean";
  } else if (sn_kept) {
    // Kept in the S/N analysis, yet without a level in the optimum.
    choice = TextCell("left out");
  }
  return choice;
}

// The optimum's level of every factor with its column.
std::string OptimumTable(const ArrayPageInput& in) {
  std::vector<HtmlRow> body;
  // The index f is shared: it picks the factor here and its optimum level, response means and
  // analysis terms in OptimumChoice, so these lists must keep the same factor order.
  for (std::size_t f = 0; f < in.experiment.factors.size(); ++f) {
    const ArrayFactor& factor = in.experiment.factors[f];
    body.push_back(
        {HeaderCell(ArrayFactorLabel(factor)), NumberCell(factor.column, 0), OptimumChoice(in, f)});
  }
  return HtmlTable("optimum-table", "compact", "Optimum levels",
                   {{HeaderCell("Factor"), HeaderCell("Column"), HeaderCell("Optimum level")}},
                   body);
}

// A row of the prediction table: one value per column after the first,
// "–" for an empty one, as the classic page's prediction table has it.
HtmlRow ValueRow(const std::string& what, const std::vector<std::string>& values) {
  HtmlRow row = {HeaderCell(what)};
  for (const std::string& value : values) {
    HtmlCell cell = TextCell(value.empty() ? "\xE2\x80\x93" : value);
    // Set on the dash too, so that all value cells of a row are treated alike.
    cell.number = true;
    row.push_back(cell);
  }
  return row;
}

// The prediction at the optimum laid out as on the classic page: a column
// of the S/N ratio (dB) and one of the mean in the characteristic's units;
// for the raw types, which predict the run mean, the one column.
std::string PredictionTable(const ArrayPageInput& in) {
  const ArrayAnalysis& analysis = in.analysis;
  const ArrayPrediction& p = analysis.optimum;
  const std::string level = ConfidenceText(analysis.options.confidence);
  const std::string units = CleanUtf8(in.source.units);
  const std::string mean_head = "Mean of " + CleanUtf8(in.source.characteristic) +
                                (units.empty() ? "" : " (" + units + ")");
  const bool run_mean = EtaIsRunMean(analysis);
  // One inner list per table row, each starting with its first column. The fields ending in _db
  // serve both forms: when EtaIsRunMean holds, the same figures stand under the mean's heading
  // instead of "S/N (dB)".
  std::vector<std::vector<std::string>> values = {
      {FixedDecimals(p.predicted_db, 3)},
      {IntervalText(p.confidence_interval_db, 3)},
      {IntervalText(p.prediction_interval_db, 3)},
      {FixedDecimals(p.effective_replications, 2)}};
  // Each row needs a second cell here to match the second heading added below. The effective
  // replications are one figure for both columns, so their second cell is empty and ValueRow shows
  // a dash.
  if (!run_mean) {
    values[0].push_back(FixedDecimals(p.predicted_mean, 4));
    values[1].push_back(IntervalText(p.mean_confidence_interval, 4));
    values[2].push_back(IntervalText(p.mean_prediction_interval, 4));
    values[3].push_back("");
  }
  std::vector<HtmlRow> body = {
      ValueRow("Predicted at the optimum", values[0]),
      ValueRow(level + " confidence interval", values[1]),
      ValueRow(level + " prediction interval for " + ConfirmationRunsText(analysis), values[2])};
  // This row always brings two value cells, so it belongs to the form with both the S/N and the
  // mean column.
  if (const std::optional<std::string> name = UnitsName(analysis)) {
    body.push_back(ValueRow("S/N as " + *name, {UnitsText(analysis, p), ""}));
  }
  body.push_back(ValueRow("Effective replications", values[3]));
  HtmlRow head = {HeaderCell(""), HeaderCell(run_mean ? mean_head : "S/N (dB)")};
  // Must follow the same condition as the second values above, or headings and cells no longer
  // line up.
  if (!run_mean) head.push_back(HeaderCell(mean_head));
  return HtmlTable("prediction-table", "", "Prediction at the optimum", {head}, body);
}

// The lead line: the array with its runs, or a design that is none of the
// catalogue's.
std::string Lead(const ArrayExperiment& experiment) {
  // Reads, for example, "7 factors in 8 runs"; both forms of the sentence end with it.
  const std::string factors = std::to_string(experiment.factors.size()) + " factors in " +
                              std::to_string(experiment.runs.size()) + " runs";
  if (!experiment.array_name) {
    return "Taguchi parameter design on an orthogonal design that is no catalogue array: " +
           factors;
  }
  return "Taguchi parameter design on the " + CleanUtf8(*experiment.array_name) +
         " orthogonal array: " + factors;
}

}  // namespace

std::string ArraySummarySection(const ArrayPageInput& in) {
  // Title, lead and the missing cells are plain text and are escaped here. The results of the
  // helpers are already markup and go in as they are; escaping them would show their tags.
  std::string out = "<section id=\"summary\">\n<h1>" +
                    XmlEscape(CleanUtf8(in.source.title).empty() ? "Parameter-design experiment"
                                                                 : CleanUtf8(in.source.title)) +
                    "</h1>\n<p class=\"lead\">" + XmlEscape(Lead(in.experiment)) + "</p>\n";
  out += Facts(in);
  if (const std::string missing = MissingObservationsText(in.experiment); !missing.empty()) {
    out += "<p class=\"note missing\">missing: " + XmlEscape(CleanUtf8(missing)) + "</p>\n";
  }
  out += "<div class=\"pair\">\n" + OptimumTable(in) + "<div class=\"prediction\">" +
         PredictionTable(in) + "</div>\n</div>\n" + ArrayAdjustmentParagraph(in);
  // Only the S/N analysis is asked, not the mean's.
  if (in.analysis.anova.after_pooling.terms.empty()) {
    out += "<p class=\"verdict\">No effect was found: every term is pooled, so the optimum is "
           "the overall mean.</p>\n";
  }
  return out + NoteParagraph(in.analysis.anova.after_pooling.note) + "</section>\n";
}

}  // namespace l8
