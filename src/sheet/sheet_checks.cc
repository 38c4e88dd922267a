// The whole-sheet checks, on the experiment as read.
#include "sheet/sheet_checks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/shortest_decimal.h"

namespace l8 {
namespace {

std::string FactorName(const ArrayFactor& factor) {
  return "factor " + factor.letter + " (" + QuotedSheetText(factor.name) + ")";
}

Status CheckObservedRuns(const ArrayExperiment& experiment) {
  for (const ArrayRun& run : experiment.runs) {
    const bool observed = std::any_of(run.observations.begin(), run.observations.end(),
                                      [](const auto& y) { return y.has_value(); });
    if (!observed) {
      return Status::Data("run " + std::to_string(run.run) + " (row " +
                          std::to_string(run.sheet_row) +
                          ") has no observation; every run needs one at least");
    }
  }
  return Status::Ok();
}

Status CheckTwoLevels(const ArrayExperiment& experiment) {
  for (const ArrayFactor& factor : experiment.factors) {
    if (factor.level_names.size() < 2) {
      return Status::Data(FactorName(factor) + " has the one level " +
                          QuotedSheetText(factor.level_names.at(0)) +
                          " in every run; a factor needs two levels or more");
    }
  }
  return Status::Ok();
}

// Factors a and b: each level pair in n_a * n_b / N runs.
Status CheckPair(const ArrayExperiment& experiment, std::size_t a, std::size_t b) {
  const ArrayFactor& first = experiment.factors[a];
  const ArrayFactor& second = experiment.factors[b];
  std::vector<long> count_a(first.level_names.size()), count_b(second.level_names.size());
  std::vector<std::vector<long>> together(count_a.size(), std::vector<long>(count_b.size()));
  for (const ArrayRun& run : experiment.runs) {
    ++count_a[run.levels[a] - 1];
    ++count_b[run.levels[b] - 1];
    ++together[run.levels[a] - 1][run.levels[b] - 1];
  }
  const long runs = static_cast<long>(experiment.runs.size());
  for (std::size_t i = 0; i < count_a.size(); ++i) {
    for (std::size_t j = 0; j < count_b.size(); ++j) {
      if (together[i][j] * runs == count_a[i] * count_b[j]) continue;
      const double needed = static_cast<double>(count_a[i] * count_b[j]) / static_cast<double>(runs);
      return Status::Data(
          "factors " + first.letter + " (" + QuotedSheetText(first.name) + ") and " +
          second.letter + " (" + QuotedSheetText(second.name) +
          ") are not orthogonal: " + first.letter + " = " + QuotedSheetText(first.level_names[i]) +
          " and " + second.letter + " = " + QuotedSheetText(second.level_names[j]) +
          " occur together in " + std::to_string(together[i][j]) +
          (together[i][j] == 1 ? " run" : " runs") + " instead of " + ShortestDecimal(needed));
    }
  }
  return Status::Ok();
}

}  // namespace

Status CheckSheetExperiment(const ArrayExperiment& experiment) {
  L8_RETURN_IF_ERROR(CheckObservedRuns(experiment));
  L8_RETURN_IF_ERROR(CheckTwoLevels(experiment));
  for (std::size_t a = 0; a < experiment.factors.size(); ++a) {
    for (std::size_t b = a + 1; b < experiment.factors.size(); ++b) {
      L8_RETURN_IF_ERROR(CheckPair(experiment, a, b));
    }
  }
  return Status::Ok();
}

}  // namespace l8
