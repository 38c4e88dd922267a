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
#include "analysis/readings_basis.h"
#include "analysis/response_tables.h"
#include "analysis/run_summaries.h"
#include "analysis/term_estimability.h"
#include "analysis/term_pooling.h"
#include "analysis/variance_blocks.h"

namespace l8 {
namespace {

Status CheckOptions(const ArrayExperiment& e, const ArrayAnalysisOptions& o) {
  // Written as a negated range so that a NaN, which fails every comparison, is refused too. The
  // resolution and the pooling level below are tested the same way.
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
  const bool nominal =
      o.sn_type == ArraySnType::kNominal || o.sn_type == ArraySnType::kNominalVariance;
  if (o.target && !nominal) {
    return Status::Usage(
        "l8static: a target needs the S/N type nominal or "
        "nominal-variance");
  }
  if (o.resolution && !nominal) {
    return Status::Usage("l8static: a resolution needs the S/N type nominal or nominal-variance");
  }
  if (o.resolution && !(*o.resolution >= kSmallestMagnitude && *o.resolution <= kLargestMagnitude)) {
    return Status::Usage("l8static: the resolution must lie within 1e-100 to 1e100");
  }
  if (o.pooling.kind == PoolingRule::Kind::kUp &&
      !(o.pooling.alpha > 0.0 && o.pooling.alpha < 1.0)) {
    return Status::Usage("l8static: the level of pooling up must lie strictly between 0 and 1");
  }
  for (const std::vector<int>& set : o.predictions) {
    if (set.size() != e.factors.size()) {
      return Status::Usage(
          "l8static: a set of levels to predict needs one level per "
          "factor (" +
          std::to_string(e.factors.size()) + ")");
    }
    for (std::size_t f = 0; f < set.size(); ++f) {
      // Level 0 is accepted in a set to predict, whereas CheckExperiment requires the levels of a
      // run to start at 1.
      if (set[f] < 0 || set[f] > LevelCount(e, f)) {
        return Status::Usage("l8static: factor " + e.factors[f].letter + " has no level " +
                             std::to_string(set[f]) + " to predict at");
      }
    }
  }
  return Status::Ok();
}

// These are data errors, unlike the usage errors of CheckOptions. A factor with one level is
// refused because it offers nothing to compare.
Status CheckExperiment(const ArrayExperiment& e) {
  if (e.runs.size() < 2) return Status::Data("l8static: the sheet needs two runs or more");
  for (std::size_t f = 0; f < e.factors.size(); ++f) {
    if (LevelCount(e, f) < 2) {
      return Status::Data("l8static: factor " + e.factors[f].letter + " has a single level");
    }
  }
  for (const ArrayRun& run : e.runs) {
    bool fits = run.levels.size() == e.factors.size();
    // The loop runs only while fits holds, so a run with too many or too few levels is refused
    // before its levels are matched with factors.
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
                                            const ArrayAnalysisOptions& o, StopSignal* stop) {
  // The order decides which error is reported when several apply: a stop comes first, then the
  // options, the experiment, the terms, the pooling list and last the estimability.
  L8_RETURN_IF_ERROR(StopStatus(stop));
  L8_RETURN_IF_ERROR(CheckOptions(e, o));
  L8_RETURN_IF_ERROR(CheckExperiment(e));
  Result<std::vector<ModelTerm>> terms = BuildModelTerms(e, o.interactions);
  if (!terms.ok()) return terms;
  if (o.pooling.kind == PoolingRule::Kind::kList) {
    // A trial call of ChoosePooled with every sum of squares at zero. Only its error matters: the
    // choice is dropped, and FitAndPool makes the real one once the sums are known.
    const std::vector<double> no_ss(terms.value().size(), 0.0);
    const PoolingInputs in{&terms.value(), &no_ss, 0.0, 0, static_cast<int>(e.runs.size())};
    Result<PoolingChoice> list = ChoosePooled(e, o.pooling, in);
    if (!list.ok()) return list.status();
  }
  L8_RETURN_IF_ERROR(CheckEstimable(e, terms.value(), stop));
  return terms;
}

// A fitted value with its pooling and analysis of variance.
struct FittedValue {
  // The fit stays on the scale of one value per run even when the analysis of variance is on the
  // readings. The predictions use this fit, and per_run tells them the scale of the error mean
  // square.
  ModelFit fit;
  PoolingChoice choice;
  VarianceAnalysis anova;
  int per_run = 1;  // r when analysed on the readings
};

// The sum of the sums of squares of `columns` (one level per run each) on
// values[r]; null without columns.
std::optional<double> FreeColumnsSs(const std::vector<std::vector<int>>& columns,
                                    const std::vector<double>& values) {
  // No columns gives null rather than 0, so that ErrorBeforePooling can tell the absence of free
  // columns from free columns with no variation.
  if (columns.empty()) return std::nullopt;
  ArrayExperiment free;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // The columns become factors of a made-up experiment, so the ordinary fit can give their sums
    // of squares. The highest level seen sets the level count: a column of 1, 3, 1, 3 gets three
    // levels, though level 2 has no run.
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

// The fit of v (one value per run) and its analysis of variance: on the
// readings when `readings` has r >= 2 per run (the terms' SS r times theirs
// on v, the error r times its SS plus the replicates'), else on v alone.
Result<FittedValue> FitAndPool(const ArrayExperiment& e, const std::vector<ModelTerm>& terms,
                               const PoolingRule& rule, const std::vector<double>& v,
                               const std::vector<std::vector<int>>& free_columns,
                               const ReadingsBasis* readings, StopSignal* stop) {
  L8_RETURN_IF_ERROR(StopStatus(stop));
  FittedValue fitted;
  fitted.fit = FitModel(e, terms, v);
  const int runs = static_cast<int>(e.runs.size());
  // Computed from the fit on v, before any scaling; the readings branch below then brings it to
  // the scale of single readings.
  ErrorTerm error = ErrorBeforePooling(terms, fitted.fit, runs, FreeColumnsSs(free_columns, v));
  // A copy, because the branch below scales the sums of squares for the analysis of variance while
  // fitted.fit must keep those of v.
  ModelFit analysed = fitted.fit;
  int values = runs;
  if (readings && readings->per_run >= 2) {
    const int r = fitted.per_run = readings->per_run;
    for (double& ss : analysed.term_ss) ss *= r;
    analysed.total_ss = readings->total_ss;
    // Each mean of r readings stands for r values, so its sums of squares count r times; the
    // spread of the readings within the runs is added to the error.
    error.ss = r * error.ss + readings->replicates_ss;
    // Each run adds r - 1 degrees of freedom from its replicates. With 8 runs of 3 readings, an
    // error of 2 becomes 2 + 8 * 2 = 18, out of 24 values and a total of 23.
    error.dof += runs * (r - 1);
    values = runs * r;
  }
  const PoolingInputs in{&terms, &analysed.term_ss, analysed.total_ss, error.dof, values, error.ss,
                        stop};
  Result<PoolingChoice> choice = ChoosePooled(e, rule, in);
  if (!choice.ok()) return choice.status();
  fitted.choice = std::move(choice.value());
  // One degree of freedom goes to the overall mean, hence values - 1 for the total.
  fitted.anova = AnalyseVariance(terms, analysed, fitted.choice, error, values - 1);
  fitted.anova.readings = fitted.per_run >= 2;
  if (readings) fitted.anova.note = readings->note;
  return fitted;
}

std::vector<bool> Unpooled(const std::vector<bool>& pooled) {
  std::vector<bool> counted(pooled.size());
  for (std::size_t t = 0; t < pooled.size(); ++t) counted[t] = !pooled[t];
  return counted;
}

// The model's side of the predictions.
PredictedModel SideOf(const FittedValue& fitted, double confidence) {
  const VarianceBlock& error = fitted.anova.after_pooling;
  // The side holds a pointer to the fit inside fitted, so fitted must outlive every model built
  // from it. The error mean square is the one after pooling, to match the terms counted.
  PredictedModel side{&fitted.fit, Unpooled(fitted.choice.pooled), std::nullopt, error.error_ms,
                      fitted.per_run};
  // Without error degrees of freedom there is no t value, and side.t stays null.
  if (error.error_dof > 0) side.t = TwoSidedT(confidence, error.error_dof);
  return side;
}

// Per factor: true when it belongs to a term the model counts.
std::vector<bool> KeptFactors(const std::vector<ModelTerm>& terms, const std::vector<bool>& counted,
                              std::size_t factors) {
  std::vector<bool> kept(factors, false);
  for (std::size_t t = 0; t < terms.size(); ++t) {
    if (!counted[t]) continue;
    // An interaction keeps both of its factors: if A is pooled but A with B is counted, A is kept
    // as well, since its level still changes the prediction.
    for (int f : terms[t].term.factors) kept[static_cast<std::size_t>(f)] = true;
  }
  return kept;
}

// The letters of `factors` joined by ", ".
std::string Letters(const ArrayExperiment& e, const std::vector<int>& factors) {
  std::string text;
  for (int f : factors) text += (text.empty() ? "" : ", ") + e.factors[f].letter;
  return text;
}

// The adjustment factors' levels (see array_analysis.h) set into *levels.
Status AdjustLevels(const PredictionModel& model, const std::vector<int>& factors, double target,
                    std::vector<int>* levels) {
  const ArrayExperiment& e = *model.experiment;
  // The product is a double so that many factors cannot overflow an integer before the limit is
  // tested.
  double combinations = 1;
  for (int f : factors) combinations *= LevelCount(e, f);
  if (combinations > kMostCombinations) {
    return Status::Data("l8static: the adjustment factors " + Letters(e, factors) +
                        " have too many combinations of levels to search for the target");
  }
  std::vector<int> trial = *levels;
  // The search starts with every adjustment factor at level 1 and the other factors at the levels
  // already chosen, which stay fixed. Two adjustment factors of three levels give 9 trials.
  for (int f : factors) trial[f] = 1;
  std::optional<double> best;
  long tried = 0;
  do {
    // The counter is tested before it grows, so the stop signal is read at the first combination
    // and then once every kCombinationsBetweenStops.
    if (tried++ % kCombinationsBetweenStops == 0) L8_RETURN_IF_ERROR(StopStatus(model.stop));
    const double distance = std::fabs(PredictedMean(model, trial) - target);
    // The strict comparison keeps the first of equally near combinations. For a target of 10, a
    // mean of 9 met first is not replaced by a later 11.
    if (!best || distance < *best) {
      best = distance;
      *levels = trial;
    }
  } while (NextCombination(e, factors, &trial));
  return Status::Ok();
}

// The adjustment record at the adjusted optimum `optimum`.
Adjustment AdjustmentAt(const ArrayExperiment& e, const FittedValue& eta, const FittedValue& mean,
                        const std::vector<int>& factors, const ArrayPrediction& optimum,
                        double target) {
  Adjustment a;
  for (int f : factors) a.factors.push_back({f, optimum.levels[f]});
  a.predicted_mean = optimum.predicted_mean;
  a.mean_confidence_interval = optimum.mean_confidence_interval;
  a.mean_prediction_interval = optimum.mean_prediction_interval;
  a.distance_to_target = std::fabs(optimum.predicted_mean - target);
  // With adjustment factors found, the record is complete; the note is only for the case where
  // there are none, and it names the nearest candidate when one exists.
  if (!factors.empty()) return a;
  int nearest = -1;
  for (std::size_t f = 0; f < e.factors.size(); ++f) {
    // Indexing the terms by factor number relies on the main effects coming first in the terms,
    // one per factor in factor order. Describe relies on the same order when it cuts out the main
    // effects.
    if (!eta.choice.pooled[f]) continue;
    // Among the factors pooled in the S/N model, the one with the largest sum of squares for the
    // mean wins; on a tie the earlier factor stays.
    if (nearest < 0 || mean.fit.term_ss[f] > mean.fit.term_ss[nearest]) nearest = static_cast<int>(f);
  }
  a.note = nearest < 0
               ? "no factor is pooled in the S/N model: every factor that moves the mean also "
                 "moves the S/N ratio"
               : "no factor moves the mean without the S/N ratio; of the factors pooled in the "
                 "S/N model, " + e.factors[nearest].letter +
                     " comes nearest (the largest sum of squares in the means' analysis)";
  return a;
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
  // The fit needs one value per run, so a single run without a standard deviation leaves out the
  // whole table.
  if (sd.size() == a->runs.size()) {
    const std::vector<ModelTerm> mains(terms.begin(), terms.begin() + e.factors.size());
    a->response_std_dev = ResponseTable(e, FitModel(e, mains, sd));
  }
  for (const ModelTerm& term : terms) {
    // A negative index marks a main effect; for an interaction it is the position of its cell
    // means in the fit.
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

bool IsRaw(ArraySnType type) { return type == ArraySnType::kRaw || type == ArraySnType::kRawSmaller; }

// The optimum's levels (see array_analysis.h): given.optimum when there is
// one, else each factor kept in the S/N model at its best level and, with a
// target, the factors that move the mean only at the levels that bring the
// mean nearest the target (listed in *adjusting).
Result<std::vector<int>> Optimum(const PredictionModel& model, const ArrayAnalysisOptions& o,
                                 const GivenRunValues& given, std::vector<int>* adjusting) {
  // A given optimum is returned as it is: nothing is searched, and adjusting stays empty even with
  // a target.
  if (!given.optimum.empty()) return given.optimum;
  Result<std::vector<int>> best = OptimumLevels(model, o.sn_type == ArraySnType::kRawSmaller);
  if (!best.ok() || !o.target) return best;
  const std::size_t factors = model.experiment->factors.size();
  const std::vector<bool> sn = KeptFactors(*model.terms, model.eta.counted, factors);
  const std::vector<bool> means = KeptFactors(*model.terms, model.means.counted, factors);
  for (std::size_t f = 0; f < factors; ++f) {
    // Such a factor is pooled in every S/N term it belongs to but counted in some term of the
    // means, so changing its level moves the predicted mean and leaves the predicted S/N ratio
    // alone.
    if (!sn[f] && means[f]) adjusting->push_back(static_cast<int>(f));
  }
  if (adjusting->empty()) return best;
  // Works in place on the best levels, so the factors that set the S/N ratio keep theirs.
  L8_RETURN_IF_ERROR(AdjustLevels(model, *adjusting, *o.target, &best.value()));
  return best;
}

// The analysis from the checked terms and the run summaries, at
// given.optimum and with given.free_columns when they are there.
Result<ArrayAnalysis> AnalyseRuns(const ArrayExperiment& e, const ArrayAnalysisOptions& o,
                                  const std::vector<ModelTerm>& terms,
                                  std::vector<ArrayRunSummary> runs, const GivenRunValues& given,
                                  StopSignal* stop) {
  ArrayAnalysis a;
  a.options = o;
  // The options kept with the result name each interaction with the lower factor first: a pair
  // given as (3, 1) is recorded as (1, 3). The terms were already built from the options as given.
  for (auto& [first, second] : a.options.interactions) {
    if (first > second) std::swap(first, second);
  }
  a.runs = std::move(runs);
  L8_RETURN_IF_ERROR(StopStatus(stop));
  const ReadingsBasis readings = ReadingsOf(e, o);
  const std::vector<double> means = Column(a.runs, &ArrayRunSummary::mean);
  L8_ASSIGN_OR_RETURN(const FittedValue mean,
                      FitAndPool(e, terms, o.pooling, means, given.free_columns, &readings, stop));
  // For the raw types the quantity optimised is the mean itself, so its fit serves as eta too,
  // readings included. Otherwise eta has a single value per run, and the null pointer keeps its
  // analysis on the runs.
  Result<FittedValue> eta_fit =
      IsRaw(o.sn_type) ? Result<FittedValue>(mean)
                       : FitAndPool(e, terms, o.pooling, Column(a.runs, &ArrayRunSummary::sn_db),
                                    given.free_columns, nullptr, stop);
  if (!eta_fit.ok()) return eta_fit.status();
  const FittedValue& eta = eta_fit.value();
  a.anova = eta.anova;
  a.anova_mean = mean.anova;
  // The model only borrows e, terms and the two fits, so eta_fit and mean must stay alive until
  // the last Predict below.
  const PredictionModel model{.experiment = &e,
                              .terms = &terms,
                              .eta = SideOf(eta, o.confidence),
                              .means = SideOf(mean, o.confidence),
                              .confirmation_runs = o.confirmation_runs,
                              .stop = stop};
  std::vector<int> adjusting;
  // Has to come before the record of the adjustment, which needs both the levels found here and
  // the list of adjusting factors it fills.
  L8_ASSIGN_OR_RETURN(const std::vector<int> optimum, Optimum(model, o, given, &adjusting));
  a.optimum = Predict(model, optimum);
  for (const std::vector<int>& set : o.predictions) a.predictions.push_back(Predict(model, set));
  L8_RETURN_IF_ERROR(StopStatus(stop));
  Describe(e, terms, eta, mean.fit, &a);
  if (o.target) a.adjustment = AdjustmentAt(e, eta, mean, adjusting, a.optimum, *o.target);
  // Tested last, once every part is filled in, so that an overflow in any step up to the
  // adjustment becomes an error and not a result.
  if (!AllFinite(a)) {
    return Status::Data("l8static: a value of the analysis is beyond the range of numbers");
  }
  return a;
}

}  // namespace

// Passes an empty GivenRunValues, so the optimum is searched for and there are no free columns.
// CheckGiven is not called here: it would refuse the empty eta, which needs one value per run.
Result<ArrayAnalysis> AnalyseArray(const ArrayExperiment& e, const ArrayAnalysisOptions& o,
                                   StopSignal* stop) {
  Result<std::vector<ModelTerm>> checked = CheckedTerms(e, o, stop);
  if (!checked.ok()) return checked.status();
  Result<std::vector<ArrayRunSummary>> runs = SummariseRuns(e, o, stop);
  if (!runs.ok()) return runs.status();
  return AnalyseRuns(e, o, checked.value(), std::move(runs.value()), GivenRunValues(), stop);
}

// The same steps as AnalyseArray, but the S/N values come from given.eta. CheckGiven must precede
// the summaries and the analysis, which match these values and the free columns with the runs by
// position.
Result<ArrayAnalysis> AnalyseArrayWithEta(const ArrayExperiment& e, const ArrayAnalysisOptions& o,
                                          const GivenRunValues& given, StopSignal* stop) {
  Result<std::vector<ModelTerm>> checked = CheckedTerms(e, o, stop);
  if (!checked.ok()) return checked.status();
  L8_RETURN_IF_ERROR(CheckGiven(e, given));
  Result<std::vector<ArrayRunSummary>> runs = SummariseRunsWithEta(e, o, given.eta, stop);
  if (!runs.ok()) return runs.status();
  return AnalyseRuns(e, o, checked.value(), std::move(runs.value()), given, stop);
}

}  // namespace l8
