// The finiteness check of an analysis, field by field.
#include "analysis/finite_results.h"

#include <algorithm>
#include <cmath>

namespace l8 {
namespace {

// Tests an analysis for infinities and NaNs by overloads of Finite that call each other. AllFinite
// starts at the top, a struct's overload passes its fields on, the vector template passes on its
// elements, and the calls end in std::isfinite. An absent optional counts as finite, since it
// holds no number to go wrong.
bool Finite(double v) { return std::isfinite(v); }
bool Finite(const std::optional<double>& v) { return !v || std::isfinite(*v); }
bool Finite(const std::optional<ArrayInterval>& v) {
  return !v || (std::isfinite((*v)[0]) && std::isfinite((*v)[1]));
}
// These must be declared before the vector template is defined, because its call on an element
// would not find overloads of this unnamed namespace declared later. A further struct held in a
// vector needs its line here too.
bool Finite(const ArrayRunSummary& r);
bool Finite(const TermTest& t);
bool Finite(const LevelResponse& r);
bool Finite(const InteractionCells& c);
bool Finite(const ArrayPrediction& p);
template <typename T>
bool Finite(const std::vector<T>& values);

template <typename T>
bool Finite(const std::vector<T>& values) {
  // An empty vector passes, as all_of is true over no elements.
  return std::all_of(values.begin(), values.end(), [](const T& v) { return Finite(v); });
}

bool Finite(const ArrayRunSummary& r) {
  return Finite(r.mean) && Finite(r.std_dev) && Finite(r.sn_db);
}

bool Finite(const TermTest& t) {
  return Finite(t.ss) && Finite(t.ms) && Finite(t.f_ratio) && Finite(t.p_value) &&
         Finite(t.percent_raw) && Finite(t.percent_pure);
}

bool Finite(const VarianceBlock& b) {
  return Finite(b.terms) && Finite(b.error_ss) && Finite(b.error_ms) &&
         Finite(b.error_percent_pure);
}

bool Finite(const VarianceAnalysis& a) {
  return Finite(a.total_ss) && Finite(a.before_pooling) && Finite(a.after_pooling);
}

bool Finite(const LevelResponse& r) { return Finite(r.levels) && Finite(r.delta); }
bool Finite(const InteractionCells& c) { return Finite(c.cells); }

bool Finite(const ArrayPrediction& p) {
  return Finite(p.predicted_db) && Finite(p.predicted_mean) && Finite(p.t) &&
         Finite(p.confidence_interval_db) && Finite(p.prediction_interval_db) &&
         Finite(p.mean_effective_replications) && Finite(p.mean_t) &&
         Finite(p.mean_confidence_interval) && Finite(p.mean_prediction_interval);
}

}  // namespace

// The fields are listed by hand, so a number added to the analysis is checked once it is named
// here or in its struct's overload. response_std_dev and adjustment may be absent and are tested
// for that before they are dereferenced.
bool AllFinite(const ArrayAnalysis& a) {
  return Finite(a.runs) && Finite(a.anova) && Finite(a.anova_mean) &&
         Finite(a.response_sn_db) && Finite(a.response_mean) &&
         (!a.response_std_dev || Finite(*a.response_std_dev)) && Finite(a.interactions) &&
         Finite(a.optimum) && Finite(a.predictions) &&
         (!a.adjustment || (Finite(a.adjustment->predicted_mean) &&
                            Finite(a.adjustment->mean_confidence_interval) &&
                            Finite(a.adjustment->mean_prediction_interval)));
}

}  // namespace l8
