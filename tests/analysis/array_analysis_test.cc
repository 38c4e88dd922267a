// The analysis of experiments on any orthogonal array against values
// computed independently (tests/data/array_reference.py and its output):
// an L9 without error before pooling, an L18 with a mixed-level
// interaction and the half rule, an L16 with two interactions, an L4 with
// a missing observation, raw and raw-smaller L8 runs with an interaction,
// an ideal value and a pooling list, the half rule skipping a main effect
// of an unpooled interaction, two target cases, and the readings' analysis
// of replicated L8 and L16 studies, pooling up, the means' model with a
// factor pooled in the S/N model, two adjustment factors, the gauge
// resolution and readings at the magnitude bounds.
#include "analysis/array_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "results/analysis_json.h"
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
      run.observations.push_back(v.is_null() ? kNotObserved : v.get<double>());
    }
    e.runs.push_back(run);
  }
  return e;
}

// The index of the factor lettered `letter`.
int FactorOf(const ArrayExperiment& e, const std::string& letter) {
  for (std::size_t f = 0; f < e.factors.size(); ++f) {
    if (e.factors[f].letter == letter) return static_cast<int>(f);
  }
  ADD_FAILURE() << "the reference pools " << letter << ", which is no factor";
  return 0;
}

// The options of a reference case; the pooled terms it lists are main
// effects by letter.
ArrayAnalysisOptions OptionsFromReference(const json& in, const ArrayExperiment& e) {
  ArrayAnalysisOptions o;
  o.sn_type = *ParseArraySnType(in["sn_type"]);
  if (!in["ideal"].is_null()) o.ideal = in["ideal"].get<double>();
  if (!in["target"].is_null()) o.target = in["target"].get<double>();
  for (const json& pair : in["interactions"]) o.interactions.emplace_back(pair[0], pair[1]);
  const json& pooling = in["pooling"];
  if (pooling.is_array()) {
    o.pooling.kind = PoolingRule::Kind::kList;
    for (const json& letter : pooling) {
      o.pooling.terms.push_back(MainEffectTerm(FactorOf(e, letter)));
    }
  } else {
    const std::string rule = pooling;
    o.pooling.kind = rule == "half"              ? PoolingRule::Kind::kHalf
                     : rule == "none"            ? PoolingRule::Kind::kNone
                     : rule.rfind("up", 0) == 0 ? PoolingRule::Kind::kUp
                                                 : PoolingRule::Kind::kPercent;
    if (rule.rfind("up=", 0) == 0) o.pooling.alpha = std::stod(rule.substr(3));
  }
  if (in.contains("resolution")) o.resolution = in["resolution"].get<double>();
  for (const json& set : in["predictions"]) o.predictions.push_back(set);
  o.confidence = in["confidence"];
  o.confirmation_runs = in["confirmation_runs"];
  return o;
}

// The analysis in the layout of the reference: the sections of the results
// document that hold its values.
json AnalysisJson(const ArrayExperiment& experiment, const ArrayAnalysis& analysis) {
  const json doc = json::parse(AnalysisJsonText(AnalysisSource{}, experiment, analysis));
  json out = json::object();
  for (const char* section : {"runs", "anova", "optimum", "predictions", "response",
                              "interactions", "adjustment"}) {
    out[section] = doc.at(section);
  }
  out["anova_mean"] = doc.at("anova_mean");
  out["runs"] = RunsWithoutMissingCounts(out["runs"]);
  return out;
}

json ArrayReferenceCases() {
  std::ifstream file(std::string(L8_TEST_DATA_DIR) + "/array_reference.json");
  std::stringstream text;
  text << file.rdbuf();
  return json::parse(text.str())["cases"];
}

TEST(ArrayAnalysisTest, AgreesWithTheIndependentComputation) {
  const json cases = ArrayReferenceCases();
  ASSERT_GE(cases.size(), 22u);
  for (const json& c : cases) {
    SCOPED_TRACE(c["name"].get<std::string>());
    const ArrayExperiment experiment = ExperimentFromReference(c["inputs"]);
    const Result<ArrayAnalysis> result =
        AnalyseArray(experiment, OptionsFromReference(c["inputs"]["options"], experiment));
    ASSERT_TRUE(result.ok()) << result.status().message();
    ExpectNear(AnalysisJson(experiment, result.value()), c["expected"], c["name"]);
  }
}

}  // namespace
}  // namespace l8
