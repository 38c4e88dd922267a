// The steps of the analysis of an experiment on any orthogonal array.
#include "analysis/array_analysis.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "analysis/array_model.h"
#include "analysis/array_prediction.h"
#include "analysis/distributions.h"
#include "analysis/finite_results.h"
#include "analysis/interval_defaults.h"
#include "analysis/response_tables.h"
#include "analysis/run_summaries.h"
#include "analysis/term_estimability.h"
#include "analysis/term_pooling.h"
#include "analysis/variance_blocks.h"

namespace l8 {
namespace {

Status CheckOptions(const ArrayExperiment& e, const ArrayAnalysisOptions& o) {
  if (!(o.confidence > 0.0 && o.confidence < 1.0)) {
    return Status::Usage("l8static: the confidence must lie strictly between 0 and 1");
  }
  if (o.confirmation_runs < 1 || o.confirmation_runs > kMaxConfirmationRuns) {
    return Status::Usage("l8static: the confirmation runs must be 1 to " +
                         std::to_string(kMaxConfirmationRuns));
  }
  if ((o.ideal && !std::isfinite(*o.ideal)) || (o.target && !std::isfinite(*o.target))) {
    return Status::Usage("l8static: the ideal value and the target must be numbers");
  }
  if (o.target && o.sn_type != ArraySnType::kNominal &&
      o.sn_type != ArraySnType::kNominalVariance) {
    return Status::Usage(
        "l8static: a target needs the S/N type nominal or "
        "nominal-variance");
  }
  for (const std::vector<int>& set : o.predictions) {
    if (set.size() != e.factors.size()) {
      return Status::Usage(
          "l8static: a set of levels to predict needs one level per "
          "factor (" +
          std::to_string(e.factors.size()) + ")");
    }
    for (std::size_t f = 0; f < set.size(); ++f) {
      if (set[f] < 0 || set[f] > LevelCount(e, f)) {
        return Status::Usage("l8static: factor " + e.factors[f].letter + " has no level " +
                             std::to_string(set[f]) + " to predict at");
      }
    }
  }
  return Status::Ok();
}

Status CheckExperiment(const ArrayExperiment& e) {
  if (e.runs.size() < 2) return Status::Data("l8static: the sheet needs two runs or more");
  for (std::size_t f = 0; f < e.factors.size(); ++f) {
    if (LevelCount(e, f) < 2) {
      return Status::Data("l8static: factor " + e.factors[f].letter + " has a single level");
    }
  }
  for (const ArrayRun& run : e.runs) {
    bool fits = run.levels.size() == e.factors.size();
    for (std::size_t f = 0; fits && f < run.levels.size(); ++f) {
      fits = run.levels[f] >= 1 && run.levels[f] <= LevelCount(e, f);
    }
    if (!fits) {
      return Status::Data("l8static: run " + std::to_string(run.run) +
                          " has no valid level for every factor");
    }
  }
  return Status::Ok();
}

// The model's terms, checked: the options, the experiment, a pooling
// list's terms (before the data is looked at) and the estimability.
Result<std::vector<ModelTerm>> CheckedTerms(const ArrayExperiment& e,
                                            const ArrayAnalysisOptions& o) {
  L8_RETURN_IF_ERROR(CheckOptions(e, o));
  L8_RETURN_IF_ERROR(CheckExperiment(e));
  Result<std::vector<ModelTerm>> terms = BuildModelTerms(e, o.interactions);
  if (!terms.ok()) return terms;
  if (o.pooling.kind == PoolingRule::Kind::kList) {
    const std::vector<double> no_ss(terms.value().size(), 0.0);
    const PoolingInputs in{&terms.value(), &no_ss, 0.0, 0, static_cast<int>(e.runs.size())};
    Result<std::vector<bool>> list = ChoosePooled(e, o.pooling, in);
    if (!list.ok()) return list.status();
  }
  L8_RETURN_IF_ERROR(CheckEstimable(e, terms.value()));
  return terms;
}

// A fitted value with its pooling and analysis of variance.
struct FittedValue {
  ModelFit fit;
  std::vector<bool> pooled;
  VarianceAnalysis anova;
};

// The sum of the sums of squares of `columns` (one level per run each) on
// values[r]; null without columns.
std::optional<double> FreeColumnsSs(const std::vector<std::vector<int>>& columns,
                                    const std::vector<double>& values) {
  if (columns.empty()) return std::nullopt;
  ArrayExperiment free;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const int levels = *std::max_element(columns[c].begin(), columns[c].end());
    free.factors.push_back({"e" + std::to_string(c + 1), "", std::vector<std::string>(levels), {}});
  }
  for (std::size_t r = 0; r < values.size(); ++r) {
    ArrayRun run;
    for (const std::vector<int>& column : columns) run.levels.push_back(column[r]);
    free.runs.push_back(run);
  }
  const std::vector<ModelTerm> terms = BuildModelTerms(free, {}).value();
  const ModelFit fit = FitModel(free, terms, values);
  double ss = 0;
  for (double term_ss : fit.term_ss) ss += term_ss;
  return ss;
}

Result<FittedValue> FitAndPool(const ArrayExperiment& e, const std::vector<ModelTerm>& terms,
                               const PoolingRule& rule, const std::vector<double>& v,
                               const std::vector<std::vector<int>>& free_columns) {
  FittedValue fitted;
  fitted.fit = FitModel(e, terms, v);
  const int runs = static_cast<int>(e.runs.size());
  const std::optional<double> free_ss = FreeColumnsSs(free_columns, v);
  const PoolingInputs in{&terms, &fitted.fit.term_ss, fitted.fit.total_ss,
                         ErrorBeforePooling(terms, fitted.fit, runs, free_ss).dof, runs};
  Result<std::vector<bool>> pooled = ChoosePooled(e, rule, in);
  if (!pooled.ok()) return pooled.status();
  fitted.pooled = std::move(pooled.value());
  fitted.anova = AnalyseVariance(terms, fitted.fit, fitted.pooled, runs, free_ss);
  return fitted;
}

std::vector<bool> Unpooled(const std::vector<bool>& pooled) {
  std::vector<bool> counted(pooled.size());
  for (std::size_t t = 0; t < pooled.size(); ++t) counted[t] = !pooled[t];
  return counted;
}

// The adjustment factor with a target (see array_analysis.h).
Adjustment Adjust(const PredictionModel& model, const FittedValue& eta, const FittedValue& mean,
                  const std::vector<int>& optimum, double target) {
  const ArrayExperiment& e = *model.experiment;
  int chosen = -1;
  for (std::size_t f = 0; f < e.factors.size(); ++f) {
    if (!eta.pooled[f] || mean.pooled[f]) continue;
    if (chosen < 0 || mean.fit.term_ss[f] > mean.fit.term_ss[chosen]) {
      chosen = static_cast<int>(f);
    }
  }
  Adjustment adjustment;
  if (chosen < 0) return adjustment;
  std::vector<bool> counted = Unpooled(eta.pooled);
  counted[chosen] = true;
  std::vector<int> levels = optimum;
  for (int j = 1; j <= LevelCount(e, chosen); ++j) {
    levels[chosen] = j;
    const double predicted = Predict(model, counted, levels).predicted_mean;
    if (!adjustment.predicted_mean ||
        std::fabs(predicted - target) < std::fabs(*adjustment.predicted_mean - target)) {
      adjustment.level = j;
      adjustment.predicted_mean = predicted;
    }
  }
  adjustment.factor = chosen;
  return adjustment;
}

std::vector<double> Column(const std::vector<ArrayRunSummary>& runs, double ArrayRunSummary::*v) {
  std::vector<double> values;
  for (const ArrayRunSummary& run : runs) values.push_back(run.*v);
  return values;
}

// The response tables of eta, the means and (with two observations or more
// in every run) the standard deviations, and the interactions' cell means.
void Describe(const ArrayExperiment& e, const std::vector<ModelTerm>& terms, const FittedValue& eta,
              const ModelFit& means, ArrayAnalysis* a) {
  a->response_sn_db = ResponseTable(e, eta.fit);
  a->response_mean = ResponseTable(e, means);
  std::vector<double> sd;
  for (const ArrayRunSummary& run : a->runs) {
    if (run.std_dev) sd.push_back(*run.std_dev);
  }
  if (sd.size() == a->runs.size()) {
    const std::vector<ModelTerm> mains(terms.begin(), terms.begin() + e.factors.size());
    a->response_std_dev = ResponseTable(e, FitModel(e, mains, sd));
  }
  for (const ModelTerm& term : terms) {
    if (term.interaction < 0) continue;
    a->interactions.push_back({term.term, eta.fit.cell_means[term.interaction]});
  }
}

// What a caller gives beyond the checks of AnalyseArray, checked.
Status CheckGiven(const ArrayExperiment& e, const GivenRunValues& given) {
  if (given.eta.size() != e.runs.size()) {
    return Status::Usage("l8static: the values given to analyse need one per run (" +
                         std::to_string(e.runs.size()) + ")");
  }
  bool fits = given.optimum.empty() || given.optimum.size() == e.factors.size();
  for (std::size_t f = 0; fits && f < given.optimum.size(); ++f) {
    fits = given.optimum[f] >= 0 && given.optimum[f] <= LevelCount(e, f);
  }
  if (!fits) {
    return Status::Usage("l8static: the optimum given needs one level per factor (" +
                         std::to_string(e.factors.size()) + ")");
  }
  for (const std::vector<int>& column : given.free_columns) {
    const bool ok = column.size() == e.runs.size() &&
                    std::all_of(column.begin(), column.end(), [](int level) { return level >= 1; });
    if (!ok) {
      return Status::Usage("l8static: a free column needs a level from 1 for every run");
    }
  }
  return Status::Ok();
}

// The analysis from the checked terms and the run summaries, at
// given.optimum and with given.free_columns when they are there.
Result<ArrayAnalysis> AnalyseRuns(const ArrayExperiment& e, const ArrayAnalysisOptions& o,
                                  const std::vector<ModelTerm>& terms,
                                  std::vector<ArrayRunSummary> runs, const GivenRunValues& given) {
  ArrayAnalysis a;
  a.options = o;
  for (auto& [first, second] : a.options.interactions) {
    if (first > second) std::swap(first, second);
  }
  a.runs = std::move(runs);
  Result<FittedValue> eta =
      FitAndPool(e, terms, o.pooling, Column(a.runs, &ArrayRunSummary::sn_db), given.free_columns);
  Result<FittedValue> mean =
      FitAndPool(e, terms, o.pooling, Column(a.runs, &ArrayRunSummary::mean), given.free_columns);
  if (!eta.ok()) return eta.status();
  if (!mean.ok()) return mean.status();
  a.anova = eta.value().anova;
  const VarianceBlock& error = a.anova.after_pooling;
  PredictionModel model{.experiment = &e,
                        .terms = &terms,
                        .eta = &eta.value().fit,
                        .means = &mean.value().fit,
                        .t = std::nullopt,
                        .error_ms = error.error_ms,
                        .confirmation_runs = o.confirmation_runs};
  if (error.error_dof > 0) model.t = TwoSidedT(o.confidence, error.error_dof);
  Result<std::vector<int>> best =
      given.optimum.empty()
          ? OptimumLevels(model, eta.value().pooled, o.sn_type == ArraySnType::kRawSmaller)
          : Result<std::vector<int>>(given.optimum);
  if (!best.ok()) return best.status();
  const std::vector<int>& optimum = best.value();
  const std::vector<bool> counted = Unpooled(eta.value().pooled);
  a.optimum = Predict(model, counted, optimum);
  for (const std::vector<int>& set : o.predictions) {
    a.predictions.push_back(Predict(model, counted, set));
  }
  Describe(e, terms, eta.value(), mean.value().fit, &a);
  if (o.target) {
    a.anova_mean = mean.value().anova;
    a.adjustment = Adjust(model, eta.value(), mean.value(), optimum, *o.target);
  }
  if (!AllFinite(a)) {
    return Status::Data("l8static: a value of the analysis is beyond the range of numbers");
  }
  return a;
}

}  // namespace

Result<ArrayAnalysis> AnalyseArray(const ArrayExperiment& e, const ArrayAnalysisOptions& o) {
  Result<std::vector<ModelTerm>> checked = CheckedTerms(e, o);
  if (!checked.ok()) return checked.status();
  Result<std::vector<ArrayRunSummary>> runs = SummariseRuns(e, o);
  if (!runs.ok()) return runs.status();
  return AnalyseRuns(e, o, checked.value(), std::move(runs.value()), GivenRunValues());
}

Result<ArrayAnalysis> AnalyseArrayWithEta(const ArrayExperiment& e, const ArrayAnalysisOptions& o,
                                          const GivenRunValues& given) {
  Result<std::vector<ModelTerm>> checked = CheckedTerms(e, o);
  if (!checked.ok()) return checked.status();
  L8_RETURN_IF_ERROR(CheckGiven(e, given));
  Result<std::vector<ArrayRunSummary>> runs = SummariseRunsWithEta(e, o, given.eta);
  if (!runs.ok()) return runs.status();
  return AnalyseRuns(e, o, checked.value(), std::move(runs.value()), given);
}

}  // namespace l8
