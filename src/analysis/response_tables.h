// Response tables: each factor's level averages of one value per run, with
// their spread (delta) and its rank among the factors.
#pragma once

#include <vector>

#include "analysis/array_analysis_result.h"
#include "analysis/array_model.h"
#include "doe/array_experiment.h"

namespace l8 {

// One row per factor from the level means of `fit` (the main effects of the
// model are its first terms): delta = largest - smallest level average;
// rank 1 for the largest delta, equal deltas sharing the best rank and the
// next rank skipping the places they take (1, 1, 3).
std::vector<LevelResponse> ResponseTable(const ArrayExperiment& experiment, const ModelFit& fit);

}  // namespace l8
