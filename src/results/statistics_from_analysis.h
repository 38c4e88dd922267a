// The engine's analysis of a classic run written into the statistics
// section's record: the run's own factor letters, the notes in the words
// of the classic run, the intervals also in the characteristic's units.
#pragma once

#include <string>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "results/statistics_record.h"

namespace l8 {

// What the record takes from the classic run beside the analysis.
struct ClassicStatisticsContext {
  // The run was aborted after the analysis of variance: only the analysis
  // before pooling and the response tables are kept.
  bool aborted = false;
  std::vector<std::string> letters;  // FACTCHAR of factors 1 to NFACT, in order
  int sn_kind = 1;                   // 1 to 5
  float yideal = 0;                  // YIDEAL and YMAX, for the translated intervals
  float ymax = 0;
  float classic_band_db = 0;         // SDPRED of the reports
};

// The record of `analysis`, an analysis of the L8 whose factors are named
// A, B, ... in design order (one per entry of context.letters), with main
// effects only. A translated interval with an end beyond the range of a
// double is left null, and the prediction's note names it.
CompanionStatistics StatisticsFromAnalysis(const ArrayAnalysis& analysis,
                                           const ClassicStatisticsContext& context);

}  // namespace l8
