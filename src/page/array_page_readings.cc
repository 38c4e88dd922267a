// The readings of an analysis of any array that the page's sections share.
#include <algorithm>

#include "base/text_encoding.h"
#include "page/array_page_sections.h"

namespace l8 {

std::string ArrayFactorLabel(const ArrayFactor& factor) {
  const std::string name = CleanUtf8(factor.name);
  const std::string letter = CleanUtf8(factor.letter);
  return name.empty() ? letter : letter + ". " + name;
}

std::string ArrayLevelName(const ArrayFactor& factor, int level) {
  if (level < 1 || level > static_cast<int>(factor.level_names.size())) return "";
  return CleanUtf8(factor.level_names[static_cast<std::size_t>(level - 1)]);
}

std::string ArrayCharacteristicLabel(const AnalysisSource& source) {
  std::string label = CleanUtf8(source.characteristic);
  const std::string units = CleanUtf8(source.units);
  if (label.empty()) label = "y";
  if (!units.empty()) label += " (" + units + ")";
  return label;
}

bool EtaIsRunMean(const ArrayAnalysis& analysis) {
  return analysis.options.sn_type == ArraySnType::kRaw ||
         analysis.options.sn_type == ArraySnType::kRawSmaller;
}

std::string EtaHead(const ArrayAnalysis& analysis) {
  return EtaIsRunMean(analysis) ? "\xCE\xB7 (run mean)" : "S/N (dB)";
}

std::string EtaUnit(const ArrayAnalysis& analysis) { return EtaIsRunMean(analysis) ? "" : " dB"; }

bool TermPooled(const ArrayAnalysis& analysis, const Term& term) {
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
    cell.html = true;
    cell.text = XmlEscape(cell.text) + " <span class=\"tag\">pooled</span>";
  }
  return cell;
}

std::string NoteParagraph(const std::optional<std::string>& text) {
  const std::string clean = CleanUtf8(text.value_or(""));
  if (clean.empty()) return "";
  return "<p class=\"note\">" + XmlEscape(clean) + "</p>\n";
}

}  // namespace l8
