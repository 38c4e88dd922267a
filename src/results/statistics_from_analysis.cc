// The engine's values mapped onto the statistics record of a classic run.
#include "results/statistics_from_analysis.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "results/characteristic_from_sn.h"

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

// The run's letter of the engine's factor `factor` (0-based).
const std::string& LetterOf(const ClassicStatisticsContext& c, int factor) {
  return c.letters.at(static_cast<std::size_t>(factor));
}

// The block's tests under the run's letters. The engine's note is there
// exactly when values are null; the record says why in the classic words.
ErrorAnalysis ErrorAnalysisOf(const VarianceBlock& block, double total,
                              const ClassicStatisticsContext& c, const char* no_error_note) {
  ErrorAnalysis e;
  e.error_dof = block.error_dof;
  e.error_ss = block.error_ss;
  e.error_ms = block.error_ms;
  e.error_percent_pure = block.error_percent_pure;
  for (const TermTest& test : block.terms) {
    e.factors.push_back({LetterOf(c, test.term.factors.at(0)), test.ss, test.f_ratio, test.p_value,
                         test.percent_raw, test.percent_pure});
  }
  if (block.note) {
    e.note = block.error_dof == 0 ? no_error_note
             : total == 0         ? kNoVariation
                                  : kZeroErrorMeanSquare;
  }
  return e;
}

bool Finite(const Interval& v) { return std::isfinite(v[0]) && std::isfinite(v[1]); }

// The ends of a dB interval in the characteristic's units, the smaller
// first; null without a translation.
std::optional<Interval> Translate(const ClassicStatisticsContext& c,
                                  const std::optional<Interval>& db) {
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

// The prediction with its intervals in the characteristic's units. An
// interval with an end beyond the range of a double (a confidence very
// close to 1 with few error degrees of freedom) is left null, and the note
// names it.
PredictionStatistics PredictionOf(const ArrayPrediction& a, const ClassicStatisticsContext& c) {
  PredictionStatistics p;
  p.levels = a.levels;
  p.predicted_db = a.predicted_db;
  p.effective_replications = a.effective_replications;
  p.t = a.t;
  p.confidence_interval_db = a.confidence_interval_db;
  p.prediction_interval_db = a.prediction_interval_db;
  p.classic_band_db = c.classic_band_db;
  p.confidence_interval = Translate(c, p.confidence_interval_db);
  p.prediction_interval = Translate(c, p.prediction_interval_db);
  std::string dropped;
  DropUnbounded("confidence interval in the characteristic's units", &p.confidence_interval,
                &dropped);
  DropUnbounded("prediction interval in the characteristic's units", &p.prediction_interval,
                &dropped);
  if (dropped.empty()) return p;
  const bool several = dropped.find(" and the ") != std::string::npos;
  p.note = dropped + (several ? " reach" : " reaches") +
           " beyond the range of a double (the confidence is too close to 1 for the error "
           "degrees of freedom), so " + (several ? "they are" : "it is") + " null";
  return p;
}

std::vector<ResponseRow> ResponseRowsOf(const std::vector<LevelResponse>& table,
                                        const ClassicStatisticsContext& c) {
  std::vector<ResponseRow> rows;
  for (const LevelResponse& row : table) {
    rows.push_back({LetterOf(c, row.factor), {row.levels.at(0), row.levels.at(1)}, row.delta,
                    row.rank});
  }
  return rows;
}

}  // namespace

CompanionStatistics StatisticsFromAnalysis(const ArrayAnalysis& a,
                                           const ClassicStatisticsContext& c) {
  CompanionStatistics s;
  s.aborted = c.aborted;
  s.confidence = a.options.confidence;
  s.confirmation_runs = a.options.confirmation_runs;
  const double total = a.anova.total_ss;
  s.before_pooling = ErrorAnalysisOf(a.anova.before_pooling, total, c, kNoErrorBefore);
  s.response_sn_db = ResponseRowsOf(a.response_sn_db, c);
  s.response_mean = ResponseRowsOf(a.response_mean, c);
  if (a.response_std_dev) s.response_std_dev = ResponseRowsOf(*a.response_std_dev, c);
  if (c.aborted) return s;
  s.after_pooling = ErrorAnalysisOf(a.anova.after_pooling, total, c, kNoErrorAfter);
  s.optimum = PredictionOf(a.optimum, c);
  for (const ArrayPrediction& p : a.predictions) s.passes.push_back(PredictionOf(p, c));
  return s;
}

}  // namespace l8
