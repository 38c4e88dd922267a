// Choice of optimum levels, the optimum-settings text and the prediction band.
#include "classic/optimum.h"

#include <cmath>

#include "classic/anova.h"
#include "classic/number_text.h"

namespace l8 {

// Picks the level with the highest average for each factor, turns the picks into one text and
// computes the band around a prediction. The steps share one AnovaResult: the choice fills OPTLEV
// and the text reads it. A pooled factor's OPTLEV is left untouched here, so PoolErrors must have
// zeroed it first.
void ChooseOptimumLevels(int nfact, const PoolingDecision& pooling, AnovaResult* anova) {
  AnovaResult& a = *anova;
  for (int i = 1; i <= nfact; ++i) {
    float best = -10000.0f;
    for (int j = 1; j <= a.LEVELS[i]; ++j) {
      a.OPTMARK[i][j] = " ";
      if (a.MEANFACT[i][j] > best) {
        best = a.MEANFACT[i][j];
        if (!pooling.POOLFLAG[i]) a.OPTLEV[i] = static_cast<int16_t>(j);
      }
    }
    if (!pooling.POOLFLAG[i]) a.OPTMARK[i][a.OPTLEV[i]] = "*";
  }
}

std::string OptimumSettingText(const ExperimentDesign& design, const AnovaResult& anova) {
  const int nfact = design.NFACT;
  std::string text;
  for (int i = 1; i <= nfact; ++i) {
    // IntegerText(2) is " 2"; keeping the last character drops the sign position.
    text += design.FACTCHAR[i] + RightText(IntegerText(anova.OPTLEV[i]), 1);
    if (nfact != 7 || i < nfact) text += " ";
  }
  return text;
}

Status ComputePredictionError(const PoolingDecision& pooling, AnovaResult* anova) {
  AnovaResult& a = *anova;
  float inverse = 1.0f / NRUNS;
  for (int k = 1; k <= pooling.NACTIVE; ++k) inverse = inverse + (1.0f / LEVRUNS - 1.0f / NRUNS);
  a.NEFF = 1.0f / inverse;
  a.PREDVAR = (1.0f / a.NEFF + 1.0f / CONFRUNS) * a.MEANSQERR;
  a.SDPRED = std::sqrt(a.PREDVAR) * 2.0f;
  a.SDPREDRATIO = static_cast<float>(std::pow(10.0, static_cast<double>(a.SDPRED / 20.0f)));
  // Catches both the NaN from a negative PREDVAR and an overflowing ratio: an SDPRED of 800 would
  // need 10^40.
  if (!std::isfinite(a.SDPRED) || !std::isfinite(a.SDPREDRATIO)) {
    return Status::Error("l8static: the band of the prediction error is too large for single "
                         "precision");
  }
  return Status::Ok();
}

}  // namespace l8
