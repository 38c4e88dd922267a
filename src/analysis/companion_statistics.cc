// The companion statistics: analysis of variance with p-values, t intervals
// of the predictions and the response tables, in double precision.
#include "analysis/companion_statistics.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <utility>

#include "analysis/distributions.h"

namespace l8 {
namespace {

constexpr const char* kNoErrorBefore =
    "every column of the array carries a control factor, so no degree of freedom "
    "is left for the error before pooling: no error mean square, F ratio, p-value "
    "or pure contribution";
constexpr const char* kNoErrorAfter =
    "no factor was pooled and every column of the array carries a control factor, "
    "so the error has no degree of freedom: no error mean square, F ratio, "
    "p-value, pure contribution, t quantile or interval";
constexpr const char* kNoVariation =
    "the S/N ratio is the same in every run: there is no variation to divide into "
    "contributions, F ratios or p-values";
constexpr const char* kZeroErrorMeanSquare =
    "the error mean square is 0: F ratios and p-values are not defined";

// The S/N ratios of the run in double: their mean, the total sum of squares
// about it, and the level averages and sum of squares of every column.
struct SnModel {
  double mean = 0;                              // eta-bar
  double total_ss = 0;                          // T
  std::array<std::array<double, 2>, 8> level{};  // m_c1, m_c2 of columns 1 to 7
  std::array<double, 8> ss{};                   // 2 (m_c1 - m_c2)^2 of columns 1 to 7
};

// Average of values[r] over the runs at each level of `column`.
std::array<double, 2> LevelAverages(const std::array<double, 9>& values, int column) {
  std::array<double, 2> sum{};
  for (int r = 1; r <= kRuns; ++r) sum[L8Level(r, column) - 1] += values[r];
  return {sum[0] / 4.0, sum[1] / 4.0};
}

SnModel BuildSnModel(const std::array<float, 9>& sn) {
  SnModel model;
  std::array<double, 9> eta{};
  for (int r = 1; r <= kRuns; ++r) {
    eta[r] = sn[r];
    model.mean += eta[r];
  }
  model.mean /= kRuns;
  for (int r = 1; r <= kRuns; ++r) model.total_ss += (eta[r] - model.mean) * (eta[r] - model.mean);
  for (int c = 1; c <= kColumns; ++c) {
    model.level[c] = LevelAverages(eta, c);
    const double d = model.level[c][0] - model.level[c][1];
    model.ss[c] = 2.0 * d * d;
  }
  return model;
}

// P(F(1, dof) > f).
double UpperTailF1(double f, int dof) { return UpperTailF(f, 1.0, dof); }

// The tests of `factors` against an error of error_ss with error_dof
// degrees of freedom; `no_error_note` says why values are null when
// error_dof is 0.
ErrorAnalysis AnalyseAgainst(const SnModel& model, const ExperimentDesign& design,
                             const std::vector<int>& factors, double error_ss, int error_dof,
                             const char* no_error_note) {
  ErrorAnalysis e;
  e.error_dof = error_dof;
  e.error_ss = error_ss;
  const double total = model.total_ss;
  if (error_dof > 0) e.error_ms = error_ss / error_dof;
  if (error_dof == 0) {
    e.note = no_error_note;
  } else if (total == 0) {
    e.note = kNoVariation;
  } else if (*e.error_ms == 0) {
    e.note = kZeroErrorMeanSquare;
  }
  for (int f : factors) {
    FactorTest test;
    test.letter = design.FACTCHAR[f];
    test.ss = model.ss[f];
    if (total > 0) test.percent_raw = 100.0 * test.ss / total;
    if (e.error_ms && total > 0) test.percent_pure = 100.0 * (test.ss - *e.error_ms) / total;
    if (e.error_ms && *e.error_ms > 0) {
      test.f_ratio = test.ss / *e.error_ms;
      test.p_value = UpperTailF1(*test.f_ratio, error_dof);
    }
    e.factors.push_back(test);
  }
  if (e.error_ms && total > 0) {
    const double k = static_cast<double>(factors.size());
    e.error_percent_pure = 100.0 * (error_ss + k * *e.error_ms) / total;
  }
  return e;
}

// What a prediction needs besides its levels.
struct PredictionContext {
  const SnModel* model = nullptr;
  const std::array<bool, 8>* pooled = nullptr;
  int nfact = 0;
  std::optional<double> t;         // null when the pooled error has no degree of freedom
  std::optional<double> error_ms;  // V_e'
  int confirmation_runs = 4;
  int sn_kind = 1;
  float yideal = 0;
  float ymax = 0;
  float classic_band_db = 0;
};

bool Finite(const Interval& v) { return std::isfinite(v[0]) && std::isfinite(v[1]); }

// The ends of a dB interval in the characteristic's units, the smaller
// first; null without a translation.
std::optional<Interval> Translate(const PredictionContext& c, const std::optional<Interval>& db) {
  if (!db) return std::nullopt;
  const std::optional<double> lo = CharacteristicFromSn(c.sn_kind, c.yideal, c.ymax, (*db)[0]);
  const std::optional<double> hi = CharacteristicFromSn(c.sn_kind, c.yideal, c.ymax, (*db)[1]);
  if (!lo || !hi) return std::nullopt;
  return Interval{std::min(*lo, *hi), std::max(*lo, *hi)};
}

// Leaves *interval null when an end is beyond the range of a double, adding
// its name to *dropped.
void DropUnbounded(const char* name, std::optional<Interval>* interval, std::string* dropped) {
  if (!*interval || Finite(**interval)) return;
  interval->reset();
  *dropped += (dropped->empty() ? "the " : " and the ") + std::string(name);
}

// The t intervals of `p` about the pooled error, in dB and in the
// characteristic's units. An interval with an end beyond the range of a
// double (a confidence very close to 1 with few error degrees of freedom)
// is left null, and the note names it.
void AddIntervals(const PredictionContext& c, PredictionStatistics* p) {
  const double v = *c.error_ms;
  const double n = p->effective_replications;
  const double ci = *c.t * std::sqrt(v / n);
  const double pi = *c.t * std::sqrt(v * (1.0 / n + 1.0 / c.confirmation_runs));
  p->confidence_interval_db = Interval{p->predicted_db - ci, p->predicted_db + ci};
  p->prediction_interval_db = Interval{p->predicted_db - pi, p->predicted_db + pi};
  std::string dropped;
  DropUnbounded("confidence interval in dB", &p->confidence_interval_db, &dropped);
  DropUnbounded("prediction interval in dB", &p->prediction_interval_db, &dropped);
  p->confidence_interval = Translate(c, p->confidence_interval_db);
  p->prediction_interval = Translate(c, p->prediction_interval_db);
  DropUnbounded("confidence interval in the characteristic's units", &p->confidence_interval,
                &dropped);
  DropUnbounded("prediction interval in the characteristic's units", &p->prediction_interval,
                &dropped);
  if (dropped.empty()) return;
  const bool several = dropped.find(" and the ") != std::string::npos;
  p->note = dropped + (several ? " reach" : " reaches") +
            " beyond the range of a double (the confidence is too close to 1 for the error "
            "degrees of freedom), so " + (several ? "they are" : "it is") + " null";
}

// The prediction for `set`: the mean S/N plus the effect of every unpooled
// factor at level 1 or 2, and its intervals about the pooled error.
PredictionStatistics Predict(const PredictionContext& c, const FactorLevels& set) {
  PredictionStatistics p;
  const SnModel& m = *c.model;
  p.predicted_db = m.mean;
  int counted = 0;
  for (int f = 1; f <= c.nfact; ++f) {
    p.levels.push_back(set[f]);
    if ((*c.pooled)[f] || (set[f] != 1 && set[f] != 2)) continue;
    p.predicted_db += m.level[f][set[f] - 1] - m.mean;
    ++counted;
  }
  p.effective_replications = kRuns / (1.0 + counted);
  p.classic_band_db = c.classic_band_db;
  p.t = c.t;
  if (c.t && c.error_ms) AddIntervals(c, &p);
  return p;
}

// Ranks by delta, largest first; equal deltas share the best rank and the
// next rank skips the places they take (1, 1, 3).
void RankRows(std::vector<ResponseRow>* rows) {
  for (ResponseRow& row : *rows) {
    row.rank = 1;
    for (const ResponseRow& other : *rows) {
      if (other.delta > row.delta) ++row.rank;
    }
  }
}

std::vector<ResponseRow> ResponseTable(const ExperimentDesign& design,
                                       const std::array<double, 9>& values) {
  std::vector<ResponseRow> rows;
  for (int f = 1; f <= design.NFACT; ++f) {
    ResponseRow row;
    row.letter = design.FACTCHAR[f];
    row.levels = LevelAverages(values, f);
    row.delta = std::fabs(row.levels[0] - row.levels[1]);
    rows.push_back(row);
  }
  RankRows(&rows);
  return rows;
}

// The run means and (with two or more observations) the run standard
// deviations of the measured values, runs 1 to 8, in double.
void RunMoments(const ObservationTable& observations, std::array<double, 9>* means,
                std::optional<std::array<double, 9>>* std_devs) {
  const int n = static_cast<int>(observations.NOBS);
  std::array<double, 9> sd{};
  for (int r = 1; r <= kRuns; ++r) {
    const std::vector<float>& y = observations.YMEASURED[r];
    assert(static_cast<int>(y.size()) > n);
    double sum = 0;
    for (int k = 1; k <= n; ++k) sum += y[k];
    (*means)[r] = sum / n;
    double squares = 0;
    for (int k = 1; k <= n; ++k) squares += (y[k] - (*means)[r]) * (y[k] - (*means)[r]);
    if (n >= 2) sd[r] = std::sqrt(squares / (n - 1));
  }
  if (n >= 2) *std_devs = sd;
}

bool Finite(const std::optional<double>& v) { return !v || std::isfinite(*v); }
bool Finite(const std::optional<Interval>& v) { return !v || Finite(*v); }

bool Finite(const ErrorAnalysis& e) {
  if (!std::isfinite(e.error_ss) || !Finite(e.error_ms) || !Finite(e.error_percent_pure)) {
    return false;
  }
  return std::all_of(e.factors.begin(), e.factors.end(), [](const FactorTest& f) {
    return std::isfinite(f.ss) && Finite(f.f_ratio) && Finite(f.p_value) &&
           Finite(f.percent_raw) && Finite(f.percent_pure);
  });
}

bool Finite(const PredictionStatistics& p) {
  return std::isfinite(p.predicted_db) && Finite(p.t) && Finite(p.confidence_interval_db) &&
         Finite(p.prediction_interval_db) && Finite(p.confidence_interval) &&
         Finite(p.prediction_interval);
}

bool Finite(const std::vector<ResponseRow>& rows) {
  return std::all_of(rows.begin(), rows.end(), [](const ResponseRow& r) {
    return std::isfinite(r.levels[0]) && std::isfinite(r.levels[1]) && std::isfinite(r.delta);
  });
}

bool Finite(const CompanionStatistics& s) {
  return Finite(s.before_pooling) && Finite(s.after_pooling) && Finite(s.optimum) &&
         std::all_of(s.passes.begin(), s.passes.end(),
                     [](const PredictionStatistics& p) { return Finite(p); }) &&
         Finite(s.response_sn_db) && Finite(s.response_mean) &&
         (!s.response_std_dev || Finite(*s.response_std_dev));
}

// The analyses of variance before and after pooling.
void AnalyseVariance(const SnModel& model, const ExperimentDesign& design,
                     const std::array<bool, 8>& pooled, CompanionStatistics* s) {
  const int nfact = design.NFACT;
  // Before pooling the error is the columns without a control factor; its
  // sum of squares equals T minus the factors' sums of squares, summed here
  // from those columns so that it is never negative and loses no digits.
  double error_ss = 0;
  for (int c = nfact + 1; c <= kColumns; ++c) error_ss += model.ss[c];
  int error_dof = kColumns - nfact;
  std::vector<int> all_factors, unpooled;
  for (int f = 1; f <= nfact; ++f) {
    all_factors.push_back(f);
    if (!pooled[f]) unpooled.push_back(f);
  }
  s->before_pooling =
      AnalyseAgainst(model, design, all_factors, error_ss, error_dof, kNoErrorBefore);
  for (int f = 1; f <= nfact; ++f) {
    if (!pooled[f]) continue;
    error_ss += model.ss[f];
    ++error_dof;
  }
  s->after_pooling = AnalyseAgainst(model, design, unpooled, error_ss, error_dof, kNoErrorAfter);
}

// The response tables of the S/N ratios, the run means and the run
// standard deviations.
void BuildResponseTables(const ExperimentDesign& design, const ObservationTable& observations,
                         const std::array<float, 9>& run_sn, CompanionStatistics* s) {
  std::array<double, 9> sn{}, means{};
  for (int r = 1; r <= kRuns; ++r) sn[r] = run_sn[r];
  std::optional<std::array<double, 9>> std_devs;
  RunMoments(observations, &means, &std_devs);
  s->response_sn_db = ResponseTable(design, sn);
  s->response_mean = ResponseTable(design, means);
  if (std_devs) s->response_std_dev = ResponseTable(design, *std_devs);
}

// The options of every interval, checked and kept in *s.
Status CheckOptions(const StatisticsOptions& options, CompanionStatistics* s) {
  if (!(options.confidence > 0.0 && options.confidence < 1.0)) {
    return Status::Error(
        "l8static: the confidence of the intervals must lie strictly between 0 and 1");
  }
  if (options.confirmation_runs < 1) {
    return Status::Error("l8static: the prediction interval needs at least one confirmation run");
  }
  s->confidence = options.confidence;
  s->confirmation_runs = options.confirmation_runs;
  return Status::Ok();
}

// Hands `s` over to *out when every value in it is a finite number.
Status Finish(CompanionStatistics&& s, CompanionStatistics* out) {
  if (!Finite(s)) {
    return Status::Error(
        "l8static: a value of the companion statistics is beyond the range of numbers");
  }
  *out = std::move(s);
  return Status::Ok();
}

}  // namespace

std::optional<double> CharacteristicFromSn(int sn_kind, float yideal, float ymax, double p) {
  const double d = std::pow(10.0, -p / 20.0);
  switch (sn_kind) {
    case kSmallerTheBetter:
      return yideal >= ymax ? std::fabs(yideal - d) : std::fabs(yideal + d);
    case kLargerTheBetter:
      return 1.0 / d;
    case kNominalTheBest:
      return d;
    case kMean:
      return std::pow(10.0, p / 10.0);
    default:
      return std::nullopt;
  }
}

Status ComputeCompanionStatistics(const ExperimentDesign& design,
                                  const ObservationTable& observations, int sn_kind,
                                  const ClassicAnalysisValues& classic,
                                  const std::vector<FactorLevels>& passes,
                                  const StatisticsOptions& options, CompanionStatistics* out) {
  const int nfact = design.NFACT;
  assert(nfact >= 1 && nfact <= kColumns);
  CompanionStatistics s;
  L8_RETURN_IF_ERROR(CheckOptions(options, &s));
  const SnModel model = BuildSnModel(classic.sn);

  AnalyseVariance(model, design, classic.pooled, &s);
  const int error_dof = s.after_pooling.error_dof;
  const PredictionContext context{
      .model = &model,
      .pooled = &classic.pooled,
      .nfact = nfact,
      .t = error_dof > 0 ? std::optional<double>(TwoSidedT(options.confidence, error_dof))
                         : std::nullopt,
      .error_ms = s.after_pooling.error_ms,
      .confirmation_runs = options.confirmation_runs,
      .sn_kind = sn_kind,
      .yideal = observations.YIDEAL,
      .ymax = observations.YMAX,
      .classic_band_db = classic.classic_band_db};
  s.optimum = Predict(context, classic.optimum);
  for (const FactorLevels& set : passes) s.passes.push_back(Predict(context, set));

  BuildResponseTables(design, observations, classic.sn, &s);
  return Finish(std::move(s), out);
}

Status ComputeAbortedRunStatistics(const ExperimentDesign& design,
                                   const ObservationTable& observations,
                                   const std::array<float, 9>& sn,
                                   const StatisticsOptions& options, CompanionStatistics* out) {
  assert(design.NFACT >= 1 && design.NFACT <= kColumns);
  CompanionStatistics s;
  L8_RETURN_IF_ERROR(CheckOptions(options, &s));
  s.aborted = true;
  // No factor was pooled: only the analysis before pooling is kept.
  AnalyseVariance(BuildSnModel(sn), design, std::array<bool, 8>{}, &s);
  s.after_pooling = ErrorAnalysis();
  BuildResponseTables(design, observations, sn, &s);
  return Finish(std::move(s), out);
}

}  // namespace l8
