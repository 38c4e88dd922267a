// The analysis of an experiment on any orthogonal array, in double
// precision: per-run statistics, the analysis of variance of eta before and
// after pooling, the optimum and predictions with t intervals, response
// tables, interaction cell means and, with a target, the run means' own
// analysis and the adjustment factor. Pure computation: it reads what it is
// given and returns values or one error line; it never prints.
#pragma once

#include <vector>

#include "analysis/array_analysis_options.h"
#include "analysis/array_analysis_result.h"
#include "base/result.h"
#include "doe/array_experiment.h"

namespace l8 {

// The whole analysis of `experiment` as `options` ask.
//
// Usage errors (status 2): a confidence not strictly between 0 and 1,
// confirmation runs outside 1 ... 1000000, an ideal value or target that is
// not a finite number, a target without the nominal or nominal-variance
// type, an interaction naming a missing factor, one factor twice or a pair
// twice, a pooling list naming a term not in the model or a main effect of
// an interaction it leaves unpooled, a set of levels to predict with another
// count than the factors or a level out of range.
//
// Data errors (status 1): an experiment with fewer than two runs, a factor
// with fewer than two levels or a level out of range, a run without
// observations or whose eta is undefined (naming the run and why), two
// factors that are not orthogonal, an interaction that cannot be estimated
// (naming the terms it is confounded with, or saying that it is spread over
// other columns), or a result beyond the range of numbers.
//
// With a target the adjustment factor is, among the factors whose eta main
// effect is pooled and whose mean main effect is not, the one with the
// largest SS in the means' analysis (the first in letter order on a tie);
// its level is the one (the lower on a tie) whose predicted mean, over the
// optimum's terms and the factor's own, with the other factors at the
// optimum, is closest to the target.
Result<ArrayAnalysis> AnalyseArray(const ArrayExperiment& experiment,
                                   const ArrayAnalysisOptions& options);

// What a caller that has already summed up each run (the classic L8 run,
// with its single-precision S/N ratios) gives in place of what the analysis
// would form itself.
struct GivenRunValues {
  std::vector<double> eta;  // one per run, in the experiment's order, used as is
  // The levels the optimum is evaluated at, one per factor (0 leaves a
  // factor out); empty: the analysis chooses them as AnalyseArray does.
  std::vector<int> optimum;
  // The array's columns that carry no factor, one level (1-based) per run
  // each. With one or more, the error before pooling is the sum of their
  // sums of squares rather than T less the terms', so that it is never
  // negative and loses no digits; they must then span the error's degrees
  // of freedom (as the free columns of a two-level array do).
  std::vector<std::vector<int>> free_columns;
};

// AnalyseArray with eta of each run taken from `given` (the S/N type is not
// used to form it; the run means and standard deviations are still of the
// observations, as the ideal value turns them), evaluated at given.optimum
// when it is there. Fails as AnalyseArray does, and with a usage error when
// given.eta has another count than the runs, given.optimum another count
// than the factors or a level out of range, or a free column another count
// than the runs or a level below 1.
Result<ArrayAnalysis> AnalyseArrayWithEta(const ArrayExperiment& experiment,
                                          const ArrayAnalysisOptions& options,
                                          const GivenRunValues& given);

}  // namespace l8
