// The results document, section by section.
#include "results/results_json.h"

#include <charconv>
#include <cmath>

#include "classic/anova.h"
#include "results/json_text.h"

namespace l8 {
namespace {

using nlohmann::json;

json Single(float value) { return SingleNumber(value); }

json LevelsArray(const LevelSet& levels, int nfact) {
  json array = json::array();
  for (int f = 1; f <= nfact; ++f) array.push_back(levels[f]);
  return array;
}

json RunSection(const ResultsRecords& r) {
  return {{"date", r.RUNDATE},
          {"time", r.RUNTIME},
          {"basename", DocumentText(r.BASENAME)},
          {"parameter_file", DocumentText(r.PARNAME)},
          {"measurement_file", DocumentText(r.DATNAME)},
          {"sn_type", r.SN_KIND},
          {"sn_name", DocumentText(SNNAME[r.SN_KIND])},
          {"graphics_mode", r.GRMODE}};
}

json ExperimentSection(const ExperimentDesign& d, const ObservationTable& obs) {
  json factors = json::array();
  for (int i = 1; i <= d.NFACT; ++i) {
    factors.push_back({{"letter", DocumentText(d.FACTCHAR[i])},
                       {"name", DocumentText(d.FACTNAME_WHOLE[i])},
                       {"column", i},
                       {"levels", {DocumentText(d.LEVNAME_WHOLE[i][1]),
                                   DocumentText(d.LEVNAME_WHOLE[i][2])}}});
  }
  json noise = json::array();
  for (int j = 1; j <= d.NNOISE; ++j) {
    const int column = d.NOISECOL[j];
    json levels = json::array();
    for (int k = 1; k <= d.NOISELEVELS[j] && k <= 3; ++k) {
      levels.push_back(DocumentText(d.NOISELEVNAME_WHOLE[column][k]));
    }
    noise.push_back(
        {{"name", DocumentText(d.NOISENAME_WHOLE[j])}, {"column", column}, {"levels", levels}});
  }
  return {{"title", DocumentText(d.TITLE)},
          {"characteristic", DocumentText(obs.QCNAME_WHOLE)},
          {"units", DocumentText(obs.QCUNITS_WHOLE)},
          {"observations_per_run", static_cast<int>(obs.NOBS)},
          {"ideal", Single(obs.YIDEALIN)},
          {"ideal_in_force", Single(obs.YIDEAL)},
          {"factors", factors},
          {"noise_factors", noise}};
}

json RunsSection(const L8Array& l8, const ObservationTable& obs, const AnovaResult& anova) {
  json runs = json::array();
  for (int r = 1; r <= kRuns; ++r) {
    json columns = json::array();
    for (int c = 1; c <= kColumns; ++c) columns.push_back(static_cast<int>(l8.LEVNUM[r][c]));
    json observations = json::array();
    const std::vector<float>& row = obs.YMEASURED[r];
    for (std::size_t k = 1; k < row.size(); ++k) observations.push_back(Single(row[k]));
    runs.push_back({{"run", r},
                    {"columns", columns},
                    {"observations", observations},
                    {"mean", Single(ShownValue(obs.YIDEAL, obs.YMAX, anova.YMEAN[r]))},
                    {"sn_db", Single(anova.SN[r])}});
  }
  return runs;
}

// `value`, or null in an aborted run (computed after the abort).
json AfterTheVerdict(const ResultsRecords& r, json value) {
  return r.aborted ? json(nullptr) : value;
}

json FactorsSection(const ResultsRecords& r) {
  const ExperimentDesign& d = *r.design;
  const AnovaResult& a = *r.anova;
  json factors = json::array();
  for (int i = 1; i <= d.NFACT; ++i) {
    // The tables print an F ratio only when the error has a degree of freedom.
    const json f_ratio = a.DOFERR > 0 ? json(a.FRATIO[i]) : json(nullptr);
    factors.push_back({{"letter", DocumentText(d.FACTCHAR[i])},
                       {"level_means_db", {Single(r.before_pooling->MEANFACT[i][1]),
                                           Single(r.before_pooling->MEANFACT[i][2])}},
                       {"ss", Single(a.FACTSQ[i])},
                       {"ms", Single(a.MEANSQFACT[i])},
                       {"percent", AfterTheVerdict(r, a.PCTFACT[i])},
                       {"f_ratio", AfterTheVerdict(r, f_ratio)},
                       {"pooled", AfterTheVerdict(r, static_cast<bool>(r.pooling->POOLFLAG[i]))},
                       {"optimum_level", AfterTheVerdict(r, a.OPTLEV[i])},
                       {"sd_db", AfterTheVerdict(r, Single(r.pooling->SDFACT[i]))}});
  }
  return factors;
}

const char* AdditivityWord(Additivity verdict) {
  switch (verdict) {
    case Additivity::kExcellent: return "excellent";
    case Additivity::kPoor: return "poor";
    case Additivity::kFailure: return "failure";
  }
  return "";
}

// The verdict needs an error to weigh the factors against: with every
// column carrying a control factor it cannot be given (the reports still
// print their classic line).
json AnovaSection(const AnovaResult& before) {
  const bool judged = before.DOFERR > 0;
  json note = nullptr;
  if (!judged) {
    note = "every column of the array carries a control factor, so no degree of freedom is "
           "left for the error: the additivity of the main effects cannot be judged";
  }
  return {{"total_ss", Single(before.TOTSUMSQ)},
          {"factor_ss", Single(before.TOTFACTSQ)},
          {"error_ss", Single(std::fabs(before.ERRSQ))},
          {"error_dof", before.DOFERR},
          {"error_ms", Single(before.MEANSQERR)},
          {"error_percent", Single(ErrorPercent(before.ERRRATIO))},
          {"additivity", judged ? json(AdditivityWord(JudgeAdditivity(before.ERRRATIO)))
                                : json(nullptr)},
          {"note", note}};
}

std::string PoolingRule(int nfact) {
  char limit[32];
  const std::to_chars_result end = std::to_chars(limit, limit + sizeof limit, 30.0f / nfact);
  return "A control factor is pooled into the error when its main-effect percentage "
         "(the whole number Table 4.6 prints) is below 5, or below 30 divided by the "
         "number of control factors (30 / " + std::to_string(nfact) + " = " +
         std::string(limit, end.ptr) + "); a pooled factor's level averages become the "
         "overall mean and its optimum level 0.";
}

json CharacteristicJson(const std::optional<CharacteristicValues>& values) {
  if (!values) return nullptr;
  return {{"nominal", Single(values->nominal)},
          {"predicted", Single(values->predicted)},
          {"low", Single(values->low)},
          {"high", Single(values->high)},
          {"improvement", Single(values->improvement)},
          {"mean", Single(values->mean)}};
}

json SettingsSection(const ResultsRecords& r) {
  if (!r.settings_given) return nullptr;
  const int nfact = r.design->NFACT;
  json passes = json::array();
  for (const SettingsPass& pass : r.passes) {
    passes.push_back({{"levels", LevelsArray(pass.NEWSET, nfact)},
                      {"nominal_db", Single(pass.PREDNOM)},
                      {"predicted_db", Single(pass.PREDNEW)},
                      {"characteristic", CharacteristicJson(pass.characteristic)}});
  }
  return {{"nominal", LevelsArray(r.NOMSET, nfact)}, {"passes", passes}};
}

}  // namespace

nlohmann::json ResultsJson(const ResultsRecords& r) {
  const AnovaResult& a = *r.anova;
  const int nfact = r.design->NFACT;
  LevelSet optimum{};
  for (int i = 1; i <= nfact; ++i) optimum[i] = a.OPTLEV[i];
  json document = {
      {"format", kResultsFormat},
      {"format_version", kResultsFormatVersion},
      {"aborted", r.aborted},
      {"program", {{"name", "l8static"}, {"version", r.version}}},
      {"run", RunSection(r)},
      {"experiment", ExperimentSection(*r.design, *r.observations)},
      {"runs", RunsSection(*r.l8, *r.observations, a)},
      {"overall_mean_db", Single(a.OVMEAN)},
      {"sd_factor_db", AfterTheVerdict(r, Single(r.pooling->SDFACT[1]))},
      {"factors", FactorsSection(r)},
      {"anova", AnovaSection(*r.before_pooling)},
      {"pooled_error", AfterTheVerdict(r, {{"dof", a.DOFERR},
                                           {"ss", Single(r.pooling->POOLSQ)},
                                           {"ms", Single(a.MEANSQERR)},
                                           {"pooled", r.pooling->POOLED}})},
      {"pooling_rule", AfterTheVerdict(r, PoolingRule(nfact))},
      {"optimum", AfterTheVerdict(r, {{"levels", LevelsArray(optimum, nfact)},
                                      {"setting", DocumentText(a.OPTSETTING)},
                                      {"effective_replications", Single(a.NEFF)},
                                      {"sd_prediction_db", Single(a.SDPRED)}})},
      {"settings", AfterTheVerdict(r, SettingsSection(r))},
      {"statistics", r.statistics},
  };
  return document;
}

}  // namespace l8
