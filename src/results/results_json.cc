// The results document, section by section, from the typed record.
#include "results/results_json.h"

#include <nlohmann/json.hpp>

#include "results/json_text.h"
#include "results/statistics_json.h"

namespace l8 {
namespace {

using nlohmann::json;

template <typename T>
json OrNull(const std::optional<T>& value) {
  return value ? json(*value) : json(nullptr);
}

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
  json factors = json::array();
  for (const DescribedFactor& f : e.factors) {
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
  if (!settings) return nullptr;
  json passes = json::array();
  for (const ResultsSettingsPass& pass : settings->passes) {
    passes.push_back({{"levels", pass.levels},
                      {"nominal_db", pass.nominal_db},
                      {"predicted_db", pass.predicted_db},
                      {"characteristic", CharacteristicJson(pass.characteristic)}});
  }
  return {{"nominal", settings->nominal}, {"passes", passes}};
}

}  // namespace

nlohmann::json ResultsJson(const RunResults& r) {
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
      {"statistics", r.statistics ? StatisticsJson(*r.statistics) : json(nullptr)},
  };
}

std::string ResultsJsonText(const RunResults& results) { return JsonText(ResultsJson(results)); }

}  // namespace l8
