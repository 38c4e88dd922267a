// Whether every number of an analysis is finite: a result beyond the range
// of a double (an overflow from extreme observations) fails the analysis
// instead of reaching a document.
#pragma once

#include "analysis/array_analysis_result.h"

namespace l8 {

bool AllFinite(const ArrayAnalysis& analysis);

}  // namespace l8
