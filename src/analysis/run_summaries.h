// The per-run statistics of an experiment on any orthogonal array: the
// mean and standard deviation of the observations present, and eta, the
// quantity the analysis of variance works on (an S/N ratio in dB, or the
// mean itself for the raw types), all in double precision.
#pragma once

#include <cmath>
#include <vector>

#include "analysis/array_analysis_options.h"
#include "analysis/array_analysis_result.h"
#include "base/result.h"
#include "base/stop_signal.h"
#include "doe/array_experiment.h"

namespace l8 {

// Calls use(y) for each observation present in `run`, in order, as measured
// or as |y - ideal| with an ideal value: the values UsedValues holds,
// without holding them.
template <typename Use>
void ForEachUsed(const ArrayRun& run, const ArrayAnalysisOptions& options, Use use) {
  const bool ideal = options.ideal.has_value();
  const double at = ideal ? *options.ideal : 0.0;
  for (const double y : run.observations) {
    if (!Observed(y)) continue;
    use(ideal ? std::fabs(y - at) : y);
  }
}

// The observations present in `run`, as measured or as |y - ideal| with an
// ideal value.
std::vector<double> UsedValues(const ArrayRun& run, const ArrayAnalysisOptions& options);

// The plain mean sum y / n of `values`. REQUIRES: values not empty.
double MeanOf(const std::vector<double>& values);

// One summary per run of `experiment`, in its order. The observations are
// used as measured, or as |y - ideal| with an ideal value; the summaries
// hold no copy of them (the experiment's runs keep them as the sheet gave
// them). Fails with a data error naming the run when it has no
// observation, or when its eta is undefined or beyond the range of a
// double (a zero for larger or inverse-mean, a mean <= 0 for mean, fewer
// than two observations or a standard deviation of 0 for nominal and
// nominal-variance without a resolution, ...). With a
// resolution H a nominal type's eta uses max(s^2, H^2 / 12) and flags the
// runs so floored. Fails with Status::Stopped once `stop` (null: never) has
// a stop signal; it is looked at for every run.
Result<std::vector<ArrayRunSummary>> SummariseRuns(const ArrayExperiment& experiment,
                                                   const ArrayAnalysisOptions& options,
                                                   StopSignal* stop = nullptr);

// The same summaries with eta[r] of each run taken as given instead of
// formed by the S/N type: the mean and standard deviation are still of the
// observations used. Fails with a data error naming the run when it has no
// observation or a value is beyond the range of a double, and as
// SummariseRuns on a stop. REQUIRES: eta.size() == experiment.runs.size().
Result<std::vector<ArrayRunSummary>> SummariseRunsWithEta(const ArrayExperiment& experiment,
                                                          const ArrayAnalysisOptions& options,
                                                          const std::vector<double>& eta,
                                                          StopSignal* stop = nullptr);

}  // namespace l8
