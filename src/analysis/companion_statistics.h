// The companion statistics of a run: the analysis of variance of the S/N
// ratios in double precision with F ratios, p-values and pure
// contributions, before and after pooling; t intervals for the prediction
// at the optimum and at every set of levels tried in the settings dialogue;
// and the response tables (level averages, delta, rank) of the S/N ratio,
// the run means and the run standard deviations. They stand beside the
// classic single-precision analysis and change nothing in it. Pure
// computation: they read what they are given and return values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <cstdint>

#include "analysis/statistics_options.h"
#include "base/status.h"
#include "doe/experiment_design.h"
#include "doe/l8_array.h"
#include "doe/observation_table.h"
#include "doe/sn_kind.h"

namespace l8 {

// What the companion statistics take of the run's classic analysis, indexed
// as the classic kernel keeps it: by run 1 to 8, by factor 1 to 7 (index 0
// unused).
struct ClassicAnalysisValues {
  std::array<float, 9> sn{};         // the S/N ratio of each run, dB
  std::array<bool, 8> pooled{};      // the factor was pooled
  std::array<int16_t, 8> optimum{};  // the optimum level; 0 for a pooled factor
  float classic_band_db = 0;         // the prediction band of the reports, dB
};

// One level number per control factor, index 1 to 7 (index 0 unused): 1 or
// 2 selects that level, 0 leaves the factor out of the prediction.
using FactorLevels = std::array<int16_t, 8>;

// The test of one control factor against an error term.
struct FactorTest {
  std::string letter;                  // FACTCHAR of the factor
  double ss = 0;                       // SS_f = 2 (m_f1 - m_f2)^2, one degree of freedom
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
  std::optional<double> error_percent_pure;  // 100 (error_ss + k V) / T, k = factors listed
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

// The S/N value p (dB) turned back into the quality characteristic:
// type 1 |YIDEAL - 10^(-p/20)| when yideal >= ymax, else |YIDEAL + 10^(-p/20)|;
// type 2 1 / 10^(-p/20); type 3 10^(-p/20) (the fractional variation);
// type 4 10^(p/10); type 5 has no translation (null).
std::optional<double> CharacteristicFromSn(int sn_kind, float yideal, float ymax, double p);

// Computes every companion statistic of the run into *out from the S/N
// ratios classic.sn[1..8] (the level averages are formed again in double
// from them), classic.pooled, classic.optimum and classic.classic_band_db,
// the measured values
// observations.YMEASURED[1..8][1..NOBS], YIDEAL and YMAX, the levels of each
// settings pass, and the options. Values that have no meaning in the run
// (no error degree of freedom, an error mean square of 0, type 5
// translation, an interval end beyond the range of a double, with the
// prediction's note) are null. REQUIRES: design.NFACT in 1 .. 7, every level
// of `passes` in 0 .. 2, YMEASURED rows holding NOBS values. Fails with one
// error line when an option is out of range (confidence not strictly
// between 0 and 1, fewer than one confirmation run), or a result that is
// never left out is not a finite number.
Status ComputeCompanionStatistics(const ExperimentDesign& design,
                                  const ObservationTable& observations, int sn_kind,
                                  const ClassicAnalysisValues& classic,
                                  const std::vector<FactorLevels>& passes,
                                  const StatisticsOptions& options, CompanionStatistics* out);

// The statistics of a run aborted after the analysis of variance: the
// options, before_pooling and the response tables as above, from `sn`
// and the observations; `aborted` set, after_pooling, optimum and passes
// empty. Fails as ComputeCompanionStatistics does.
Status ComputeAbortedRunStatistics(const ExperimentDesign& design,
                                   const ObservationTable& observations,
                                   const std::array<float, 9>& sn,
                                   const StatisticsOptions& options, CompanionStatistics* out);

}  // namespace l8
