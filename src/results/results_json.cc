// The results document, section by section, from the typed record.
#include "results/results_json.h"

#include <nlohmann/json.hpp>

#include "results/analysis_json.h"
#include "results/classic_statistics.h"
#include "results/json_text.h"

namespace l8 {
namespace {

using nlohmann::json;

// A braced list becomes a JSON object only because every element is a pair that starts with a
// string. One element of another shape would turn the whole list into an array, so a new member
// here must keep the {"key", value} form. The other sections rely on the same rule.
json RunSection(const ResultsRunIdentity& r) {
  return {{"date", r.date},
          {"time", r.time},
          {"basename", r.basename},
          {"parameter_file", r.parameter_file},
          {"measurement_file", r.measurement_file},
          {"sn_type", r.sn_type},
          {"sn_name", r.sn_name},
          {"graphics_mode", r.graphics_mode}};
}

json ExperimentSection(const ResultsExperiment& e) {
  // Starts as an explicit array because a default json is null: with no factors the document then
  // holds [] and not null.
  json factors = json::array();
  for (const DescribedFactor& f : e.factors) {
    // The two level names are plain strings and not pairs, so the inner braces give an array such
    // as ["low", "high"], while the outer ones give an object.
    factors.push_back({{"letter", f.letter},
                       {"name", f.name},
                       {"column", f.column},
                       {"levels", {f.levels[0], f.levels[1]}}});
  }
  json noise = json::array();
  for (const NoiseFactor& n : e.noise_factors) {
    noise.push_back({{"name", n.name}, {"column", n.column}, {"levels", n.levels}});
  }
  return {{"title", e.title},
          {"characteristic", e.characteristic},
          {"units", e.units},
          {"observations_per_run", e.observations_per_run},
          {"ideal", e.ideal},
          {"ideal_in_force", e.ideal_in_force},
          {"factors", factors},
          {"noise_factors", noise}};
}

// The entries keep the order of `rows`, and each carries its own run number. The seven column
// levels and the observations become arrays of scalars, which JsonText puts on one line each.
json RunsSection(const std::vector<ResultsRunRow>& rows) {
  json runs = json::array();
  for (const ResultsRunRow& row : rows) {
    runs.push_back({{"run", row.run},
                    {"columns", row.columns},
                    {"observations", row.observations},
                    {"mean", row.mean},
                    {"sn_db", row.sn_db}});
  }
  return runs;
}

json FactorsSection(const std::vector<AnalysedFactor>& analysed) {
  json factors = json::array();
  for (const AnalysedFactor& f : analysed) {
    // For optimum_level 0 and null differ: 0 marks a pooled factor, null a value that was never
    // computed, as after an abort. A reader must not treat them alike.
    factors.push_back({{"letter", f.letter},
                       {"level_means_db", {f.level_means_db[0], f.level_means_db[1]}},
                       {"ss", f.ss},
                       {"ms", f.ms},
                       {"percent", OrNull(f.percent)},
                       {"f_ratio", OrNull(f.f_ratio)},
                       {"pooled", OrNull(f.pooled)},
                       {"optimum_level", OrNull(f.optimum_level)},
                       {"sd_db", OrNull(f.sd_db)}});
  }
  return factors;
}

// Here error_ms is a plain double and so is written as a number even with no degree of freedom for
// the error. That case shows in error_dof 0, a null additivity and the note.
json AnovaSection(const ResultsAnova& a) {
  return {{"total_ss", a.total_ss},
          {"factor_ss", a.factor_ss},
          {"error_ss", a.error_ss},
          {"error_dof", a.error_dof},
          {"error_ms", a.error_ms},
          {"error_percent", a.error_percent},
          {"additivity", OrNull(a.additivity)},
          {"note", OrNull(a.note)}};
}

json PooledErrorSection(const std::optional<PooledError>& p) {
  // The key stays in the document with the value null, so a reader can look it up without first
  // testing whether it exists. The optimum, settings and characteristic sections do the same.
  if (!p) return nullptr;
  return {{"dof", p->dof}, {"ss", p->ss}, {"ms", p->ms}, {"pooled", p->pooled}};
}

json OptimumSection(const std::optional<ResultsOptimum>& o) {
  if (!o) return nullptr;
  return {{"levels", o->levels},
          {"setting", o->setting},
          {"effective_replications", o->effective_replications},
          {"sd_prediction_db", o->sd_prediction_db}};
}

json CharacteristicJson(const std::optional<CharacteristicPrediction>& values) {
  if (!values) return nullptr;
  return {{"nominal", values->nominal},
          {"predicted", values->predicted},
          {"low", values->low},
          {"high", values->high},
          {"improvement", values->improvement},
          {"mean", values->mean}};
}

json SettingsSection(const std::optional<ResultsSettings>& settings) {
  // Null means that there was no nominal line to show. Settings that are present but hold no pass
  // give an object whose "passes" is [].
  if (!settings) return nullptr;
  json passes = json::array();
  for (const ResultsSettingsPass& pass : settings->passes) {
    // The dB values are there for every pass, while "characteristic" is null on its own when the
    // pass has no translated prediction.
    passes.push_back({{"levels", pass.levels},
                      {"nominal_db", pass.nominal_db},
                      {"predicted_db", pass.predicted_db},
                      {"characteristic", CharacteristicJson(pass.characteristic)}});
  }
  return {{"nominal", settings->nominal}, {"passes", passes}};
}

// The tests of one block of the engine's analysis under the run's symbols;
// after pooling also the pure contribution of the error.
json ClassicBlockJson(const ArrayAnalysis& a, const ClassicStatistics& c, bool after_pooling) {
  // The same flag picks the block here and the note below, so the two must stay in step for the
  // note to explain the nulls of this block.
  const VarianceBlock& block = after_pooling ? a.anova.after_pooling : a.anova.before_pooling;
  json factors = json::array();
  for (const TermTest& test : block.terms) {
    // The row is named by the first factor of the term alone, and at(0) throws std::out_of_range
    // for a term without factors.
    factors.push_back({{"letter", ClassicLetter(c, test.term.factors.at(0))},
                       {"ss", test.ss},
                       {"f_ratio", OrNull(test.f_ratio)},
                       {"p_value", OrNull(test.p_value)},
                       {"percent_raw", OrNull(test.percent_raw)},
                       {"percent_pure", OrNull(test.percent_pure)}});
  }
  json out = {{"error_dof", block.error_dof},
              {"error_ms", OrNull(block.error_ms)},
              {"factors", factors},
              {"note", OrNull(ClassicNote(a, after_pooling))}};
  // Before pooling the key is absent altogether. After pooling it is present, and null when the
  // value is empty.
  if (after_pooling) out["error_percent_pure"] = OrNull(block.error_percent_pure);
  return out;
}

// A prediction of the engine with what the run adds to it; `band` is the
// run's classic band (SDPRED, held by the record's optimum), the same for
// every prediction.
json ClassicPredictionJson(const ArrayPrediction& p, const ClassicPrediction& c,
                           const std::optional<double>& band) {
  // The levels, the dB values and t come from the engine's prediction; the intervals in the
  // characteristic's units and the note come from the classic record, so `p` and `c` must describe
  // the same prediction.
  return {{"levels", p.levels},
          {"predicted_db", p.predicted_db},
          {"effective_replications", p.effective_replications},
          {"t", OrNull(p.t)},
          {"confidence_interval_db", OrNull(p.confidence_interval_db)},
          {"prediction_interval_db", OrNull(p.prediction_interval_db)},
          {"confidence_interval", OrNull(c.confidence_interval)},
          {"prediction_interval", OrNull(c.prediction_interval)},
          {"classic_band_db", OrNull(band)},
          {"note", OrNull(c.note)}};
}

// The analysis after pooling and the predictions at the optimum and of the
// settings passes: null in an aborted run, which computed nothing after the
// analysis before pooling.
void AfterTheVerdictJson(const RunResults& r, json* out) {
  // REQUIRES: r.analysis holds a value. StatisticsSection returns before the call when it is
  // empty.
  const ArrayAnalysis& a = *r.analysis;
  const ClassicStatistics& c = r.classic;
  // All three keys are still set, so the section has the same keys in an aborted run as in a
  // finished one.
  if (r.aborted) {
    (*out)["after_pooling"] = (*out)["optimum"] = (*out)["passes"] = nullptr;
    return;
  }
  // Stays empty when the record has no optimum, and classic_band_db is then null in every
  // prediction.
  std::optional<double> band;
  if (r.optimum) band = r.optimum->sd_prediction_db;
  json passes = json::array();
  for (std::size_t i = 0; i < a.predictions.size(); ++i) {
    // Engine predictions and classic passes are matched by index. With three predictions and two
    // passes, i = 2 takes a default ClassicPrediction, so the engine's values are still written.
    // The conditional yields a temporary copy, which the const reference keeps alive until the end
    // of the iteration.
    const ClassicPrediction& added = i < c.passes.size() ? c.passes[i] : ClassicPrediction{};
    passes.push_back(ClassicPredictionJson(a.predictions[i], added, band));
  }
  (*out)["after_pooling"] = ClassicBlockJson(a, c, true);
  (*out)["optimum"] = ClassicPredictionJson(a.optimum, c.optimum, band);
  (*out)["passes"] = passes;
}

json StatisticsSection(const RunResults& r) {
  if (!r.analysis) return nullptr;
  const ArrayAnalysis& a = *r.analysis;
  // Holds `r` by reference, so it is valid only during this call. It gives the response tables the
  // same run symbols as the variance blocks.
  const auto letter = [&](const LevelResponse& row) { return ClassicLetter(r.classic, row.factor); };
  // These members are written for an aborted run too. The json(nullptr) gives "std_dev" an
  // explicit null when the analysis has no such table.
  json out = {{"confidence", a.options.confidence},
              {"confirmation_runs", a.options.confirmation_runs},
              {"before_pooling", ClassicBlockJson(a, r.classic, false)},
              {"response",
               {{"sn_db", ResponseRowsJson(a.response_sn_db, letter)},
                {"mean", ResponseRowsJson(a.response_mean, letter)},
                {"std_dev", a.response_std_dev ? ResponseRowsJson(*a.response_std_dev, letter)
                                               : json(nullptr)}}}};
  // Adds the remaining three keys to `out`, which must already be an object.
  AfterTheVerdictJson(r, &out);
  return out;
}

}  // namespace

nlohmann::json ResultsJson(const RunResults& r) {
  // The order of the members here does not reach the text: the tree keeps its keys in byte order,
  // so "aborted" is written before "format".
  return {
      {"format", kResultsFormat},
      {"format_version", kResultsFormatVersion},
      {"aborted", r.aborted},
      {"program", {{"name", r.program.name}, {"version", r.program.version}}},
      {"run", RunSection(r.run)},
      {"experiment", ExperimentSection(r.experiment)},
      {"runs", RunsSection(r.runs)},
      {"overall_mean_db", r.overall_mean_db},
      {"sd_factor_db", OrNull(r.sd_factor_db)},
      {"factors", FactorsSection(r.factors)},
      {"anova", AnovaSection(r.anova)},
      {"pooled_error", PooledErrorSection(r.pooled_error)},
      {"pooling_rule", OrNull(r.pooling_rule)},
      {"optimum", OptimumSection(r.optimum)},
      {"settings", SettingsSection(r.settings)},
      {"statistics", StatisticsSection(r)},
  };
}

// A double that is not finite is still a number in the tree and turns into null only in this text,
// where it looks the same as an empty optional.
std::string ResultsJsonText(const RunResults& results) { return JsonText(ResultsJson(results)); }

}  // namespace l8
