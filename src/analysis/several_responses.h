// Several responses measured on the same runs: each analysed alone, the
// compromise between them by grey relational analysis (the grade of each
// run analysed as a response of its own), and the confirmation runs made
// at chosen settings checked against each response's prediction.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/array_analysis.h"
#include "analysis/grey_relation.h"
#include "base/result.h"

namespace l8 {

// One response with its own reading of the sheet and its own analysis.
struct ResponseAnalysis {
  std::string name;            // as given to --response
  ArrayExperiment experiment;  // the sheet read with this response's columns
  ArrayAnalysis analysis;      // AnalyseArray(experiment, its options)
};

// One response's own prediction at a set of levels.
struct ResponseAtLevels {
  std::string name;
  double predicted_db = 0;
  double predicted_mean = 0;
};

// The compromise: the grey relational grades analysed as the raw response
// "grade" with one reading per run.
struct CombinedAnalysis {
  GreyRelation relation;
  std::vector<std::string> names;  // the responses, in order
  ArrayExperiment experiment;      // the runs with the grade as their one reading
  ArrayAnalysis analysis;          // of the grades
  // Each response's own prediction at the grade's optimum (a factor pooled
  // in the grade's model left out).
  std::vector<ResponseAtLevels> at_optimum;
};

// The grades of the runs of `responses` (weights one per response, > 0;
// 0 < zeta <= 1) and their analysis with `options` (its S/N type is taken
// as raw, its ideal value, target and resolution left out). Fails as
// RelateResponses and AnalyseArray do (a stop as AnalyseArray with `stop`).
// REQUIRES: at least two responses read from the same sheet.
Result<CombinedAnalysis> CombineResponses(const std::vector<ResponseAnalysis>& responses,
                                          const std::vector<double>& weights, double zeta,
                                          ArrayAnalysisOptions options,
                                          StopSignal* stop = nullptr);

// One response's check in a confirmation set.
struct ConfirmationCheck {
  std::string name;
  std::vector<double> row_db;  // the S/N value of each row, from its readings
  double observed_db = 0;      // their mean
  double predicted_db = 0;
  // predicted_db -/+ t sqrt(V_e (1/n_eff + 1/r)) of the S/N model; null
  // without an error degree of freedom, as is then the verdict.
  std::optional<ArrayInterval> prediction_interval_db;
  std::optional<bool> confirmed_db;  // observed_db inside the interval
  double observed_mean = 0;          // the mean of every reading of the set
  double predicted_mean = 0;
  // predicted_mean -/+ t sqrt(V_e (1/n_eff + 1/(r n))) of the means' model,
  // n the readings of a row when that model is on the readings, else 1.
  std::optional<ArrayInterval> mean_prediction_interval;
  std::optional<bool> confirmed_mean;
};

// The rows made at the same levels.
struct ConfirmationSet {
  std::vector<int> levels;       // one level number per factor
  std::vector<int> sheet_rows;   // the rows of the confirmation sheet, in order
  std::vector<ConfirmationCheck> responses;  // in the order of the responses
};

// The confirmation runs grouped by identical levels, in the order their
// first row comes, each checked for every response: `rows[i]` the runs of
// response i (levels, its readings, the sheet row), all responses with the
// same rows in the same order. Fails with a data error "row R: NAME: why"
// (R the sheet row) when a row's S/N value is undefined.
Result<std::vector<ConfirmationSet>> CheckConfirmations(
    const std::vector<ResponseAnalysis>& responses, const std::vector<std::vector<ArrayRun>>& rows);

// Whether a set has a verdict false (S/N or mean); null verdicts do not count.
bool AnyNotConfirmed(const std::vector<ConfirmationSet>& sets);

}  // namespace l8
