// The readings' sums of squares, and the note when their counts differ.
#include "analysis/readings_basis.h"

#include <algorithm>
#include <vector>

#include "analysis/run_summaries.h"

namespace l8 {
namespace {

// The note naming the first run with fewer readings than the most a run
// can hold.
std::string UnequalCountsNote(const ArrayExperiment& experiment,
                              const std::vector<std::vector<double>>& readings) {
  std::size_t columns = experiment.response_names.size();
  for (const ArrayRun& run : experiment.runs) columns = std::max(columns, run.observations.size());
  for (std::size_t r = 0; r < readings.size(); ++r) {
    if (readings[r].size() >= columns) continue;
    return "run " + std::to_string(experiment.runs[r].run) + " has " +
           std::to_string(readings[r].size()) + (readings[r].size() == 1 ? " reading" : " readings") +
           " of " + std::to_string(columns) +
           ": the analysis is made on the run means";
  }
  return "the runs have unequal numbers of readings: the analysis is made on the run means";
}

}  // namespace

ReadingsBasis ReadingsOf(const ArrayExperiment& experiment, const ArrayAnalysisOptions& options) {
  std::vector<std::vector<double>> readings;
  for (const ArrayRun& run : experiment.runs) readings.push_back(UsedValues(run, options));
  ReadingsBasis basis;
  const std::size_t first = readings.front().size();
  const bool equal = std::all_of(readings.begin(), readings.end(),
                                 [&](const std::vector<double>& y) { return y.size() == first; });
  if (!equal) {
    basis.note = UnequalCountsNote(experiment, readings);
    return basis;
  }
  if (first < 2) return basis;
  basis.per_run = static_cast<int>(first);
  // The grand mean as the first reading plus the mean deviation from it, so
  // that equal readings give a total of exactly 0.
  const double shift = readings.front().front();
  double deviations = 0, count = 0;
  for (const std::vector<double>& y : readings) {
    for (double v : y) deviations += v - shift, ++count;
  }
  const double grand = shift + deviations / count;
  for (const std::vector<double>& y : readings) {
    for (double v : y) basis.total_ss += (v - grand) * (v - grand);
    basis.replicates_ss += ReplicatesSs(y, MeanOf(y));
  }
  return basis;
}

}  // namespace l8
