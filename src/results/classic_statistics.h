// The engine's analysis of a classic run read in the run's own terms: the
// one mapping that the statistics section of the results document and the
// statistics parts of the report page are drawn through. The numbers are
// the analysis's own (ArrayAnalysis, which the run's record keeps whole);
// beside it the record keeps only what the run adds to it: its own factor
// symbols and the intervals in the characteristic's units.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/array_analysis_result.h"

namespace l8 {

// What the run adds to one prediction of the analysis.
struct ClassicPrediction {
  // The prediction's confidence and prediction intervals turned back into
  // the characteristic's units, the smaller end first; null for S/N type 5,
  // without a t quantile, or with an end beyond the range of a double.
  std::optional<ArrayInterval> confidence_interval;
  std::optional<ArrayInterval> prediction_interval;
  // Which of the two was left null for an end beyond the range of a double
  // (a confidence very close to 1 with few error degrees of freedom), in
  // words; null when none was.
  std::optional<std::string> note;
};

// What the run adds to the engine's analysis of its S/N ratios, whose
// factors are the run's control factors in design order, named A, B, ...
struct ClassicStatistics {
  std::vector<std::string> letters;       // FACTCHAR of factors 1 to NFACT, as read
  ClassicPrediction optimum;              // for the analysis's optimum
  std::vector<ClassicPrediction> passes;  // for its predictions: one per settings pass
};

// The run's own symbol of factor `factor` (0-based, design order).
// REQUIRES: `statistics.letters` has that factor.
const std::string& ClassicLetter(const ClassicStatistics& statistics, int factor);

// The test of the main effect of factor `factor` (0-based, design order)
// in `block`; null when the block has none (a factor pooled into the error
// after pooling).
const TermTest* ClassicFactorTest(const VarianceBlock& block, std::size_t factor);

// Why values of the analysis of variance before pooling (`after_pooling`
// false) or after pooling are null, in the words of the classic run: no
// error degree of freedom, no variation at all, or an error mean square of
// 0. Null when no value of the block is null for such a reason.
std::optional<std::string> ClassicNote(const ArrayAnalysis& analysis, bool after_pooling);

}  // namespace l8
