// The readings of the results record that the page's sections share.
#include <algorithm>
#include <cmath>

#include "base/text_encoding.h"
#include "page/page_sections.h"

namespace l8 {

std::vector<PageFactor> ReadPageFactors(const RunResults& results) {
  std::vector<PageFactor> factors;
  const std::vector<AnalysedFactor>& analysed = results.factors;
  for (std::size_t i = 0; i < results.experiment.factors.size(); ++i) {
    const DescribedFactor& d = results.experiment.factors[i];
    PageFactor f;
    f.letter = CleanUtf8(d.letter);
    f.name = CleanUtf8(d.name);
    f.level_names[0] = CleanUtf8(d.levels[0]);
    f.level_names[1] = CleanUtf8(d.levels[1]);
    f.column = d.column;
    // The experiment's list decides which factors the page has. One beyond the analysed factors
    // keeps the defaults: not pooled, no optimum level.
    if (i < analysed.size()) {
      f.pooled = analysed[i].pooled.value_or(false);
      f.optimum_level = analysed[i].optimum_level;
    }
    factors.push_back(f);
  }
  return factors;
}

std::string FactorLabel(const PageFactor& factor) {
  if (factor.name.empty()) return factor.letter;
  return factor.letter + ". " + factor.name;
}

std::string LevelsText(const std::vector<int>& levels, const std::vector<PageFactor>& factors) {
  std::string text;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!text.empty()) text += " ";
    // A level without a factor to name it gets a question mark: levels 2, 1, 0 with only A and B
    // known give "A2 B1 ?0".
    text += (i < factors.size() ? factors[i].letter : "?") + std::to_string(levels[i]);
  }
  return text;
}

int ColumnDecimals(const std::vector<std::optional<double>>& values, int significant) {
  double largest = 0;
  for (const auto& v : values) {
    if (v && std::isfinite(*v)) largest = std::max(largest, std::fabs(*v));
  }
  // With no finite value other than zero there is no usable logarithm, so the zeros count as one
  // digit before the point: 4 significant digits give 3 decimals.
  if (largest == 0) return std::min(8, std::max(0, significant - 1));
  // `digits` counts the digits before the decimal point and is 0 or less for values below 1. For 4
  // significant digits, 123.4 has 3 and leaves 1 decimal; 0.052 has -1 and leaves 5.
  const int digits = static_cast<int>(std::floor(std::log10(largest))) + 1;
  return std::clamp(significant - digits, 0, 8);
}

std::string CharacteristicLabel(const RunResults& results) {
  std::string label = CleanUtf8(results.experiment.characteristic);
  const std::string units = CleanUtf8(results.experiment.units);
  if (label.empty()) label = "characteristic";
  if (!units.empty()) label += " (" + units + ")";
  return label;
}

std::string TranslatedLabel(const RunResults& results) {
  if (results.run.sn_type == 3) return "Fractional variation (stdev/mean)";
  return CharacteristicLabel(results);
}

const ArrayAnalysis* AnalysisOf(const RunResults& results) {
  return results.analysis ? &*results.analysis : nullptr;
}

const ArrayAnalysisOptions& AnalysisOptionsOf(const RunResults& results) {
  static const ArrayAnalysisOptions kDefaults;
  // The reference leads into `results` or to the static defaults, so a caller must not keep it
  // longer than the record lives.
  return results.analysis ? results.analysis->options : kDefaults;
}

bool RunAborted(const RunResults& results) { return results.aborted; }

}  // namespace l8
