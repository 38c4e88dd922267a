// The readings of the results document that the page's sections share.
#include <algorithm>
#include <cmath>

#include "base/fixed_decimals.h"
#include "results/json_fields.h"
#include "page/page_sections.h"

namespace l8 {

using Json = nlohmann::json;

std::vector<PageFactor> ReadPageFactors(const Json& results) {
  std::vector<PageFactor> factors;
  const Json& described = Field(Field(results, "experiment"), "factors");
  const Json& analysed = Field(results, "factors");
  for (std::size_t i = 0; i < Count(described); ++i) {
    const Json& d = Element(described, i);
    const Json& a = Element(analysed, i);
    PageFactor f;
    f.letter = TextOf(Field(d, "letter"));
    f.name = TextOf(Field(d, "name"));
    f.level_names[0] = TextOf(Element(Field(d, "levels"), 0));
    f.level_names[1] = TextOf(Element(Field(d, "levels"), 1));
    f.column = WholeOf(Field(d, "column"));
    f.pooled = FlagOf(Field(a, "pooled"));
    f.optimum_level = WholeOf(Field(a, "optimum_level"));
    factors.push_back(f);
  }
  return factors;
}

std::string FactorLabel(const PageFactor& factor) {
  if (factor.name.empty()) return factor.letter;
  return factor.letter + ". " + factor.name;
}

std::string LevelsText(const Json& levels, const std::vector<PageFactor>& factors) {
  std::string text;
  for (std::size_t i = 0; i < Count(levels); ++i) {
    const std::optional<int> level = WholeOf(Element(levels, i));
    if (!text.empty()) text += " ";
    text += (i < factors.size() ? factors[i].letter : "?") +
            (level ? std::to_string(*level) : std::string("?"));
  }
  return text;
}

int ColumnDecimals(const std::vector<std::optional<double>>& values, int significant) {
  double largest = 0;
  for (const auto& v : values) {
    if (v) largest = std::max(largest, std::fabs(*v));
  }
  if (largest == 0) return std::min(8, std::max(0, significant - 1));
  const int digits = static_cast<int>(std::floor(std::log10(largest))) + 1;
  return std::clamp(significant - digits, 0, 8);
}

std::string IntervalText(const Json& pair, int decimals) {
  const std::optional<double> low = NumberOf(Element(pair, 0));
  const std::optional<double> high = NumberOf(Element(pair, 1));
  if (!low || !high) return "";
  return FixedDecimals(*low, decimals) + " to " + FixedDecimals(*high, decimals);
}

std::string CharacteristicLabel(const Json& results) {
  const Json& experiment = Field(results, "experiment");
  std::string label = TextOf(Field(experiment, "characteristic"));
  const std::string units = TextOf(Field(experiment, "units"));
  if (label.empty()) label = "characteristic";
  if (!units.empty()) label += " (" + units + ")";
  return label;
}

std::string TranslatedLabel(const Json& results) {
  if (WholeOf(Field(Field(results, "run"), "sn_type")) == 3) {
    return "Fractional variation (stdev/mean)";
  }
  return CharacteristicLabel(results);
}

std::string ConfidenceText(const Json& results) {
  const std::optional<double> confidence =
      NumberOf(Field(Field(results, "statistics"), "confidence"));
  if (!confidence) return "95 %";
  std::string text = FixedDecimals(*confidence * 100, 2);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text + " %";
}

}  // namespace l8
