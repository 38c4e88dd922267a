// The companion statistics of a classic run, from the records of its
// single-precision analysis: what the analysis engine takes of them, and the
// engine called with it.
#pragma once

#include <vector>

#include "analysis/companion_statistics.h"
#include "analysis/statistics_options.h"
#include "base/status.h"
#include "classic/anova_result.h"
#include "classic/settings_prediction.h"
#include "doe/experiment_design.h"
#include "doe/observation_table.h"

namespace l8 {

// The S/N ratios, the pooling flags, the optimum levels and the prediction
// band of the classic analysis.
ClassicAnalysisValues ClassicValuesOf(const AnovaResult& anova, const PoolingDecision& pooling);

// ComputeCompanionStatistics of analysis/companion_statistics.h on the values
// of `anova` and `pooling` (pooling's overwritten MEANFACT is never read).
Status ComputeCompanionStatistics(const ExperimentDesign& design,
                                  const ObservationTable& observations, int sn_kind,
                                  const AnovaResult& anova, const PoolingDecision& pooling,
                                  const std::vector<LevelSet>& passes,
                                  const StatisticsOptions& options, CompanionStatistics* out);

// ComputeAbortedRunStatistics on the S/N ratios of `anova`.
Status ComputeAbortedRunStatistics(const ExperimentDesign& design,
                                   const ObservationTable& observations,
                                   const AnovaResult& anova, const StatisticsOptions& options,
                                   CompanionStatistics* out);

}  // namespace l8
