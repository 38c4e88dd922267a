// The statistics section of a classic run's results: the analysis of
// variance of its S/N ratios in double precision with F ratios, p-values and
// pure contributions, before and after pooling; t intervals of the
// prediction at the optimum and at every set of levels tried in the
// settings dialogue; and the response tables of the S/N ratio, the run
// means and the run standard deviations. Computed by the analysis engine
// (classic_statistics.h); the document, the page and the plot read it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace l8 {

// The test of one control factor against an error term.
struct FactorTest {
  std::string letter;                  // FACTCHAR of the factor
  double ss = 0;                       // its sum of squares, one degree of freedom
  std::optional<double> f_ratio;       // SS_f / V; null without an error mean square
  std::optional<double> p_value;       // P(F(1, error_dof) > f_ratio); null with f_ratio
  std::optional<double> percent_raw;   // 100 SS_f / T; null when T is 0
  std::optional<double> percent_pure;  // 100 (SS_f - V) / T, negative values kept
};

// The analysis of variance against one error term: before pooling (the
// columns without a control factor) or after pooling (those and the pooled
// factors).
struct ErrorAnalysis {
  int error_dof = 0;                         // f_e = 7 - NFACT, or f_e' = f_e + pooled
  double error_ss = 0;                       // SS_e, or SS_e' = SS_e + pooled SS_f
  std::optional<double> error_ms;            // V = error_ss / error_dof; null when error_dof is 0
  // After pooling: 100 (error_ss + k V) / T, k the factors listed; null
  // before pooling, where the document has no such key.
  std::optional<double> error_percent_pure;
  std::vector<FactorTest> factors;           // before: every factor; after: the unpooled ones
  std::optional<std::string> note;           // why values are null, in words; null when none is
};

// A confidence or prediction interval: the smaller end first.
using Interval = std::array<double, 2>;

// The prediction of the S/N ratio for one set of levels, with its t
// intervals.
struct PredictionStatistics {
  std::vector<int> levels;              // the set, factors 1 to NFACT (0 leaves a factor out)
  double predicted_db = 0;              // eta-hat: mean S/N plus the effects of the counted factors
  double effective_replications = 0;    // n_eff = 8 / (1 + k), k = factors counted
  std::optional<double> t;              // t quantile 1 - alpha/2 at f_e'; null when f_e' is 0
  std::optional<Interval> confidence_interval_db;  // eta-hat -/+ t sqrt(V_e' / n_eff)
  std::optional<Interval> prediction_interval_db;  // eta-hat -/+ t sqrt(V_e' (1/n_eff + 1/r))
  std::optional<Interval> confidence_interval;     // the dB ends in the characteristic's units
  std::optional<Interval> prediction_interval;     // null for S/N type 5 or without t
  float classic_band_db = 0;            // SDPRED of the run, as the reports print it from
  // Why an interval with a t quantile is null, in words: an end beyond the
  // range of a double (a very high confidence with few error degrees of
  // freedom); null when no interval was dropped.
  std::optional<std::string> note;
};

// One row of a response table: a factor's two level averages.
struct ResponseRow {
  std::string letter;             // FACTCHAR of the factor
  std::array<double, 2> levels{};  // average at level 1 and at level 2
  double delta = 0;               // the larger level average minus the smaller
  int rank = 0;                   // 1 = largest delta; ties share the best rank (1, 1, 3)
};

struct CompanionStatistics {
  // The run was aborted after the analysis of variance (too high an error):
  // after_pooling, optimum and passes hold nothing.
  bool aborted = false;
  double confidence = 0.95;        // 1 - alpha of every t interval
  int confirmation_runs = 4;       // r of the prediction intervals
  ErrorAnalysis before_pooling;    // error from the columns without a control factor
  ErrorAnalysis after_pooling;     // error with the pooled factors added
  PredictionStatistics optimum;    // at OPTLEV (a pooled factor at 0)
  std::vector<PredictionStatistics> passes;  // one per settings pass, in order
  std::vector<ResponseRow> response_sn_db;   // S/N level averages before pooling, dB
  std::vector<ResponseRow> response_mean;    // level averages of the run means
  // Level averages of the run standard deviations (divisor n - 1); null
  // when a run has a single observation.
  std::optional<std::vector<ResponseRow>> response_std_dev;
};

}  // namespace l8
