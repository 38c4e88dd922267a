// Pooling of error: every factor whose contribution is small is moved into
// the error term of a new analysis. Its sum of squares and degree of freedom join the error,
// its level averages become OVMEAN and its optimum level 0. Pure
// computation; the run phases write the pooling log.
#pragma once

#include "classic/anova_result.h"

namespace l8 {

// True when factor i qualifies: PCTFACT(i) < 5 or PCTFACT(i) < 30 / nfact.
bool QualifiesForPooling(int16_t PCTFACT, int nfact);

// The analysis after pooling and the decision that made it.
struct PooledAnalysis {
  AnovaResult analysis;      // the analysis with the pooled error
  PoolingDecision decision;  // which factors were pooled, and the pooled error
};

// Pools factors 1 to nfact of `before_pooling`, which stays as it is: the
// result holds the decision and a new analysis in which DOFERR, MEANSQERR,
// MEANFACT(i, 0..3) and OPTLEV(i) of the pooled factors are updated.
// MEANSQERR is |ERRSQ| when DOFERR stays 0, else POOLSQ / DOFERR; SDFACT(i)
// is the square root of MEANSQERR / LEVRUNS. REQUIRES: the analysis of
// variance and the contributions are in.
PooledAnalysis PoolErrors(int nfact, const AnovaResult& before_pooling);

}  // namespace l8
