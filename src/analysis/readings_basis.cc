// The readings' sums of squares, in two passes over the observations, and
// the note when their counts differ.
#include "analysis/readings_basis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/run_summaries.h"

namespace l8 {
namespace {

// The note naming the first run with fewer readings than the most a run
// can hold; counts[r] the readings of run r.
std::string UnequalCountsNote(const ArrayExperiment& experiment, const std::vector<long>& counts) {
  std::size_t columns = experiment.response_names.size();
  for (const ArrayRun& run : experiment.runs) columns = std::max(columns, run.observations.size());
  for (std::size_t r = 0; r < counts.size(); ++r) {
    const std::size_t n = static_cast<std::size_t>(counts[r]);
    if (n >= columns) continue;
    return "run " + std::to_string(experiment.runs[r].run) + " has " + std::to_string(n) +
           (n == 1 ? " reading" : " readings") + " of " + std::to_string(columns) +
           ": the analysis is made on the run means";
  }
  return "the runs have unequal numbers of readings: the analysis is made on the run means";
}

// What the first pass gives of one run.
struct RunPass {
  long count = 0;
  double sum = 0;      // of its readings, in order
  bool equal = true;   // every reading the same double as its first
};

// The first value used of `run`; REQUIRES: it has one.
double FirstUsed(const ArrayRun& run, const ArrayAnalysisOptions& options) {
  for (const double y : run.observations) {
    if (!Observed(y)) continue;
    return options.ideal ? std::fabs(y - *options.ideal) : y;
  }
  return 0;
}

// The first pass over `run`: its count, sum and sameness into *pass, its
// deviations from `shift` added to *deviations and counted in *count.
void FirstPass(const ArrayRun& run, const ArrayAnalysisOptions& options, double shift,
               RunPass* pass, double* deviations, double* count) {
  const double first = FirstUsed(run, options);
  double sum = 0, from_shift = *deviations, counted = *count;
  long n = 0;
  bool equal = true;
  ForEachUsed(run, options, [&](double v) {
    equal &= v == first;
    ++n;
    sum += v;
    from_shift += v - shift, ++counted;
  });
  *pass = {n, sum, equal};
  *deviations = from_shift;
  *count = counted;
}

}  // namespace

// Each sum runs over the readings in the order of the runs and of their
// readings, as one over the readings held would: the first pass gives each
// run's count, sum and sameness and the deviations from the first reading,
// the second the squares about the grand mean and about each run's mean.
ReadingsBasis ReadingsOf(const ArrayExperiment& experiment, const ArrayAnalysisOptions& options) {
  // The grand mean is the first reading plus the mean deviation from it, so
  // that equal readings give a total of exactly 0.
  const double shift = FirstUsed(experiment.runs.front(), options);
  std::vector<RunPass> passes(experiment.runs.size());
  double deviations = 0, count = 0;
  for (std::size_t r = 0; r < experiment.runs.size(); ++r) {
    FirstPass(experiment.runs[r], options, shift, &passes[r], &deviations, &count);
  }
  ReadingsBasis basis;
  const long per_run = passes.front().count;
  if (std::any_of(passes.begin(), passes.end(),
                  [&](const RunPass& pass) { return pass.count != per_run; })) {
    std::vector<long> counts;
    for (const RunPass& pass : passes) counts.push_back(pass.count);
    basis.note = UnequalCountsNote(experiment, counts);
    return basis;
  }
  if (per_run < 2) return basis;
  basis.per_run = static_cast<int>(per_run);
  const double grand = shift + deviations / count;
  for (std::size_t r = 0; r < experiment.runs.size(); ++r) {
    const RunPass& pass = passes[r];
    const double mean = pass.sum / static_cast<double>(pass.count);
    double squares = 0, total = basis.total_ss;
    ForEachUsed(experiment.runs[r], options, [&](double v) {
      total += (v - grand) * (v - grand);
      squares += (v - mean) * (v - mean);
    });
    basis.total_ss = total;
    // Exactly 0 when every reading is the same double, as in the run's own
    // standard deviation, whatever the rounding of its mean.
    basis.replicates_ss += pass.equal ? 0.0 : squares;
  }
  return basis;
}

}  // namespace l8
