// The companion statistics written as JSON.
#include "results/statistics_json.h"

#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace l8 {
namespace {

using nlohmann::json;

// Builds one JSON object from a CompanionStatistics record, bottom up: each helper turns one kind
// of record into a value, and StatisticsJson joins the parts. Optional numbers and notes go
// through StatisticsOrNull, so an absent one that is written shows as null under its key. No
// statistic is computed here; the one number changed on the way is the single-precision band,
// widened by way of its decimal text.
template <typename T>
json StatisticsOrNull(const std::optional<T>& value) {
  return value ? json(*value) : json(nullptr);
}

// The double whose shortest decimal is the shortest decimal of the single
// `value`, so that the document shows the digits the reports are printed
// from (1.143, not 1.1430000066757202).
double SingleAsDouble(float value) {
  char text[32];
  // One byte is held back for the terminator, which to_chars does not write and strtod needs. The
  // shortest text of a float is well under 31 characters, so end.ptr stays inside the buffer.
  const std::to_chars_result end = std::to_chars(text, text + sizeof text - 1, value);
  *end.ptr = '\0';
  return std::strtod(text, nullptr);
}

json AnalysisJson(const ErrorAnalysis& analysis, bool with_error_percent) {
  json factors = json::array();
  for (const FactorTest& f : analysis.factors) {
    // Each inner pair starts with a string, so the library reads the braces as an object, not as
    // an array.
    factors.push_back({{"letter", f.letter},
                       {"ss", f.ss},
                       {"f_ratio", StatisticsOrNull(f.f_ratio)},
                       {"p_value", StatisticsOrNull(f.p_value)},
                       {"percent_raw", StatisticsOrNull(f.percent_raw)},
                       {"percent_pure", StatisticsOrNull(f.percent_pure)}});
  }
  json out = {{"error_dof", analysis.error_dof}, {"error_ms", StatisticsOrNull(analysis.error_ms)}};
  // Before pooling the key is left out altogether; after pooling it is present even when its value
  // is null.
  if (with_error_percent) out["error_percent_pure"] = StatisticsOrNull(analysis.error_percent_pure);
  out["factors"] = factors;
  out["note"] = StatisticsOrNull(analysis.note);
  return out;
}

json PredictionJson(const PredictionStatistics& p) {
  return {{"levels", p.levels},
          {"predicted_db", p.predicted_db},
          {"effective_replications", p.effective_replications},
          {"t", StatisticsOrNull(p.t)},
          {"confidence_interval_db", StatisticsOrNull(p.confidence_interval_db)},
          {"prediction_interval_db", StatisticsOrNull(p.prediction_interval_db)},
          {"confidence_interval", StatisticsOrNull(p.confidence_interval)},
          {"prediction_interval", StatisticsOrNull(p.prediction_interval)},
          {"classic_band_db", SingleAsDouble(p.classic_band_db)},
          {"note", StatisticsOrNull(p.note)}};
}

json ResponseJson(const std::vector<ResponseRow>& rows) {
  json out = json::array();
  for (const ResponseRow& row : rows) {
    out.push_back({{"letter", row.letter},
                   {"levels", row.levels},
                   {"delta", row.delta},
                   {"rank", row.rank}});
  }
  return out;
}

}  // namespace

json StatisticsJson(const CompanionStatistics& s) {
  json passes = json::array();
  for (const PredictionStatistics& p : s.passes) passes.push_back(PredictionJson(p));
  // An aborted run computed nothing after the analysis before pooling.
  const auto unless_aborted = [&](json value) { return s.aborted ? json(nullptr) : value; };
  json response = {{"sn_db", ResponseJson(s.response_sn_db)},
                   {"mean", ResponseJson(s.response_mean)},
                   {"std_dev", s.response_std_dev ? ResponseJson(*s.response_std_dev)
                                                  : json(nullptr)}};
  // The arguments of unless_aborted are built before it discards them, so the helpers also run on
  // the unfilled parts of an aborted run and must accept them. The response tables bypass it and
  // are kept.
  return {{"confidence", s.confidence},
          {"confirmation_runs", s.confirmation_runs},
          {"before_pooling", AnalysisJson(s.before_pooling, false)},
          {"after_pooling", unless_aborted(AnalysisJson(s.after_pooling, true))},
          {"optimum", unless_aborted(PredictionJson(s.optimum))},
          {"passes", unless_aborted(passes)},
          {"response", response}};
}

}  // namespace l8
