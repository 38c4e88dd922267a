// The statistics section of a classic run, computed by the analysis engine
// that `analyse` uses (analysis/array_analysis.h): the L8 with the run's
// control factors in columns 1 to NFACT, each run summed up by the S/N
// ratio the classic single-precision analysis formed, the run's pooled
// factors as the pooling list, evaluated at the run's optimum levels and at
// the sets of levels of its settings passes.
#pragma once

#include <vector>

#include "analysis/statistics_options.h"
#include "base/status.h"
#include "classic/anova_result.h"
#include "classic/settings_prediction.h"
#include "classic/experiment_design.h"
#include "classic/observation_table.h"
#include "results/statistics_record.h"

namespace l8 {

// Every statistic of the run into *out, from the S/N ratios anova.SN[1..8],
// the pooling flags pooling.POOLFLAG, the optimum anova.OPTLEV (0 for a
// pooled factor) and the band anova.SDPRED; the run means and standard
// deviations of the response tables from observations.YMEASURED[1..8][1..NOBS]
// as measured, the intervals translated with YIDEAL and YMAX; one prediction
// per set of `passes` (a factor at 0 or pooled is left out of it and of its
// n_eff). Values that have no meaning in the run are null, with a note that
// says why. REQUIRES: design.NFACT in 1 .. 7, every level of `passes` in
// 0 .. 2, YMEASURED rows holding NOBS values. Fails with the engine's one
// error line when an option is out of range or a result is beyond the range
// of numbers.
Status ComputeCompanionStatistics(const ExperimentDesign& design,
                                  const ObservationTable& observations, int sn_kind,
                                  const AnovaResult& anova, const PoolingDecision& pooling,
                                  const std::vector<LevelSet>& passes,
                                  const StatisticsOptions& options, CompanionStatistics* out);

// The statistics of a run aborted after the analysis of variance: the
// options, before_pooling and the response tables as above, from anova.SN
// and the observations; `aborted` set, after_pooling, optimum and passes
// empty. Fails as ComputeCompanionStatistics does.
Status ComputeAbortedRunStatistics(const ExperimentDesign& design,
                                   const ObservationTable& observations,
                                   const AnovaResult& anova, const StatisticsOptions& options,
                                   CompanionStatistics* out);

}  // namespace l8
