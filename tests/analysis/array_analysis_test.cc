// The analysis of experiments on any orthogonal array against values
// computed independently (tests/data/array_reference.py and its output):
// an L9 without error before pooling, an L18 with a mixed-level
// interaction and the half rule, an L16 with two interactions, an L4 with
// a missing observation, raw and raw-smaller L8 runs with an interaction,
// an ideal value and a pooling list, the half rule skipping a main effect
// of an unpooled interaction, and two target cases.
#include "analysis/array_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/json_near.h"

namespace l8 {
namespace {

using nlohmann::json;

ArrayExperiment ExperimentFromReference(const json& in) {
  ArrayExperiment e;
  for (const json& f : in["factors"]) {
    e.factors.push_back({f["letter"], f["name"], f["level_names"], std::nullopt});
  }
  for (std::size_t k = 0; k < in["runs"][0]["observations"].size(); ++k) {
    e.response_names.push_back("y" + std::to_string(k + 1));
  }
  for (const json& r : in["runs"]) {
    ArrayRun run;
    run.run = r["run"];
    run.levels = r["levels"].get<std::vector<int>>();
    for (const json& v : r["observations"]) {
      run.observations.push_back(v.is_null() ? std::nullopt : std::optional<double>(v));
    }
    e.runs.push_back(run);
  }
  return e;
}

ArrayAnalysisOptions OptionsFromReference(const json& in) {
  ArrayAnalysisOptions o;
  o.sn_type = *ParseArraySnType(in["sn_type"]);
  if (!in["ideal"].is_null()) o.ideal = in["ideal"].get<double>();
  if (!in["target"].is_null()) o.target = in["target"].get<double>();
  for (const json& pair : in["interactions"]) o.interactions.emplace_back(pair[0], pair[1]);
  const json& pooling = in["pooling"];
  if (pooling.is_array()) {
    o.pooling = {PoolingRule::Kind::kList, pooling.get<std::vector<std::string>>()};
  } else {
    const std::string rule = pooling;
    o.pooling.kind = rule == "half"   ? PoolingRule::Kind::kHalf
                     : rule == "none" ? PoolingRule::Kind::kNone
                                      : PoolingRule::Kind::kPercent;
  }
  for (const json& set : in["predictions"]) o.predictions.push_back(set);
  o.confidence = in["confidence"];
  o.confirmation_runs = in["confirmation_runs"];
  return o;
}

template <typename T>
json Nullable(const std::optional<T>& v) {
  return v ? json(*v) : json(nullptr);
}

json BlockJson(const VarianceBlock& b, bool after) {
  json terms = json::array();
  for (const TermTest& t : b.terms) {
    terms.push_back({{"term", t.term},
                     {"dof", t.dof},
                     {"ss", t.ss},
                     {"ms", t.ms},
                     {"f_ratio", Nullable(t.f_ratio)},
                     {"p_value", Nullable(t.p_value)},
                     {"percent_raw", Nullable(t.percent_raw)},
                     {"percent_pure", Nullable(t.percent_pure)}});
  }
  json out = {{"terms", terms},
              {"error_dof", b.error_dof},
              {"error_ss", b.error_ss},
              {"error_ms", Nullable(b.error_ms)},
              {"note", Nullable(b.note)}};
  if (after) out["error_percent_pure"] = Nullable(b.error_percent_pure);
  return out;
}

json AnovaJson(const VarianceAnalysis& a) {
  return {{"total_ss", a.total_ss},
          {"total_dof", a.total_dof},
          {"before_pooling", BlockJson(a.before_pooling, false)},
          {"after_pooling", BlockJson(a.after_pooling, true)},
          {"pooled", a.pooled}};
}

json ResponseJson(const std::vector<LevelResponse>& rows) {
  json out = json::array();
  for (const LevelResponse& r : rows) {
    out.push_back(
        {{"letter", r.letter}, {"levels", r.levels}, {"delta", r.delta}, {"rank", r.rank}});
  }
  return out;
}

json PredictionJson(const ArrayPrediction& p) {
  return {{"levels", p.levels},
          {"predicted_db", p.predicted_db},
          {"predicted_mean", p.predicted_mean},
          {"effective_replications", p.effective_replications},
          {"t", Nullable(p.t)},
          {"confidence_interval_db", Nullable(p.confidence_interval_db)},
          {"prediction_interval_db", Nullable(p.prediction_interval_db)}};
}

// The analysis in the layout of the reference (the results document's keys).
json AnalysisJson(const ArrayAnalysis& a) {
  json runs = json::array(), predictions = json::array(), interactions = json::array();
  for (const ArrayRunSummary& r : a.runs) {
    json observations = json::array();
    for (const std::optional<double>& v : r.observations) observations.push_back(Nullable(v));
    runs.push_back({{"run", r.run},
                    {"levels", r.levels},
                    {"observations", observations},
                    {"mean", r.mean},
                    {"std_dev", Nullable(r.std_dev)},
                    {"sn_db", r.sn_db}});
  }
  for (const ArrayPrediction& p : a.predictions) predictions.push_back(PredictionJson(p));
  for (const InteractionCells& c : a.interactions) {
    interactions.push_back({{"term", c.term}, {"cells", c.cells}});
  }
  json adjustment = nullptr;
  if (a.adjustment) {
    adjustment = {{"factor", Nullable(a.adjustment->factor)},
                  {"level", Nullable(a.adjustment->level)},
                  {"predicted_mean", Nullable(a.adjustment->predicted_mean)}};
  }
  return {{"runs", runs},
          {"anova", AnovaJson(a.anova)},
          {"anova_mean", a.anova_mean ? AnovaJson(*a.anova_mean) : json(nullptr)},
          {"optimum", PredictionJson(a.optimum)},
          {"predictions", predictions},
          {"response",
           {{"sn_db", ResponseJson(a.response_sn_db)},
            {"mean", ResponseJson(a.response_mean)},
            {"std_dev", a.response_std_dev ? ResponseJson(*a.response_std_dev) : json(nullptr)}}},
          {"interactions", interactions},
          {"adjustment", adjustment}};
}

json ArrayReferenceCases() {
  std::ifstream file(std::string(L8_TEST_DATA_DIR) + "/array_reference.json");
  std::stringstream text;
  text << file.rdbuf();
  return json::parse(text.str())["cases"];
}

TEST(ArrayAnalysisTest, AgreesWithTheIndependentComputation) {
  const json cases = ArrayReferenceCases();
  ASSERT_GE(cases.size(), 9u);
  for (const json& c : cases) {
    SCOPED_TRACE(c["name"].get<std::string>());
    const AnalysisOutcome<ArrayAnalysis> result = AnalyseArray(
        ExperimentFromReference(c["inputs"]), OptionsFromReference(c["inputs"]["options"]));
    ASSERT_TRUE(result.ok()) << result.error().line;
    ExpectNear(AnalysisJson(result.value()), c["expected"], c["name"]);
  }
}

}  // namespace
}  // namespace l8
