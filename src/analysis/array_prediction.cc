// Predictions and the optimum.
#include "analysis/array_prediction.h"

#include <cmath>
#include <string>

namespace l8 {
namespace {

// The effect of the counted terms at `levels` on one fit, and their dof.
double Effects(const std::vector<ModelTerm>& terms, const std::vector<bool>& counted,
               const ModelFit& fit, const std::vector<int>& levels, int* dof) {
  // With every level at 0 nothing is added, so the result is the grand mean with 0 degrees of
  // freedom.
  double value = fit.grand_mean;
  *dof = 0;
  for (std::size_t t = 0; t < terms.size(); ++t) {
    const ModelTerm& term = terms[t];
    const int a = term.term.factors[0];
    if (!counted[t] || levels[a] == 0) continue;
    const double ma = fit.level_means[a][levels[a] - 1];
    if (term.interaction < 0) {
      value += ma - fit.grand_mean;
      *dof += term.dof;
      continue;
    }
    const int b = term.term.factors[1];
    if (levels[b] == 0) continue;
    const double mb = fit.level_means[b][levels[b] - 1];
    const double cell = fit.cell_means[term.interaction][levels[a] - 1][levels[b] - 1];
    // This is what the cell mean holds beyond both main effects. With a grand mean of 10, ma 12,
    // mb 9 and a cell of 14 it adds 14 - 12 - 9 + 10 = 3; with the main effects +2 and -1 also
    // counted, the sum is 14, the cell mean itself.
    value += cell - ma - mb + fit.grand_mean;
    *dof += term.dof;
  }
  return value;
}

// The factors tied to factor f by the unpooled interactions, f included,
// in letter order.
std::vector<int> GroupOf(const PredictionModel& m, const std::vector<bool>& pooled, int f) {
  std::vector<bool> in(m.experiment->factors.size(), false);
  in[f] = true;
  // One pass is not enough, as a later term can bring in a factor that an earlier one needs. From
  // A with the terms B*C, A*B, the first pass adds only B, the second adds C and the third finds
  // nothing and ends the loop.
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t t = 0; t < m.terms->size(); ++t) {
      const ModelTerm& term = (*m.terms)[t];
      if (term.interaction < 0 || pooled[t]) continue;
      const int a = term.term.factors[0], b = term.term.factors[1];
      if (in[a] != in[b]) in[a] = in[b] = grew = true;
    }
  }
  std::vector<int> group;
  for (std::size_t g = 0; g < in.size(); ++g) {
    if (in[g]) group.push_back(static_cast<int>(g));
  }
  return group;
}

// The best combination of the group's levels, written into *optimum.
Status ChooseGroup(const PredictionModel& m, const std::vector<bool>& counted,
                   const std::vector<int>& group, bool minimise, std::vector<int>* optimum) {
  // Factors outside the group stay at 0 and contribute nothing. No counted interaction joins them
  // to the group, so their levels could not change which combination is best.
  std::vector<int> levels(m.experiment->factors.size(), 0);
  for (int f : group) levels[f] = 1;
  std::optional<double> best;
  long tried = 0;
  do {
    // The count starts at 0, so the stop signal is looked at before the first combination too.
    if (tried++ % kCombinationsBetweenStops == 0) L8_RETURN_IF_ERROR(StopStatus(m.stop));
    int dof = 0;
    const double value = Effects(*m.terms, counted, *m.eta.fit, levels, &dof);
    // The strict comparison keeps the first of equal values. As the search starts at all 1s and
    // moves the last factor fastest, ties go to the smallest levels, compared from the group's
    // first factor on.
    if (!best || (minimise ? value < *best : value > *best)) {
      best = value;
      for (int f : group) (*optimum)[f] = levels[f];
    }
  } while (NextCombination(*m.experiment, group, &levels));
  return Status::Ok();
}

}  // namespace

// Counts like an odometer with the last factor fastest: for 2 and 3 levels, (1,1), (1,2), (1,3),
// (2,1) and so on. After (2,3) it sets the listed factors back to 1 and returns false; an empty
// list returns false at once. Other entries of levels are not touched.
bool NextCombination(const ArrayExperiment& e, const std::vector<int>& factors,
                     std::vector<int>* levels) {
  for (std::size_t k = factors.size(); k-- > 0;) {
    int& level = (*levels)[static_cast<std::size_t>(factors[k])];
    if (level < LevelCount(e, factors[k])) {
      ++level;
      return true;
    }
    level = 1;
  }
  return false;
}

ArrayPrediction Predict(const PredictionModel& model, const std::vector<int>& levels) {
  ArrayPrediction p;
  p.levels = levels;
  const double runs = static_cast<double>(model.experiment->runs.size());
  // Fills one model's half of the prediction, so the S/N ratio and the mean go through the same
  // formulas, each with its own terms, error and t.
  const auto one = [&](const PredictedModel& side, double* value, double* n_eff,
                       std::optional<ArrayInterval>* ci, std::optional<ArrayInterval>* pi) {
    int dof = 0;
    *value = Effects(*model.terms, side.counted, *side.fit, levels, &dof);
    *n_eff = runs * side.per_run / (1.0 + dof);
    // The predicted value and the effective replications are already set here; only the intervals
    // stay null.
    if (!side.t || !side.error_ms) return;
    // Example: 8 runs with per_run 1 and 3 counted degrees of freedom give n_eff = 8 / 4 = 2. With
    // t = 2, v = 4 and 2 confirmation runs, c = 2 sqrt(4 / 2), about 2.83, and w = 2 sqrt(4 (1/2 +
    // 1/2)) = 4.
    const double v = *side.error_ms, confirmation = model.confirmation_runs * side.per_run;
    const double c = *side.t * std::sqrt(v / *n_eff);
    const double w = *side.t * std::sqrt(v * (1.0 / *n_eff + 1.0 / confirmation));
    *ci = ArrayInterval{*value - c, *value + c};
    *pi = ArrayInterval{*value - w, *value + w};
  };
  one(model.eta, &p.predicted_db, &p.effective_replications, &p.confidence_interval_db,
      &p.prediction_interval_db);
  one(model.means, &p.predicted_mean, &p.mean_effective_replications, &p.mean_confidence_interval,
      &p.mean_prediction_interval);
  p.t = model.eta.t;
  p.mean_t = model.means.t;
  return p;
}

double PredictedMean(const PredictionModel& model, const std::vector<int>& levels) {
  int dof = 0;
  return Effects(*model.terms, model.means.counted, *model.means.fit, levels, &dof);
}

Result<std::vector<int>> OptimumLevels(const PredictionModel& model, bool minimise) {
  const int factors = static_cast<int>(model.experiment->factors.size());
  const std::vector<bool>& counted = model.eta.counted;
  std::vector<bool> pooled(counted.size());
  for (std::size_t t = 0; t < counted.size(); ++t) pooled[t] = !counted[t];
  std::vector<int> optimum(factors, 0);
  std::vector<bool> done(factors, false);
  for (int f = 0; f < factors; ++f) {
    // Skips factors already set with an earlier group; a pooled main effect starts no group of its
    // own.
    if (done[f] || pooled[f]) continue;  // main effects are terms 0 .. factors - 1
    const std::vector<int> group = GroupOf(model, pooled, f);
    // Held as a double so that the product of many level counts cannot overflow an integer before
    // it is compared with the limit.
    double combinations = 1;
    std::string names;
    for (int g : group) {
      done[g] = true;
      combinations *= LevelCount(*model.experiment, g);
      names += (names.empty() ? "" : ", ") + model.experiment->factors[g].letter;
    }
    // The limit applies to each tied group, not to the whole array: thirteen untied factors of
    // three levels take 13 searches of 3 combinations, not one of 1594323.
    if (combinations > kMostCombinations) {
      return Status::Data("l8static: the factors " + names +
                          ", tied by their interactions, have too many combinations of "
                          "levels to search for the optimum");
    }
    L8_RETURN_IF_ERROR(ChooseGroup(model, counted, group, minimise, &optimum));
  }
  return optimum;
}

}  // namespace l8
