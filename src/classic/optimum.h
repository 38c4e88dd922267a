// Optimum levels and the band of the prediction error: the level with the
// larger average SN for every unpooled factor, the optimum-settings text,
// and two standard deviations of the error of a prediction at the optimum.
// Pure computation; the run phases write the lines.
#pragma once

#include <string>

#include "base/status.h"
#include "classic/anova_result.h"
#include "classic/experiment_design.h"

namespace l8 {

// OPTLEV(i) and OPTMARK(i, 1..LEVELS(i)) for factors 1 to nfact: of two
// equal averages the lower level wins; a pooled factor keeps OPTLEV 0 and
// carries no "*".
void ChooseOptimumLevels(int nfact, const PoolingDecision& pooling, AnovaResult* anova);

// OPTSETTING: FACTCHAR(i) and the last digit of OPTLEV(i) for i = 1 to
// nfact; with seven factors the pairs are joined by one blank, with five or
// six each pair is followed by one blank.
std::string OptimumSettingText(const ExperimentDesign& design, const AnovaResult& anova);

// NEFF, PREDVAR, SDPRED and SDPREDRATIO from NACTIVE and the pooled
// MEANSQERR. Fails when the band is not a finite number.
Status ComputePredictionError(const PoolingDecision& pooling, AnovaResult* anova);

}  // namespace l8
