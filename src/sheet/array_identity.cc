// Catalogue identification by comparing level columns, each numbered by the
// first appearance of its levels.
#include "sheet/array_identity.h"

#include <map>

namespace l8 {
namespace {

// `levels` with each level replaced by its rank of first appearance (1, 2, ...).
std::vector<int> ByFirstAppearance(const std::vector<int>& levels) {
  std::map<int, int> numbers;
  std::vector<int> numbered;
  for (int level : levels) {
    // The new number is worked out before emplace inserts, and a level already in the map keeps
    // its old one: levels 3 1 3 2 become 1 2 1 3.
    numbered.push_back(numbers.emplace(level, static_cast<int>(numbers.size()) + 1).first->second);
  }
  return numbered;
}

// Taking the first free equal column needs no backtracking: columns that equal the same factor are
// equal to each other, so it does not matter which of them is used up. One factor without a column
// rejects the whole array.
std::optional<std::vector<int>> MatchColumns(const std::vector<std::vector<int>>& factor_columns,
                                             const OrthogonalArray& array) {
  std::vector<std::vector<int>> array_columns;
  for (int c = 1; c <= array.Columns(); ++c) {
    std::vector<int> column;
    for (int r = 1; r <= array.Runs(); ++r) column.push_back(array.Level(r, c));
    array_columns.push_back(ByFirstAppearance(column));
  }
  // Keeps two factors with the same level pattern from sharing one column.
  std::vector<bool> used(array_columns.size(), false);
  std::vector<int> columns;
  for (const std::vector<int>& factor : factor_columns) {
    std::size_t c = 0;
    while (c < array_columns.size() && (used[c] || array_columns[c] != factor)) ++c;
    if (c == array_columns.size()) return std::nullopt;
    used[c] = true;
    // The index c counts from 0, the array's columns from 1.
    columns.push_back(static_cast<int>(c) + 1);
  }
  return columns;
}

}  // namespace

std::optional<ArrayIdentity> IdentifyArray(const ArrayExperiment& experiment,
                                           const std::vector<OrthogonalArray>& candidates) {
  std::vector<std::vector<int>> factor_columns(experiment.factors.size());
  for (const ArrayRun& run : experiment.runs) {
    // Turns the runs into one column per factor, so each run must hold a level for every factor.
    // The order of the runs matters, since columns are compared row by row.
    for (std::size_t f = 0; f < factor_columns.size(); ++f) factor_columns[f].push_back(run.levels[f]);
  }
  for (auto& column : factor_columns) column = ByFirstAppearance(column);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // Columns of a different length could not be equal, so such an array is passed over early.
    if (candidates[i].Runs() != static_cast<int>(experiment.runs.size())) continue;
    if (auto columns = MatchColumns(factor_columns, candidates[i])) {
      return ArrayIdentity{i, candidates[i].name, std::move(*columns)};
    }
  }
  return std::nullopt;
}

// The identity must come from an experiment with at least as many factors as this one, because
// columns is indexed by factor without a check.
void ApplyArrayIdentity(const ArrayIdentity& identity, ArrayExperiment* experiment) {
  experiment->array_name = identity.name;
  for (std::size_t f = 0; f < experiment->factors.size(); ++f) {
    experiment->factors[f].column = identity.columns[f];
  }
}

}  // namespace l8
