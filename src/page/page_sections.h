// The sections of the report page, each a function of the results record
// that returns one <section> element, and the small readings of the
// record they share. Used by RenderReportPage only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "page/html_table.h"
#include "page/statistics_text.h"
#include "results/run_results.h"

namespace l8 {

// A control factor as the page shows it: from experiment.factors and
// factors of the results record, texts cleaned (CleanUtf8).
struct PageFactor {
  std::string letter;          // "A"
  std::string name;            // "CUTTING SP"
  std::string level_names[2];  // level 1 and level 2
  int column = 0;              // L8 column
  bool pooled = false;
  std::optional<int> optimum_level;  // 0 for a pooled factor
};
std::vector<PageFactor> ReadPageFactors(const RunResults& results);

// "A. CUTTING SP" (letter, a period and the name).
std::string FactorLabel(const PageFactor& factor);

// The levels of a set, one per factor, as "A2 B1 C0 D2 E0".
std::string LevelsText(const std::vector<int>& levels, const std::vector<PageFactor>& factors);

// Decimals that show `values` with about `significant` significant digits
// in one column: taken from the largest magnitude, 0 to 8.
int ColumnDecimals(const std::vector<std::optional<double>>& values, int significant);

// The characteristic's name with its units in parentheses, "RA ROUGHNESS
// (MICRON)".
std::string CharacteristicLabel(const RunResults& results);

// What the characteristic's values of a prediction are: the characteristic
// in its units, or for nominal-the-best (S/N type 3) its fractional
// variation, the standard deviation over the mean.
std::string TranslatedLabel(const RunResults& results);

// The engine's analysis of the record (its statistics), or null when it
// has none. The page reads it in the run's terms through
// results/classic_statistics.h.
const ArrayAnalysis* AnalysisOf(const RunResults& results);

// The options the analysis was computed with (confidence, confirmation
// runs), or the defaults when the record has no analysis.
const ArrayAnalysisOptions& AnalysisOptionsOf(const RunResults& results);

// True when the record says the run was aborted at the verdict on
// additivity: it holds nothing computed after the analysis of variance.
bool RunAborted(const RunResults& results);

// The page's sections, in page order.
std::string SummarySection(const RunResults& results);
std::string FactorsSection(const RunResults& results);
std::string RunsSection(const RunResults& results);
std::string ResponseSection(const RunResults& results);
std::string AnovaSection(const RunResults& results);
// The effects section around the plot `svg`.
std::string EffectsSection(std::string_view svg);
std::string SettingsSection(const RunResults& results);

}  // namespace l8
