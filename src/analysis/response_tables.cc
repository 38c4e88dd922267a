// Level averages, delta and rank.
#include "analysis/response_tables.h"

#include <algorithm>

namespace l8 {

// Reduces each factor's level means to their spread, then ranks the factors in a second pass,
// since a rank needs every delta.
std::vector<LevelResponse> ResponseTable(const ArrayExperiment& experiment, const ModelFit& fit) {
  std::vector<LevelResponse> rows;
  for (std::size_t f = 0; f < experiment.factors.size(); ++f) {
    LevelResponse row;
    row.factor = static_cast<int>(f);
    row.levels = fit.level_means[f];
    const auto [low, high] = std::minmax_element(row.levels.begin(), row.levels.end());
    row.delta = *high - *low;
    rows.push_back(row);
  }
  for (LevelResponse& row : rows) {
    row.rank = 1;
    for (const LevelResponse& other : rows) {
      // Counting strictly larger deltas makes ties share a rank: 4, 4, 1 gives 1, 1, 3.
      if (other.delta > row.delta) ++row.rank;
    }
  }
  return rows;
}

}  // namespace l8
