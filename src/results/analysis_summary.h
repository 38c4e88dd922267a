// The summary of an analysis of any orthogonal array for people, as the
// `analyse` command prints it: what was analysed, the response table of the
// S/N ratio, the analysis of variance before and after pooling, the optimum
// and the predictions asked for with their intervals. Plain text, LF line
// ends; numbers with fixed decimals (FixedDecimals), so the same values give
// the same text.
#pragma once

#include <string>

#include "analysis/array_analysis_result.h"
#include "doe/array_experiment.h"

namespace l8 {

// REQUIRES: `analysis` was computed from `experiment`.
std::string AnalysisSummaryText(const std::string& sheet, const ArrayExperiment& experiment,
                                const ArrayAnalysis& analysis);

}  // namespace l8
