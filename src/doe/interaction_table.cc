// The interaction table, computed from the rows. A column carries a pair's
// interaction when its level is fixed by the pair's levels; the pair is
// clean when the space of its interaction contrasts is orthogonal to the
// indicator columns of every other column left.
#include "doe/interaction_table.h"

#include <Eigen/Dense>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace l8 {
namespace {

// Inner products below this count as zero: the entries are sums of a few
// dozen exact counts, so rounding stays many orders of magnitude smaller.
constexpr double kOrthogonalTolerance = 1e-9;

// Whether column k's level in each run follows from the levels of columns
// i and j in that run.
bool IsFunctionOfPair(const OrthogonalArray& array, int i, int j, int k) {
  std::map<std::pair<int, int>, int> seen;
  for (int r = 1; r <= array.Runs(); ++r) {
    auto [entry, fresh] = seen.try_emplace({array.Level(r, i), array.Level(r, j)}, array.Level(r, k));
    if (!fresh && entry->second != array.Level(r, k)) return false;
  }
  return true;
}

// One indicator column per level of column `column` (1-based).
Eigen::MatrixXd LevelIndicators(const OrthogonalArray& array, int column) {
  Eigen::MatrixXd indicators = Eigen::MatrixXd::Zero(array.Runs(), array.levels[column - 1]);
  for (int r = 1; r <= array.Runs(); ++r) indicators(r - 1, array.Level(r, column) - 1) = 1.0;
  return indicators;
}

// A spanning set of the interaction contrasts of columns i and j: the
// indicators of the i x j cells with the grand mean and both main effects
// projected out.
Eigen::MatrixXd InteractionContrasts(const OrthogonalArray& array, int i, int j) {
  const int n = array.Runs();
  const int levels_j = array.levels[j - 1];
  Eigen::MatrixXd cells = Eigen::MatrixXd::Zero(n, array.levels[i - 1] * levels_j);
  for (int r = 1; r <= n; ++r) {
    cells(r - 1, (array.Level(r, i) - 1) * levels_j + array.Level(r, j) - 1) = 1.0;
  }
  const Eigen::MatrixXd mains_i = LevelIndicators(array, i);
  const Eigen::MatrixXd mains_j = LevelIndicators(array, j);
  Eigen::MatrixXd mains(n, mains_i.cols() + mains_j.cols());
  mains << mains_i, mains_j;
  // The indicators of both columns are dependent (each set sums to one), so
  // the least-squares fit is taken by a decomposition that allows for rank.
  const Eigen::MatrixXd fitted = mains * mains.completeOrthogonalDecomposition().solve(cells);
  return cells - fitted;
}

bool IsClean(const OrthogonalArray& array, int i, int j, const std::vector<int>& carried_by) {
  const Eigen::MatrixXd contrasts = InteractionContrasts(array, i, j);
  for (int k = 1; k <= array.Columns(); ++k) {
    if (k == i || k == j || std::ranges::find(carried_by, k) != carried_by.end()) continue;
    // Each contrast sums to zero over the runs, so its products with the
    // indicators of column k are those with k's contrasts: all zero when
    // the interaction is orthogonal to column k.
    const Eigen::MatrixXd products = contrasts.transpose() * LevelIndicators(array, k);
    if (products.cwiseAbs().maxCoeff() > kOrthogonalTolerance) return false;
  }
  return true;
}

}  // namespace

std::vector<ColumnInteraction> InteractionTable(const OrthogonalArray& array) {
  std::vector<ColumnInteraction> table;
  for (int i = 1; i <= array.Columns(); ++i) {
    for (int j = i + 1; j <= array.Columns(); ++j) {
      ColumnInteraction entry{i, j, {}, false};
      for (int k = 1; k <= array.Columns(); ++k) {
        if (k != i && k != j && IsFunctionOfPair(array, i, j, k)) entry.carried_by.push_back(k);
      }
      entry.clean = IsClean(array, i, j, entry.carried_by);
      table.push_back(std::move(entry));
    }
  }
  return table;
}

const ColumnInteraction& Interaction(const std::vector<ColumnInteraction>& table, int i, int j) {
  if (i > j) std::swap(i, j);
  for (const ColumnInteraction& entry : table) {
    if (entry.first == i && entry.second == j) return entry;
  }
  throw std::out_of_range("no interaction of columns " + std::to_string(i) + " and " +
                          std::to_string(j));
}

}  // namespace l8
