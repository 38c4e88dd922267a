// The analysis of an experiment on any orthogonal array, in double
// precision: per-run statistics, the analysis of variance of eta (the S/N
// model) and of the run means (the means' model) before and after pooling,
// the optimum and predictions from both models with t intervals, response
// tables, interaction cell means and, with a target, the adjustment
// factors. Pure computation: it reads what it is given and returns values
// or one error line; it never prints.
//
// The means' model (and, for the raw types, the S/N model, which is the
// same) is analysed on the N r readings when every run has the same r >= 2
// readings: the terms' sums of squares are r times theirs on the run means,
// the error r times its sum of squares on the run means plus the
// replicates', on (N - 1 - sum dof) + N (r - 1) degrees of freedom.
#pragma once

#include <vector>

#include "analysis/array_analysis_options.h"
#include "analysis/array_analysis_result.h"
#include "base/result.h"
#include "base/stop_signal.h"
#include "doe/array_experiment.h"

namespace l8 {

// The whole analysis of `experiment` as `options` ask.
//
// Usage errors (status 2): a confidence not strictly between 0 and 1, a
// level of pooling up not strictly between 0 and 1, a resolution without
// the nominal or nominal-variance type or outside 1e-100 to 1e100,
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
// The optimum sets each factor kept in the S/N model (in a term left after
// its pooling) at its best S/N level. Without a target it leaves at 0 the
// factors pooled in the S/N model; with one, the factors pooled in the S/N
// model and kept in the means' model are the adjustment factors: their
// levels are chosen together, over every combination (the other factors at
// the S/N optimum), for the predicted mean closest to the target, ties to
// the smallest levels in letter order. More than kMostCombinations
// combinations is a data error naming the factors.
//
// Ends with Status::Stopped once `stop` (null: never) has a stop signal: it
// is looked at before each step, for every run, every term of the
// estimability check, every step of pooling and every few thousand
// combinations of levels searched; what is returned otherwise does not
// depend on it.
Result<ArrayAnalysis> AnalyseArray(const ArrayExperiment& experiment,
                                   const ArrayAnalysisOptions& options,
                                   StopSignal* stop = nullptr);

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
// than the runs or a level below 1; stops as AnalyseArray does.
Result<ArrayAnalysis> AnalyseArrayWithEta(const ArrayExperiment& experiment,
                                          const ArrayAnalysisOptions& options,
                                          const GivenRunValues& given,
                                          StopSignal* stop = nullptr);

}  // namespace l8
