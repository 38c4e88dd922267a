// Sums of squares, mean squares, F ratios, p-values and contributions.
#include "analysis/variance_blocks.h"

#include <utility>

#include "analysis/distributions.h"

namespace l8 {
namespace {

// These four texts become a block's note. Block picks at most one, and the two no-error texts
// differ because only the second block comes after a pooling choice.
constexpr const char* kNoErrorBefore =
    "the terms take every degree of freedom, so none is left for the error before pooling: "
    "no error mean square, F ratio, p-value or pure contribution";
constexpr const char* kNoErrorAfter =
    "no term was pooled and the terms take every degree of freedom, so the error has none: "
    "no error mean square, F ratio, p-value, pure contribution, t quantile or interval";
constexpr const char* kNoVariation =
    "the analysed value is the same in every run: there is no variation to divide into "
    "contributions, F ratios or p-values";
constexpr const char* kZeroErrorMeanSquare =
    "the error mean square is 0: F ratios and p-values are not defined";

// Reads the error mean square and its degrees of freedom from `block`, so Block fills those in
// before the first call. With ss 30 on 1 degree of freedom, a total of 100 and an error mean
// square of 5, the raw share is 30, the pure share 25 and F is 6.
TermTest Test(const ModelTerm& term, double ss, const VarianceBlock& block, double total) {
  TermTest test;
  test.term = term.term;
  test.dof = term.dof;
  test.ss = ss;
  test.ms = ss / term.dof;
  if (total > 0) test.percent_raw = 100.0 * ss / total;
  if (block.error_ms && total > 0) {
    // The share goes negative when the term's mean square is below the error's: ss 2 on 1 degree
    // of freedom against 5, of a total of 100, gives -3.
    test.percent_pure = 100.0 * (ss - term.dof * *block.error_ms) / total;
  }
  // An error mean square of 0 still allows a pure share above, but here it would be a divisor.
  if (block.error_ms && *block.error_ms > 0) {
    test.f_ratio = test.ms / *block.error_ms;
    test.p_value = UpperTailF(*test.f_ratio, term.dof, block.error_dof);
  }
  return test;
}

// The terms flagged in `listed` against an error of `error`.
VarianceBlock Block(const std::vector<ModelTerm>& terms, const ModelFit& fit,
                    const std::vector<bool>& listed, ErrorTerm error, const char* no_error) {
  VarianceBlock block;
  block.error_ss = error.ss;
  block.error_dof = error.dof;
  const double total = fit.total_ss;
  if (error.dof > 0) block.error_ms = error.ss / error.dof;
  // This case is tested first because error_ms is empty here, and the last case dereferences it.
  if (error.dof == 0) {
    block.note = no_error;
  } else if (total == 0) {
    block.note = kNoVariation;
  } else if (*block.error_ms == 0) {
    block.note = kZeroErrorMeanSquare;
  }
  for (std::size_t t = 0; t < terms.size(); ++t) {
    if (listed[t]) block.terms.push_back(Test(terms[t], fit.term_ss[t], block, total));
  }
  return block;
}

}  // namespace

ErrorTerm ErrorBeforePooling(const std::vector<ModelTerm>& terms, const ModelFit& fit, int runs,
                             std::optional<double> free_ss) {
  // Eight runs start with 7 degrees of freedom, so seven terms of one each leave 0.
  ErrorTerm error{fit.total_ss, runs - 1};
  for (std::size_t t = 0; t < terms.size(); ++t) {
    error.ss -= fit.term_ss[t];
    error.dof -= terms[t].dof;
  }
  // Replaces only the sum of squares; the degrees of freedom counted down in the loop stand.
  if (free_ss) {
    error.ss = *free_ss;
    return error;
  }
  // What is left of T after the terms is rounding when it is this small.
  if (error.ss < 1e-12 * fit.total_ss) error.ss = 0;
  return error;
}

VarianceAnalysis AnalyseVariance(const std::vector<ModelTerm>& terms, const ModelFit& fit,
                                 const PoolingChoice& choice, ErrorTerm error, int total_dof) {
  const std::vector<bool>& pooled = choice.pooled;
  VarianceAnalysis a;
  a.total_ss = fit.total_ss;
  a.total_dof = total_dof;
  // Built before the loop below adds the pooled terms to `error`, which is this function's own
  // copy.
  a.before_pooling =
      Block(terms, fit, std::vector<bool>(terms.size(), true), error, kNoErrorBefore);
  std::vector<bool> unpooled(terms.size());
  std::vector<PoolingReason> pooled_because;
  for (std::size_t t = 0; t < terms.size(); ++t) {
    unpooled[t] = !pooled[t];
    if (!pooled[t]) continue;
    a.pooled.push_back(terms[t].term);
    pooled_because.push_back({terms[t].term, choice.reasons[t]});
    // An error of 4 on 2 degrees of freedom that takes in a term of 2 on 1 becomes 6 on 3, a mean
    // square of 2.
    error.ss += fit.term_ss[t];
    error.dof += terms[t].dof;
  }
  VarianceBlock& after = a.after_pooling = Block(terms, fit, unpooled, error, kNoErrorAfter);
  after.pooled_because = std::move(pooled_because);
  if (after.error_ms && fit.total_ss > 0) {
    double dof = 0;
    for (const TermTest& test : after.terms) dof += test.dof;
    // The error gets back what the pure shares took from the listed terms, so all shares sum to
    // 100 when the sums of squares add up to T. With T 100, terms of 94 on 4 and an error of 6 on
    // 3, the terms keep 86 and the error shows 14.
    after.error_percent_pure = 100.0 * (after.error_ss + dof * *after.error_ms) / fit.total_ss;
  }
  return a;
}

}  // namespace l8
