// The analysis of variance of a model fit, before and after pooling.
#pragma once

#include <vector>

#include "analysis/array_analysis_result.h"
#include "analysis/array_model.h"

namespace l8 {

// The error before pooling of `fit`: SS_e = T - sum SS (0 when below
// 1e-12 T) with N - 1 - sum dof degrees of freedom.
struct ErrorTerm {
  double ss = 0;
  int dof = 0;
};
ErrorTerm ErrorBeforePooling(const std::vector<ModelTerm>& terms, const ModelFit& fit, int runs);

// The analysis before pooling (every term against the error above) and
// after pooling (the unpooled terms against that error plus the pooled
// terms, with error_percent_pure), and the names of the pooled terms.
// Values that need an error mean square, a non-zero one or a non-zero T
// are null, and the block's note says why in words.
VarianceAnalysis AnalyseVariance(const std::vector<ModelTerm>& terms, const ModelFit& fit,
                                 const std::vector<bool>& pooled, int runs);

}  // namespace l8
