// Tables 4.6 (analysis of variance, channel 6) and 4.9 (summary of factor
// effects, channel 9): headers at the start of the run, bodies and closings
// after pooling and after the choice of optimum levels.
#pragma once

#include <array>
#include <string>

#include "classic/anova_result.h"
#include "classic/experiment_design.h"
#include "classic/observation_table.h"
#include "classic/output_stream.h"

namespace l8 {

// FACTLABEL(i) = FACTCHAR(i) + "." + FACTNAME(i), i = 1 to 7.
std::array<std::string, 8> BuildFactorLabels(const ExperimentDesign& design);

void WriteTable46Header(const ObservationTable& table, OutputStream& out);
void WriteTable49Header(const ObservationTable& table, OutputStream& out);

// Table 4.6 body: per factor 1 to NFACT its row (level averages, degrees of
// freedom, sums of squares, percentage; the F ratio FRATIO and the "@" of a
// pooled factor only when DOFERR > 0) and the border line. REQUIRES: the F
// ratios are computed (ComputeFRatios).
void WriteTable46Body(const ExperimentDesign& design,
                        const std::array<std::string, 8>& FACTLABEL,
                        const AnovaResult& anova, const PoolingDecision& pooling,
                        OutputStream& out);

// Table 4.6 closing: OVMEAN, the unpooled error figures and the pooled (or
// unpooled) error line, which is left out when nothing is pooled and DOFERR
// is 0.
void WriteTable46Closing(const AnovaResult& anova, const PoolingDecision& pooling,
                         OutputStream& out);

// Table 4.9 body: three lines per factor 1 to NFACT with both level names,
// the optimum marks, the level averages, mean square, percentage, and the F
// ratio FRATIO ("-" for a pooled factor, two blanks when DOFERR is 0).
void WriteTable49Body(const ExperimentDesign& design,
                        const std::array<std::string, 8>& FACTLABEL,
                        const AnovaResult& anova, const PoolingDecision& pooling,
                        OutputStream& out);

// Table 4.9 closing: the border line and " ".
void WriteTable49Closing(OutputStream& out);

// The pooled error line of the pooling log and of the Table 4.6 closing:
// " DEG-FREE FOR ERROR =", DOFERR, " POOLED ERRSQ =", cell of POOLSQ,
// TAB(50), "MEAN (POOLED) SQ ERR =", cell of MEANSQERR.
void WritePooledErrorLine(const AnovaResult& anova, const PoolingDecision& pooling,
                          OutputStream& out);

}  // namespace l8
