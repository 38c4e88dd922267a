// Whether the means' analysis of an experiment is made on its individual
// readings or on its run means, and what the readings add: the total sum
// of squares over every reading and the replicates' sum of squares.
#pragma once

#include <optional>
#include <string>

#include "analysis/array_analysis_options.h"
#include "doe/array_experiment.h"

namespace l8 {

struct ReadingsBasis {
  // r when every run has the same number r >= 2 of readings (the analysis
  // is then made on the N r readings); 0 when it stays on the run means.
  int per_run = 0;
  double total_ss = 0;       // sum (y - y-bar)^2 over every reading, y-bar their mean
  double replicates_ss = 0;  // sum over the runs of sum (y - y-bar_run)^2
  // When the counts differ: the first run in standard order with fewer
  // readings than the sheet has response columns, and that the analysis is
  // made on the run means.
  std::optional<std::string> note;
};

// The readings of `experiment` as `options` turn them (an ideal value).
// REQUIRES: every run has at least one reading.
ReadingsBasis ReadingsOf(const ArrayExperiment& experiment, const ArrayAnalysisOptions& options);

}  // namespace l8
