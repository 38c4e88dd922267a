// Pooling of error: every factor whose contribution is small is moved into
// the error term. Its sum of squares and degree of freedom join the error,
// its level averages become OVMEAN and its optimum level 0. Pure
// computation; the run phases write the pooling log.
#pragma once

#include "classic/anova_result.h"

namespace l8 {

// True when factor i qualifies: PCTFACT(i) < 5 or PCTFACT(i) < 30 / nfact.
bool QualifiesForPooling(int16_t PCTFACT, int nfact);

// Fills *pooling for factors 1 to nfact and updates DOFERR, MEANSQERR,
// MEANFACT(i, 0..3) and OPTLEV(i) of the pooled factors in *anova.
// MEANSQERR is |ERRSQ| when DOFERR stays 0, else POOLSQ / DOFERR; SDFACT(i)
// is the square root of MEANSQERR / LEVRUNS. REQUIRES: the analysis of
// variance and the contributions are in.
void PoolErrors(int nfact, AnovaResult* anova, PoolingDecision* pooling);

}  // namespace l8
