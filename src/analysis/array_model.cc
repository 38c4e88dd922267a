// Terms of the model, and their level means, cell means and sums of squares.
#include "analysis/array_model.h"

#include <algorithm>
#include <utility>

namespace l8 {
namespace {

// Sum of squares about `mean` of a table of means, each weighed by its count.
double WeighedSs(const std::vector<double>& means, const std::vector<int>& counts, double mean) {
  double ss = 0;
  for (std::size_t k = 0; k < means.size(); ++k) {
    ss += counts[k] * (means[k] - mean) * (means[k] - mean);
  }
  return ss;
}

// Means of `values` grouped by cell(run index), with the count of each
// cell. Each mean is formed as values[0] plus the mean deviation from it,
// so that equal values give their value exactly and sums of squares of 0.
template <typename Cell>
std::pair<std::vector<double>, std::vector<int>> GroupMeans(const std::vector<double>& values,
                                                            int cells, Cell cell) {
  const double shift = values.front();
  std::vector<double> sums(cells, 0.0);
  std::vector<int> counts(cells, 0);
  for (std::size_t r = 0; r < values.size(); ++r) {
    sums[cell(r)] += values[r] - shift;
    ++counts[cell(r)];
  }
  for (int k = 0; k < cells; ++k) sums[k] = counts[k] > 0 ? shift + sums[k] / counts[k] : shift;
  return {sums, counts};
}

}  // namespace

Result<std::vector<ModelTerm>> BuildModelTerms(
    const ArrayExperiment& experiment, const std::vector<std::pair<int, int>>& interactions) {
  std::vector<ModelTerm> terms;
  const int factors = static_cast<int>(experiment.factors.size());
  for (int f = 0; f < factors; ++f) {
    const Term term = MainEffectTerm(f);
    terms.push_back({term, TermText(term, experiment), -1, LevelCount(experiment, f) - 1});
  }
  int index = 0;
  for (auto [a, b] : interactions) {
    if (a < 0 || b < 0 || a >= factors || b >= factors) {
      return Status::Usage(
          "l8static: an interaction names a factor that the sheet "
          "does not have");
    }
    const Term term = InteractionTerm(a, b);
    const std::string name = TermText(term, experiment);
    if (a == b) {
      return Status::Usage("l8static: the interaction " + name + " joins a factor with itself");
    }
    if (FindTerm(terms, term) >= 0) {
      return Status::Usage("l8static: the interaction " + name + " is given twice");
    }
    const int dof = (LevelCount(experiment, a) - 1) * (LevelCount(experiment, b) - 1);
    terms.push_back({term, name, index++, dof});
  }
  return terms;
}

ModelFit FitModel(const ArrayExperiment& experiment, const std::vector<ModelTerm>& terms,
                  const std::vector<double>& values) {
  ModelFit fit;
  fit.grand_mean = GroupMeans(values, 1, [](std::size_t) { return 0; }).first[0];
  for (double v : values) fit.total_ss += (v - fit.grand_mean) * (v - fit.grand_mean);
  const auto level = [&](std::size_t r, int f) { return experiment.runs[r].levels[f] - 1; };
  for (const ModelTerm& term : terms) {
    if (term.interaction < 0) {
      const int f = term.term.factors[0];
      auto [means, counts] =
          GroupMeans(values, LevelCount(experiment, f), [&](std::size_t r) { return level(r, f); });
      fit.term_ss.push_back(WeighedSs(means, counts, fit.grand_mean));
      fit.level_means.push_back(std::move(means));
      continue;
    }
    const int a = term.term.factors[0], b = term.term.factors[1];
    const int sa = LevelCount(experiment, a), sb = LevelCount(experiment, b);
    auto [means, counts] =
        GroupMeans(values, sa * sb, [&](std::size_t r) { return level(r, a) * sb + level(r, b); });
    // The difference is 0 or more but for rounding, which is not let through.
    fit.term_ss.push_back(
        std::max(0.0, WeighedSs(means, counts, fit.grand_mean) - fit.term_ss[a] - fit.term_ss[b]));
    std::vector<std::vector<double>> cells(sa, std::vector<double>(sb));
    for (int i = 0; i < sa; ++i) {
      for (int j = 0; j < sb; ++j) cells[i][j] = means[i * sb + j];
    }
    fit.cell_means.push_back(std::move(cells));
  }
  return fit;
}

int FindTerm(const std::vector<ModelTerm>& terms, const Term& term) {
  for (std::size_t t = 0; t < terms.size(); ++t) {
    if (terms[t].term == term) return static_cast<int>(t);
  }
  return -1;
}

}  // namespace l8
