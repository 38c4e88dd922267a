// Predictions of an experiment on any orthogonal array from its fitted
// model, and the optimum level combination.
#pragma once

#include <optional>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "analysis/array_model.h"
#include "analysis/interval_defaults.h"
#include "base/result.h"
#include "doe/array_experiment.h"

namespace l8 {

// What every prediction needs.
struct PredictionModel {
  const ArrayExperiment* experiment = nullptr;
  const std::vector<ModelTerm>* terms = nullptr;
  const ModelFit* eta = nullptr;    // the fit of eta
  const ModelFit* means = nullptr;  // the fit of the run means
  std::optional<double> t;          // null when the pooled error has no dof
  std::optional<double> error_ms;   // V_e'
  int confirmation_runs = kDefaultConfirmationRuns;
};

// The prediction at `levels` (one per factor, 0 leaving a factor out) over
// the terms flagged in `counted`: eta-bar plus (m_Ai - eta-bar) for each
// counted main effect whose factor is set, plus (m_AiBj - m_Ai - m_Bj +
// eta-bar) for each counted interaction whose two factors are set;
// predicted_mean the same on the run means; n_eff = N / (1 + sum of the
// dof of the terms used); the intervals when t and V_e' are there.
ArrayPrediction Predict(const PredictionModel& model, const std::vector<bool>& counted,
                        const std::vector<int>& levels);

// The levels that maximise the prediction over the unpooled terms
// (minimise it when `minimise`): factor by factor for the factors in no
// unpooled interaction, over every combination for each group of factors
// tied together by unpooled interactions; ties go to the lower level (the
// first combination in lexicographic order); a factor whose main effect is
// pooled gets level 0. Fails with a data error when a group has more than
// kMostCombinations combinations of levels to try.
Result<std::vector<int>> OptimumLevels(const PredictionModel& model,
                                       const std::vector<bool>& pooled, bool minimise);
inline constexpr double kMostCombinations = 1e7;

}  // namespace l8
