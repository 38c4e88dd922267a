// The analyses that join several responses: the grey relational compromise
// and the check of the confirmation runs.
#include "analysis/several_responses.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "analysis/run_summaries.h"

namespace l8 {
namespace {

// A response's own predictions at `levels`, from its own models.
Result<std::vector<ArrayPrediction>> PredictionsAt(const ResponseAnalysis& response,
                                                   const std::vector<std::vector<int>>& levels,
                                                   StopSignal* stop = nullptr) {
  // The options are copied so that the response's own stay as they are; the model is fitted again
  // with the same settings and other predictions. Callers index the result by the position of the
  // levels they passed.
  ArrayAnalysisOptions options = response.analysis.options;
  options.predictions = levels;
  L8_ASSIGN_OR_RETURN(const ArrayAnalysis analysis,
                      AnalyseArray(response.experiment, options, stop));
  return analysis.predictions;
}

// `e` with `runs` in place of its own, which are not copied.
ArrayExperiment WithRuns(const ArrayExperiment& e, std::vector<ArrayRun> runs) {
  // The fields are copied one by one to leave out e.runs; a field not named here keeps its
  // default.
  ArrayExperiment made;
  made.factors = e.factors;
  made.response_names = e.response_names;
  made.array_name = e.array_name;
  made.separator = e.separator;
  made.runs = std::move(runs);
  return made;
}

// y-hat -/+ t sqrt(V_e (1/n_eff + 1/m)); none without V_e or t.
std::optional<ArrayInterval> IntervalFor(double predicted, std::optional<double> t,
                                         std::optional<double> error_ms, double n_eff, double m) {
  if (!t || !error_ms) return std::nullopt;
  // With t = 2, V_e = 4, n_eff = 2 and m = 2 the half width is 2 sqrt(4 (0.5 + 0.5)) = 4, so a
  // prediction of 10 gives 6 ... 14. A larger m shrinks the 1/m part alone.
  const double half = *t * std::sqrt(*error_ms * (1.0 / n_eff + 1.0 / m));
  return ArrayInterval{predicted - half, predicted + half};
}

// Null means that there was no interval to check against, which is not the same as false. A value
// on either end counts as inside.
std::optional<bool> Inside(double value, const std::optional<ArrayInterval>& interval) {
  if (!interval) return std::nullopt;
  return value >= (*interval)[0] && value <= (*interval)[1];
}

// One response's check of the rows of one set.
Result<ConfirmationCheck> CheckSet(const ResponseAnalysis& response, const ArrayPrediction& p,
                                   const std::vector<ArrayRun>& rows) {
  std::vector<ArrayRunSummary> summaries;
  for (const ArrayRun& row : rows) {
    // Each row is summarised as an experiment of one run, so that a failure can be tied to its
    // sheet row.
    const ArrayExperiment made = WithRuns(response.experiment, {row});
    Result<std::vector<ArrayRunSummary>> summary = SummariseRuns(made, response.analysis.options);
    if (!summary.ok()) {
      // The summary names the run ("l8static: run 1: why"); a confirmation
      // row is named by its sheet row.
      const std::string message = summary.status().message();
      // The search starts at "run " to pass over the colon after the program's name. When no such
      // text is found, the whole message is kept.
      const std::size_t why = message.find(": ", message.find("run "));
      return Status::Data("row " + std::to_string(row.sheet_row) + ": " + response.name + ": " +
                          message.substr(why == std::string::npos ? 0 : why + 2));
    }
    summaries.push_back(summary.value()[0]);
  }
  ConfirmationCheck check;
  check.name = response.name;
  std::vector<double> readings;
  for (std::size_t k = 0; k < summaries.size(); ++k) {
    check.row_db.push_back(summaries[k].sn_db);
    for (double y : UsedValues(rows[k], response.analysis.options)) readings.push_back(y);
  }
  check.observed_db = MeanOf(check.row_db);
  // Every reading weighs the same here, while observed_db weighs every row the same: rows of 1, 2,
  // 3 and of 7 give 3.25, not the 4.5 of their row means.
  check.observed_mean = MeanOf(readings);
  const double r = static_cast<double>(rows.size());
  const ArrayAnalysis& analysis = response.analysis;
  check.predicted_db = p.predicted_db;
  // Each row yields one eta, so m is the number of rows.
  check.prediction_interval_db =
      IntervalFor(p.predicted_db, p.t, analysis.anova.after_pooling.error_ms,
                  p.effective_replications, r);
  check.confirmed_db = Inside(check.observed_db, check.prediction_interval_db);
  // The error variance is per reading when the means' analysis is made on readings, and per run
  // mean otherwise, and m has to count the same thing. Two rows of 3 readings give n = 3 and m = 6
  // in the first case, n = 1 and m = 2 in the second.
  const double n = analysis.anova_mean.readings ? static_cast<double>(readings.size()) / r : 1.0;
  check.predicted_mean = p.predicted_mean;
  check.mean_prediction_interval =
      IntervalFor(p.predicted_mean, p.mean_t, analysis.anova_mean.after_pooling.error_ms,
                  p.mean_effective_replications, r * n);
  check.confirmed_mean = Inside(check.observed_mean, check.mean_prediction_interval);
  return check;
}

}  // namespace

// Grades the runs over all responses, analyses the grade as a response of its own, then predicts
// each response at the grade's optimum. REQUIRES: at least one response, a weight for each, and
// the same runs in the same order in all of them, since values are matched by position.
Result<CombinedAnalysis> CombineResponses(const std::vector<ResponseAnalysis>& responses,
                                          const std::vector<double>& weights, double zeta,
                                          ArrayAnalysisOptions options, StopSignal* stop) {
  CombinedAnalysis combined;
  std::vector<GreyInput> inputs;
  for (std::size_t i = 0; i < responses.size(); ++i) {
    GreyInput input;
    input.name = responses[i].name;
    for (const ArrayRunSummary& run : responses[i].analysis.runs) input.eta.push_back(run.sn_db);
    // The other types count a larger sn_db as better, so raw-smaller is the one that has to be
    // turned round.
    input.smaller_better = responses[i].analysis.options.sn_type == ArraySnType::kRawSmaller;
    input.weight = weights[i];
    inputs.push_back(std::move(input));
    combined.names.push_back(responses[i].name);
  }
  L8_ASSIGN_OR_RETURN(combined.relation, RelateResponses(inputs, zeta));
  // The runs with the grade alone, without a copy of the readings.
  std::vector<ArrayRun> runs;
  for (std::size_t k = 0; k < responses[0].experiment.runs.size(); ++k) {
    const ArrayRun& run = responses[0].experiment.runs[k];
    ArrayRun graded;
    graded.run = run.run;
    graded.levels = run.levels;
    graded.observations = {combined.relation.grade[k]};
    graded.sheet_row = run.sheet_row;
    runs.push_back(std::move(graded));
  }
  combined.experiment = WithRuns(responses[0].experiment, std::move(runs));
  // WithRuns has copied the first response's names, so this must follow it.
  combined.experiment.response_names = {"grade"};
  // Under kRaw a run's sn_db is its mean, here the grade itself. An ideal value left in place
  // would replace the grade by its distance from that value.
  options.sn_type = ArraySnType::kRaw;
  options.ideal.reset();
  options.target.reset();
  options.resolution.reset();
  L8_ASSIGN_OR_RETURN(combined.analysis, AnalyseArray(combined.experiment, options, stop));
  for (const ResponseAnalysis& response : responses) {
    // The grade has no units of the characteristics, so each response's own model says what the
    // compromise gives for it. One set of levels is asked for, hence at[0].
    L8_ASSIGN_OR_RETURN(const std::vector<ArrayPrediction> at,
                        PredictionsAt(response, {combined.analysis.optimum.levels}, stop));
    combined.at_optimum.push_back({response.name, at[0].predicted_db, at[0].predicted_mean});
  }
  return combined;
}

// Groups the confirmation rows by their levels and checks each response against its prediction for
// each group. rows[i][k] is row k as response i reads it; the grouping looks at rows[0] alone, so
// every response must list the same rows in the same order.
Result<std::vector<ConfirmationSet>> CheckConfirmations(
    const std::vector<ResponseAnalysis>& responses, const std::vector<std::vector<ArrayRun>>& rows) {
  std::vector<ConfirmationSet> sets;
  std::vector<std::vector<std::size_t>> members;
  for (std::size_t k = 0; k < rows[0].size(); ++k) {
    // Sets stand in the order in which their levels first appear: rows with levels A, B, A give
    // set A with rows 0 and 2, and set B with row 1. members[s] runs parallel to sets[s] and holds
    // those positions.
    std::size_t s = 0;
    while (s < sets.size() && sets[s].levels != rows[0][k].levels) ++s;
    if (s == sets.size()) {
      sets.push_back({rows[0][k].levels, {}, {}});
      members.emplace_back();
    }
    sets[s].sheet_rows.push_back(rows[0][k].sheet_row);
    members[s].push_back(k);
  }
  for (std::size_t i = 0; i < responses.size(); ++i) {
    // All sets are predicted in one call, so each response is analysed again once and not once per
    // set; predictions[s] then belongs to sets[s].
    std::vector<std::vector<int>> levels;
    for (const ConfirmationSet& set : sets) levels.push_back(set.levels);
    L8_ASSIGN_OR_RETURN(const std::vector<ArrayPrediction> predictions,
                        PredictionsAt(responses[i], levels));
    for (std::size_t s = 0; s < sets.size(); ++s) {
      std::vector<ArrayRun> set_rows;
      for (std::size_t k : members[s]) set_rows.push_back(rows[i][k]);
      L8_ASSIGN_OR_RETURN(ConfirmationCheck check, CheckSet(responses[i], predictions[s], set_rows));
      sets[s].responses.push_back(std::move(check));
    }
  }
  return sets;
}

bool AnyNotConfirmed(const std::vector<ConfirmationSet>& sets) {
  for (const ConfirmationSet& set : sets) {
    for (const ConfirmationCheck& check : set.responses) {
      // Comparing the optional with false is true only when it holds false, so a check without an
      // interval does not count as a failure.
      if (check.confirmed_db == false || check.confirmed_mean == false) return true;
    }
  }
  return false;
}

}  // namespace l8
