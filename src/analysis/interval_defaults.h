// The defaults of the t intervals an analysis reports, and the range of
// their confirmation runs: what the analysis, its options, the classic
// statistics and the command line all start from and check against.
#pragma once

namespace l8 {

// The confidence of every t interval when none is asked for.
inline constexpr double kDefaultConfidence = 0.95;

// The runs the prediction interval is for when none are asked for: the
// classic band's four confirmation runs.
inline constexpr int kDefaultConfirmationRuns = 4;

// The most confirmation runs taken (the fewest is 1).
inline constexpr int kMaxConfirmationRuns = 1000000;

}  // namespace l8
