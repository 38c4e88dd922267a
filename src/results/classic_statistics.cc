// The classic records handed to the analysis engine as plain values.
#include "results/classic_statistics.h"

namespace l8 {

ClassicAnalysisValues ClassicValuesOf(const AnovaResult& anova, const PoolingDecision& pooling) {
  return ClassicAnalysisValues{.sn = anova.SN,
                               .pooled = pooling.POOLFLAG,
                               .optimum = anova.OPTLEV,
                               .classic_band_db = anova.SDPRED};
}

Status ComputeCompanionStatistics(const ExperimentDesign& design,
                                  const ObservationTable& observations, int sn_kind,
                                  const AnovaResult& anova, const PoolingDecision& pooling,
                                  const std::vector<LevelSet>& passes,
                                  const StatisticsOptions& options, CompanionStatistics* out) {
  return ComputeCompanionStatistics(design, observations, sn_kind, ClassicValuesOf(anova, pooling),
                                    passes, options, out);
}

Status ComputeAbortedRunStatistics(const ExperimentDesign& design,
                                   const ObservationTable& observations,
                                   const AnovaResult& anova, const StatisticsOptions& options,
                                   CompanionStatistics* out) {
  return ComputeAbortedRunStatistics(design, observations, anova.SN, options, out);
}

}  // namespace l8
