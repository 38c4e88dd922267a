// The console and report lines of the analysis steps: the level averages
// and the overall average (run log, channel 7), the error figures and the
// additivity verdict (console), the pooling log (console and channel 8),
// the optimum lines (channels 9 and 7) and the prediction band (console,
// channels 9 and 7). Each writer is handed its streams.
#pragma once

#include "classic/anova.h"
#include "classic/anova_result.h"
#include "classic/experiment_design.h"
#include "classic/output_stream.h"

namespace l8 {

// Run log: " MEANFACT( i , j )= value " for every level of factors 1 to NFACT.
void WriteLevelAverageLines(int nfact, const AnovaResult& anova, OutputStream& log);

// " OVERALL AVERAGE = " and OVMEAN.
void WriteOverallAverageLine(const AnovaResult& anova, OutputStream& out);

// Console: the ERRSQ line, the degrees-of-freedom line and, when DOFERR > 0,
// the MEANSQERR line.
void WriteErrorFigures(const AnovaResult& anova, OutputStream& console);

// Console: the framed verdict block for `verdict`, P being the cut error
// percentage (the failure block adds its second line).
void WriteVerdictBlock(Additivity verdict, float P, OutputStream& console);

// " FACTOR ", FACTCHAR, "-", FACTNAME, TAB(30), PCTFACT, "%  IS TAKEN AS
// POOLED ERROR", for factor i.
void WritePooledFactorLine(const ExperimentDesign& design, const AnovaResult& anova, int i,
                           OutputStream& out);

// The pooling summary, console first and then channel 8 (the texts of the
// two when nothing is pooled differ by one blank), then the empty line
// that ends the pooling log.
void WritePoolingSummary(const AnovaResult& anova, const PoolingDecision& pooling,
                         OutputStream& console, OutputStream& pooling_log);

// Channel 9 after the Table 4.9 closing: the optimum line, with the pooled-
// factor note at TAB(46) only when a factor was pooled.
void WriteOptimumLineTable49(const ExperimentDesign& design, const AnovaResult& anova,
                             const PoolingDecision& pooling, OutputStream& out);

// Run log: the framed optimum line, its note at TAB(50) always.
void WriteOptimumLineRunLog(const ExperimentDesign& design, const AnovaResult& anova,
                            OutputStream& log);

// The prediction band: the console line; channel 9 the same line and " ";
// channel 7 an empty line, the same line, the asterisks at TAB(43) and " ".
void WritePredictionBand(const AnovaResult& anova, OutputStream& console,
                         OutputStream& table49, OutputStream& log);

}  // namespace l8
