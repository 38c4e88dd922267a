// ArrayAnalysis: every value the analysis of an experiment on any
// orthogonal array gives, laid out as the results document names them: a
// writer maps each field to the key of the same name. An optional value is
// null in the document. Factors are held by their index in
// ArrayExperiment::factors and terms as Term values; the writers give both
// as text in the experiment's letters ("A", "A*C").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/array_analysis_options.h"
#include "doe/term.h"

namespace l8 {

// One run, in standard order. Its observations are not copied here: they
// are those of the same run of the experiment the analysis was made from
// (ArrayExperiment::runs[r].observations, NaN for an empty cell), which
// travels with the analysis to every writer.
struct ArrayRunSummary {
  int run = 0;                    // 1-based
  std::vector<int> levels;        // one level number per factor
  double mean = 0;                // of the observations used
  std::optional<double> std_dev;  // divisor n - 1; null with one observation
  double sn_db = 0;               // eta: the S/N ratio, or the mean for raw types
  // With a gauge resolution H (nominal types): the variance was below H^2 / 12
  // and eta was formed from H^2 / 12; std_dev stays the measured value.
  bool variance_floored = false;
};

// One term of an analysis of variance.
struct TermTest {
  Term term;
  int dof = 0;
  double ss = 0;
  double ms = 0;                       // ss / dof
  std::optional<double> f_ratio;       // ms / V_e; null without V_e > 0
  std::optional<double> p_value;       // P(F(dof, error_dof) > f_ratio)
  std::optional<double> percent_raw;   // 100 ss / T; null when T is 0
  std::optional<double> percent_pure;  // 100 (ss - dof V_e) / T, negative values kept
};

// Why the pooling rule pooled one term, in words.
struct PoolingReason {
  Term term;
  std::string reason;
};

// The terms tested against one error: before pooling (every term) or after
// pooling (the unpooled ones, the pooled ones added to the error).
struct VarianceBlock {
  std::vector<TermTest> terms;
  int error_dof = 0;
  double error_ss = 0;
  std::optional<double> error_ms;            // null when error_dof is 0
  std::optional<double> error_percent_pure;  // after pooling only: 100 (SS_e' + sum dof V_e') / T
  std::optional<std::string> note;           // why values are null, in words
  std::vector<PoolingReason> pooled_because;  // after pooling only: one per pooled term, in term order
};

struct VarianceAnalysis {
  // T = sum (eta_r - eta-bar)^2 over the runs, or on the readings the sum
  // of (y - y-bar)^2 over every reading.
  double total_ss = 0;
  int total_dof = 0;  // N - 1, or N r - 1 on the readings
  // True when the analysis is made on the N r readings (every run with the
  // same r >= 2 readings) rather than on one value per run.
  bool readings = false;
  std::optional<std::string> note;  // why a raw analysis stays on the run means
  VarianceBlock before_pooling;
  VarianceBlock after_pooling;
  std::vector<Term> pooled;  // the pooled terms, in term order
};

// True when factor `factor` belongs to a term left after the analysis's
// pooling (a main effect or an interaction of after_pooling).
bool FactorKept(const VarianceAnalysis& anova, int factor);

// A factor's row of a response table.
struct LevelResponse {
  int factor = 0;              // index into ArrayExperiment::factors
  std::vector<double> levels;  // the average at each level, level 1 first
  double delta = 0;            // largest minus smallest
  int rank = 0;                // 1 = largest delta; ties share the best rank (1, 1, 3)
};

// The cell means of eta for one interaction: rows the levels of its first
// factor, columns those of its second.
struct InteractionCells {
  Term term;
  std::vector<std::vector<double>> cells;
};

// A confidence or prediction interval: the smaller end first.
using ArrayInterval = std::array<double, 2>;

// The prediction at one set of levels.
struct ArrayPrediction {
  // One per factor; 0: left out (at the optimum: no effect found, or moving
  // the mean only without a target).
  std::vector<int> levels;
  double predicted_db = 0;  // eta-hat over the S/N model's terms left after pooling
  // The same formula on the run means over the means' model's terms left
  // after its own pooling.
  double predicted_mean = 0;
  // N / (1 + sum of the dof of the S/N model's terms counted); N r / (...)
  // when that model is analysed on the readings.
  double effective_replications = 0;
  std::optional<double> t;  // t quantile at the S/N model's pooled error's dof
  // eta-hat -/+ t sqrt(V_e' / n_eff) and eta-hat -/+ t sqrt(V_e' (1/n_eff + 1/(R r))),
  // R the confirmation runs, r the readings per run (1 on one value per run);
  // null without error degrees of freedom.
  std::optional<ArrayInterval> confidence_interval_db;
  std::optional<ArrayInterval> prediction_interval_db;
  // The same four for predicted_mean from the means' model: its terms, its
  // pooled error and its effective replications, in the characteristic's units.
  double mean_effective_replications = 0;
  std::optional<double> mean_t;
  std::optional<ArrayInterval> mean_confidence_interval;
  std::optional<ArrayInterval> mean_prediction_interval;
};

// One adjustment factor at its chosen level.
struct AdjustmentLevel {
  int factor = 0;  // index into ArrayExperiment::factors
  int level = 0;   // 1-based
};

// The two-step adjustment with a target: the factors that move the mean and
// not the S/N ratio, at the combination of levels whose predicted mean is
// closest to the target (the other factors at the S/N optimum).
struct Adjustment {
  std::vector<AdjustmentLevel> factors;  // in letter order; empty when none qualifies
  double predicted_mean = 0;             // at the adjusted optimum (the optimum's when none)
  std::optional<ArrayInterval> mean_confidence_interval;
  std::optional<ArrayInterval> mean_prediction_interval;
  double distance_to_target = 0;   // |predicted_mean - target|
  std::optional<std::string> note;  // null when factors were found; else why none
};

struct ArrayAnalysis {
  ArrayAnalysisOptions options;  // as given (interactions in letter order)
  std::vector<ArrayRunSummary> runs;
  VarianceAnalysis anova;
  // The means' own analysis, with the same pooling rule (for the raw types
  // the analysis itself).
  VarianceAnalysis anova_mean;
  std::vector<LevelResponse> response_sn_db;
  std::vector<LevelResponse> response_mean;
  // Null when a run has a single observation.
  std::optional<std::vector<LevelResponse>> response_std_dev;
  std::vector<InteractionCells> interactions;  // every interaction of the model
  ArrayPrediction optimum;
  std::vector<ArrayPrediction> predictions;  // one per set asked for, in order
  std::optional<Adjustment> adjustment;      // with a target only
};

}  // namespace l8
