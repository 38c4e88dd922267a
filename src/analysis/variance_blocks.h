// The analysis of variance of a model fit, before and after pooling.
#pragma once

#include <optional>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "analysis/array_model.h"
#include "analysis/term_pooling.h"

namespace l8 {

// The error before pooling of `fit`, with N - 1 - sum dof degrees of
// freedom: SS_e = free_ss when given (the sum of the sums of squares of the
// array's columns that carry no term, which is never negative and loses no
// digits to a subtraction), else T - sum SS (0 when below 1e-12 T).
struct ErrorTerm {
  double ss = 0;
  int dof = 0;
};
ErrorTerm ErrorBeforePooling(const std::vector<ModelTerm>& terms, const ModelFit& fit, int runs,
                             std::optional<double> free_ss = std::nullopt);

// The analysis before pooling (every term, with fit.term_ss and fit.total_ss,
// against `error` on a total of `total_dof` degrees of freedom) and after
// pooling (the unpooled terms against that error plus the terms
// choice.pooled flags, with error_percent_pure and the choice's reasons),
// and the names of the pooled terms. Values that need an error mean square,
// a non-zero one or a non-zero T are null, and the block's note says why
// in words.
VarianceAnalysis AnalyseVariance(const std::vector<ModelTerm>& terms, const ModelFit& fit,
                                 const PoolingChoice& choice, ErrorTerm error, int total_dof);

}  // namespace l8
