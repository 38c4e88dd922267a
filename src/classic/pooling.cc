// Qualification and pooling of small effects into the error term.
#include "classic/pooling.h"

#include <cmath>

#include "classic/anova.h"
#include "classic/number_text.h"

namespace l8 {

// Decides which factors contribute too little and moves them into the error term of a copied
// analysis. PoolErrors flags every factor first, then merges the flagged ones, and derives the
// error variance last, from the final sums.
bool QualifiesForPooling(int16_t PCTFACT, int nfact) {
  const float pct = PCTFACT;
  // With five factors the second limit is 6, so 5 percent still qualifies; with seven it is about
  // 4.3 and the first limit decides.
  return pct < 5.0f || pct < 30.0f / static_cast<float>(nfact);
}

PooledAnalysis PoolErrors(int nfact, const AnovaResult& before_pooling) {
  PooledAnalysis pooled{before_pooling, PoolingDecision()};
  AnovaResult& a = pooled.analysis;
  PoolingDecision& p = pooled.decision;
  p.POOLSQ = std::fabs(a.ERRSQ);
  p.POOLABLE = false;
  p.NACTIVE = static_cast<int16_t>(nfact);
  for (int i = 1; i <= nfact; ++i) {
    p.POOLFLAG[i] = QualifiesForPooling(a.PCTFACT[i], nfact);
    if (p.POOLFLAG[i]) p.POOLABLE = true;
  }

  p.POOLED = false;
  for (int i = 1; i <= nfact; ++i) {
    if (!p.POOLFLAG[i]) continue;
    p.POOLED = true;
    --p.NACTIVE;
    for (int j = 0; j <= 3; ++j) a.MEANFACT[i][j] = a.OVMEAN;
    a.DOFERR = static_cast<int16_t>(RoundHalfEven(a.DOFERR + DOFFACT));
    p.POOLSQ = p.POOLSQ + a.FACTSQ[i];
    a.OPTLEV[i] = 0;
  }

  // With no degrees of freedom there is nothing to divide by.
  a.MEANSQERR = a.DOFERR <= 0 ? std::fabs(a.ERRSQ) : p.POOLSQ / static_cast<float>(a.DOFERR);
  for (int i = 1; i <= nfact; ++i) p.SDFACT[i] = std::sqrt(a.MEANSQERR / LEVRUNS);
  return pooled;
}

}  // namespace l8
