// Predictions of an experiment on any orthogonal array from its fitted
// model, and the optimum level combination.
#pragma once

#include <optional>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "analysis/array_model.h"
#include "analysis/interval_defaults.h"
#include "base/result.h"
#include "base/stop_signal.h"
#include "doe/array_experiment.h"

namespace l8 {

// One fitted model after its pooling: what its predictions need.
struct PredictedModel {
  const ModelFit* fit = nullptr;  // the fit of eta, or of the run means
  std::vector<bool> counted;      // per term: left after pooling
  std::optional<double> t;        // null when the pooled error has no dof
  std::optional<double> error_ms;  // V_e', per reading on the readings
  int per_run = 1;                 // r on the readings, else 1
};

// What every prediction needs.
struct PredictionModel {
  const ArrayExperiment* experiment = nullptr;
  const std::vector<ModelTerm>* terms = nullptr;
  PredictedModel eta;    // the S/N model
  PredictedModel means;  // the means' model
  int confirmation_runs = kDefaultConfirmationRuns;
  // Looked at by the searches over combinations of levels, every
  // kCombinationsBetweenStops combinations (null: never).
  StopSignal* stop = nullptr;
};

// How many combinations of levels a search tries between two looks at the
// stop signal.
inline constexpr long kCombinationsBetweenStops = 4096;

// The prediction at `levels` (one per factor, 0 leaving a factor out):
// predicted_db over the terms the S/N model counts, eta-bar plus (m_Ai -
// eta-bar) for each counted main effect whose factor is set, plus (m_AiBj
// - m_Ai - m_Bj + eta-bar) for each counted interaction whose two factors
// are set; predicted_mean the same on the run means over the terms the
// means' model counts. Each with n_eff = N r / (1 + sum of the dof of the
// terms used) and, when its t and V_e' are there, t sqrt(V_e' / n_eff) and
// t sqrt(V_e' (1 / n_eff + 1 / (R r))) about the prediction.
ArrayPrediction Predict(const PredictionModel& model, const std::vector<int>& levels);

// The predicted mean alone at `levels`, as Predict gives it.
double PredictedMean(const PredictionModel& model, const std::vector<int>& levels);

// The levels that maximise the S/N model's prediction over its unpooled
// terms (minimise it when `minimise`): factor by factor for the factors in no
// unpooled interaction, over every combination for each group of factors
// tied together by unpooled interactions; ties go to the lower level (the
// first combination in lexicographic order); a factor whose main effect is
// pooled gets level 0. Fails with a data error when a group has more than
// kMostCombinations combinations of levels to try, and with Status::Stopped
// once model.stop has a stop signal.
Result<std::vector<int>> OptimumLevels(const PredictionModel& model, bool minimise);
inline constexpr double kMostCombinations = 1e7;

// Steps the levels of `factors` (indices into `levels`, one level per
// factor of `e`) to the next combination in lexicographic order, the last
// factor fastest; false, with every one of them back at level 1, after the
// last combination. REQUIRES: each of them at a level of its factor.
bool NextCombination(const ArrayExperiment& e, const std::vector<int>& factors,
                     std::vector<int>* levels);

}  // namespace l8
