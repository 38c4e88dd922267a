// The readings of an analysis of any array that the page's sections share.
#include <algorithm>

#include "analysis/eta_units.h"
#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/array_page_sections.h"
#include "page/page_sections.h"

namespace l8 {

// A factor without a name is labelled by its letter alone, with no trailing period. The text is
// cleaned but not escaped: a caller that puts it into markup has to pass it through XmlEscape, as
// ArrayFactorCell does.
std::string ArrayFactorLabel(const ArrayFactor& factor) {
  const std::string name = CleanUtf8(factor.name);
  const std::string letter = CleanUtf8(factor.letter);
  return name.empty() ? letter : letter + ". " + name;
}

std::string ArrayLevelName(const ArrayFactor& factor, int level) {
  // Level 0, a factor left out, falls below the range and gives an empty name. So does a level
  // past the last one, which lets the factors table fill the columns of factors with fewer levels
  // than the widest.
  if (level < 1 || level > static_cast<int>(factor.level_names.size())) return "";
  return CleanUtf8(factor.level_names[static_cast<std::size_t>(level - 1)]);
}

std::string ArrayCharacteristicLabel(const AnalysisSource& source) {
  std::string label = CleanUtf8(source.characteristic);
  const std::string units = CleanUtf8(source.units);
  // Without a characteristic the label falls back to "y", and units are still added: "y (mm)".
  if (label.empty()) label = "y";
  if (!units.empty()) label += " (" + units + ")";
  return label;
}

// The test behind every choice between S/N and run mean wording, and behind whether the mean gets
// columns of its own in the predictions. A new raw type has to be added here for those to follow.
bool EtaIsRunMean(const ArrayAnalysis& analysis) {
  return analysis.options.sn_type == ArraySnType::kRaw ||
         analysis.options.sn_type == ArraySnType::kRawSmaller;
}

std::string EtaHead(const ArrayAnalysis& analysis) {
  return EtaIsRunMean(analysis) ? "\xCE\xB7 (run mean)" : "S/N (dB)";
}

std::string EtaUnit(const ArrayAnalysis& analysis) { return EtaIsRunMean(analysis) ? "" : " dB"; }

std::string ConfirmationRunsText(const ArrayAnalysis& analysis) {
  const int runs = analysis.options.confirmation_runs;
  return runs == 1 ? "1 confirmation run"
                   : "the mean of " + std::to_string(runs) + " confirmation runs";
}

std::optional<std::string> UnitsName(const ArrayAnalysis& analysis) {
  const std::optional<const char*> name = EtaUnitsName(analysis.options);
  if (!name) return std::nullopt;
  return std::string(*name);
}

std::string UnitsText(const ArrayAnalysis& analysis, const ArrayPrediction& p) {
  const std::optional<double> value = EtaInUnits(analysis.options, p.predicted_db);
  // The translation of the predicted value decides: without it there is no text, whatever the
  // intervals hold.
  if (!value) return "";
  const std::optional<ArrayInterval> ci = IntervalInUnits(analysis.options, p.confidence_interval_db);
  const std::optional<ArrayInterval> pi = IntervalInUnits(analysis.options, p.prediction_interval_db);
  // The value and the ends of both intervals share one count of decimals, so all the numbers of
  // the sentence line up in precision. Intervals that are missing are left out of that count.
  std::vector<std::optional<double>> all = {value};
  for (const std::optional<ArrayInterval>& interval : {ci, pi}) {
    if (interval) all.insert(all.end(), interval->begin(), interval->end());
  }
  const int decimals = ColumnDecimals(all, 5);
  std::string text = FixedDecimals(*value, decimals);
  // The parentheses appear when at least one interval exists; the other one is then shown as an en
  // dash. With neither, only the value is returned.
  if (ci || pi) {
    const auto shown = [&](const std::optional<ArrayInterval>& interval) {
      const std::string t = IntervalText(interval, decimals);
      return t.empty() ? std::string("\xE2\x80\x93") : t;
    };
    text += " (confidence interval " + shown(ci) + ", prediction interval " + shown(pi) + ")";
  }
  return text;
}

bool TermPooled(const ArrayAnalysis& analysis, const Term& term) {
  // Terms are compared by equality against the pooled list of the S/N analysis, not the list of
  // the means' analysis.
  for (const Term& pooled : analysis.anova.pooled) {
    if (pooled == term) return true;
  }
  return false;
}

std::string ArrayTermsText(const ArrayExperiment& experiment, const std::vector<Term>& terms) {
  std::string out;
  for (const Term& term : terms) {
    out += (out.empty() ? "" : ", ") + CleanUtf8(TermText(term, experiment));
  }
  return out;
}

std::size_t MostLevels(const ArrayExperiment& experiment) {
  // Starts from 0, so an experiment without factors gives 0 and the factors table gets no level
  // columns.
  std::size_t most = 0;
  for (const ArrayFactor& factor : experiment.factors) {
    most = std::max(most, factor.level_names.size());
  }
  return most;
}

HtmlCell ArrayFactorCell(const ArrayPageInput& in, int factor) {
  const ArrayFactor& row = in.experiment.factors[static_cast<std::size_t>(factor)];
  HtmlCell cell = HeaderCell(ArrayFactorLabel(row));
  if (TermPooled(in.analysis, MainEffectTerm(factor))) {
    // Once the cell is marked as HTML its text is taken as markup, so the label has to be escaped
    // before the tag is added. A cell without the tag stays plain text.
    cell.html = true;
    cell.text = XmlEscape(cell.text) + " <span class=\"tag\">pooled</span>";
  }
  return cell;
}

std::string NoteParagraph(const std::optional<std::string>& text) {
  // Emptiness is tested after cleaning, so an absent text and an empty one both give no paragraph.
  const std::string clean = CleanUtf8(text.value_or(""));
  if (clean.empty()) return "";
  return "<p class=\"note\">" + XmlEscape(clean) + "</p>\n";
}

}  // namespace l8
