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

// One run, in standard order.
struct ArrayRunSummary {
  int run = 0;                                      // 1-based
  std::vector<int> levels;                          // one level number per factor
  std::vector<std::optional<double>> observations;  // as in the sheet, null for an empty cell
  double mean = 0;                                  // of the observations used
  std::optional<double> std_dev;                    // divisor n - 1; null with one observation
  double sn_db = 0;                                 // eta: the S/N ratio, or the mean for raw types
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

// The terms tested against one error: before pooling (every term) or after
// pooling (the unpooled ones, the pooled ones added to the error).
struct VarianceBlock {
  std::vector<TermTest> terms;
  int error_dof = 0;
  double error_ss = 0;
  std::optional<double> error_ms;            // null when error_dof is 0
  std::optional<double> error_percent_pure;  // after pooling only: 100 (SS_e' + sum dof V_e') / T
  std::optional<std::string> note;           // why values are null, in words
};

struct VarianceAnalysis {
  double total_ss = 0;  // T = sum (eta_r - eta-bar)^2
  int total_dof = 0;    // N - 1
  VarianceBlock before_pooling;
  VarianceBlock after_pooling;
  std::vector<Term> pooled;  // the pooled terms, in term order
};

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
  std::vector<int> levels;            // one per factor; 0: left out (or pooled, at the optimum)
  double predicted_db = 0;            // eta-hat (the mean itself for the raw types)
  double predicted_mean = 0;          // the same formula over the same terms on the run means
  double effective_replications = 0;  // N / (1 + sum of the dof of the terms counted)
  std::optional<double> t;            // t quantile at the pooled error's dof
  // eta-hat -/+ t sqrt(V_e' / n_eff) and eta-hat -/+ t sqrt(V_e' (1/n_eff + 1/r)),
  // r the confirmation runs; null without error degrees of freedom.
  std::optional<ArrayInterval> confidence_interval_db;
  std::optional<ArrayInterval> prediction_interval_db;
};

// The two-step adjustment with a target: the factor that moves the mean and
// not the S/N ratio, the level that brings the predicted mean closest to the
// target and that predicted mean. All three null when no factor qualifies.
struct Adjustment {
  std::optional<int> factor;  // index into ArrayExperiment::factors
  std::optional<int> level;
  std::optional<double> predicted_mean;
};

struct ArrayAnalysis {
  ArrayAnalysisOptions options;  // as given (interactions in letter order)
  std::vector<ArrayRunSummary> runs;
  VarianceAnalysis anova;
  std::optional<VarianceAnalysis> anova_mean;  // with a target: the run means' own analysis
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
