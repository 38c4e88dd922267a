// The statistics section of a classic run, gathered with the run's record
// from the analysis engine, against values computed independently
// (tests/data/statistics_reference.py and its output), and its null values,
// notes, factor symbols and failures.
#include "results/gather_results.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "classic/run_state.h"
#include "classic/sn_kind.h"
#include "results/results_json.h"
#include "support/analysis_fixture.h"

namespace l8 {
namespace {

using nlohmann::json;

// The inputs of one computation, as plain records.
struct Inputs {
  ExperimentDesign design;
  ObservationTable observations;
  int sn_kind = 1;
  AnovaResult anova;
  PoolingDecision pooling;
  std::vector<LevelSet> passes;
  StatisticsOptions options;
  bool aborted = false;  // the verdict ended the run after the analysis before pooling
};

Inputs InputsFromReference(const json& in) {
  Inputs i;
  const int nfact = in["nfact"];
  i.design = SampleDesign(nfact);
  i.sn_kind = in["sn_type"];
  for (int r = 1; r <= 8; ++r) i.anova.SN[r] = in["sn"][r - 1].get<float>();
  for (int f = 1; f <= nfact; ++f) {
    i.pooling.POOLFLAG[f] = in["pooled"][f - 1].get<int>() != 0;
    i.anova.OPTLEV[f] = in["optimum"][f - 1].get<int16_t>();
  }
  i.anova.SDPRED = in["sdpred"].get<float>();
  i.observations.YIDEAL = in["yideal"].get<float>();
  i.observations.YMAX = in["ymax"].get<float>();
  i.observations.NOBS = static_cast<float>(in["measured"][0].size());
  for (int r = 1; r <= 8; ++r) {
    i.observations.YMEASURED[r] = {0.0f};
    for (const json& v : in["measured"][r - 1]) i.observations.YMEASURED[r].push_back(v);
  }
  for (const json& pass : in["passes"]) {
    LevelSet set{};
    for (int f = 1; f <= nfact; ++f) set[f] = pass[f - 1];
    i.passes.push_back(set);
  }
  i.options.confidence = in["confidence"];
  i.options.confirmation_runs = in["confirmation_runs"];
  return i;
}

// The run's own record of the inputs: `anova` before and after pooling,
// one settings pass per set.
RunState StateOf(const Inputs& i) {
  RunState state;
  state.design = i.design;
  state.observations = i.observations;
  state.SN_KIND = static_cast<int16_t>(i.sn_kind);
  state.before_pooling = i.anova;
  state.pooled.analysis = i.anova;
  state.pooled.decision = i.pooling;
  state.ABORTED = i.aborted;
  for (const LevelSet& set : i.passes) {
    SettingsPass pass;
    pass.NEWSET = set;
    state.settings.passes.push_back(pass);
  }
  return state;
}

// The statistics section of the record gathered from the inputs into *out.
Status Compute(const Inputs& i, json* out) {
  ResultsContext context;
  context.statistics = i.options;
  RunResults results;
  L8_RETURN_IF_ERROR(GatherRunResults(StateOf(i), context, &results));
  *out = ResultsJson(results)["statistics"];
  return Status::Ok();
}

// Same keys, same nulls, numbers within 1e-9 relative (1e-12 absolute near
// 0). A note is checked for being there or not; its words are the program's.
void ExpectJsonNear(const json& actual, const json& expected, const std::string& path) {
  if (expected.is_null()) {
    EXPECT_TRUE(actual.is_null()) << path << " is " << actual.dump();
  } else if (expected.is_number()) {
    ASSERT_TRUE(actual.is_number()) << path << " is " << actual.dump();
    const double a = actual.get<double>(), e = expected.get<double>();
    EXPECT_LE(std::fabs(a - e), 1e-9 * std::max(std::fabs(a), std::fabs(e)) + 1e-12)
        << path << ": " << a << " against " << e;
  } else if (expected.is_string()) {
    EXPECT_TRUE(actual.is_string() && !actual.get<std::string>().empty()) << path;
  } else if (expected.is_array()) {
    ASSERT_TRUE(actual.is_array()) << path;
    ASSERT_EQ(actual.size(), expected.size()) << path;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      ExpectJsonNear(actual[k], expected[k], path + "[" + std::to_string(k) + "]");
    }
  } else {
    ASSERT_TRUE(actual.is_object()) << path;
    for (const auto& [key, value] : expected.items()) {
      ASSERT_TRUE(actual.contains(key)) << path << " lacks " << key;
      ExpectJsonNear(actual[key], value, path + "." + key);
    }
    for (const auto& [key, value] : actual.items()) {
      EXPECT_TRUE(expected.contains(key)) << path << " has an extra key " << key;
    }
  }
}

json ReferenceCases() {
  std::ifstream file(std::string(L8_TEST_DATA_DIR) + "/statistics_reference.json");
  std::stringstream text;
  text << file.rdbuf();
  return json::parse(text.str());
}

// The cases: RESIST nominal-the-best with one error degree of freedom and
// the mean and standard-deviation tables; WELDSP with seven factors and no
// error before pooling; SPLD7 of type 5 (no translation); FILLWT with the
// ideal value below the data; a mean-type set with nothing pooled, one
// observation per run and tied deltas.
TEST(GatheredStatisticsTest, AgreeWithTheIndependentComputation) {
  const json cases = ReferenceCases();
  ASSERT_EQ(cases.size(), 5u);
  for (const json& c : cases) {
    const Inputs inputs = InputsFromReference(c["inputs"]);
    json statistics;
    ASSERT_TRUE(Compute(inputs, &statistics).ok()) << c["name"];
    ExpectJsonNear(statistics, c["statistics"], c["name"].get<std::string>());
  }
}

Inputs SevenFactorInputs(const std::array<float, 9>& sn) {
  Inputs i;
  i.design = SampleDesign(7);
  i.anova.SN = sn;
  i.observations.NOBS = 2;
  for (int r = 1; r <= 8; ++r) i.observations.YMEASURED[r] = {0.0f, 1.0f, 3.0f};
  return i;
}

std::string NoteOf(const json& block) {
  return block["note"].is_string() ? block["note"].get<std::string>() : "(none)";
}

TEST(GatheredStatisticsTest, NotesSayWhyValuesAreNull) {
  const std::array<float, 8> effects = {0, 1, 0.5f, 0.25f, 2, 1, 0.5f, 0.125f};
  Inputs i = SevenFactorInputs(SnFromEffects(-4, effects));
  json stats;
  ASSERT_TRUE(Compute(i, &stats).ok());
  EXPECT_NE(NoteOf(stats["before_pooling"]).find("no degree of freedom"), std::string::npos)
      << NoteOf(stats["before_pooling"]);
  EXPECT_NE(NoteOf(stats["after_pooling"]).find("no factor was pooled"), std::string::npos)
      << NoteOf(stats["after_pooling"]);
  // Five factors that explain every run exactly: the error has degrees of
  // freedom but a mean square of 0, so no F ratio or p-value; the pure
  // contributions equal the raw ones.
  Inputs five = SevenFactorInputs(SnFromEffects(-4, {0, 1, 0.5f, 0.25f, 2, 1, 0, 0}));
  five.design = SampleDesign(5);
  ASSERT_TRUE(Compute(five, &stats).ok());
  const json& exact = stats["before_pooling"];
  EXPECT_EQ(exact["error_ms"], 0.0);
  EXPECT_EQ(NoteOf(exact), "the error mean square is 0: F ratios and p-values are not defined");
  EXPECT_TRUE(exact["factors"][4]["f_ratio"].is_null() && exact["factors"][4]["p_value"].is_null());
  EXPECT_EQ(exact["factors"][4]["percent_pure"], exact["factors"][4]["percent_raw"]);
  // Every run alike: the error mean square is 0 and there is nothing to
  // divide, so only the sums of squares and the predictions remain.
  i.anova.SN.fill(-4.0f);
  i.pooling.POOLFLAG[7] = true;
  ASSERT_TRUE(Compute(i, &stats).ok());
  const json& after = stats["after_pooling"];
  EXPECT_NE(NoteOf(after).find("the same in every run"), std::string::npos) << NoteOf(after);
  EXPECT_EQ(after["error_ms"], 0.0);
  for (const char* key : {"f_ratio", "p_value", "percent_raw", "percent_pure"}) {
    EXPECT_TRUE(after["factors"][0][key].is_null()) << key;
  }
  EXPECT_TRUE(after["error_percent_pure"].is_null());
  EXPECT_EQ(stats["optimum"]["prediction_interval_db"], json::parse("[-4.0, -4.0]"));
  // The spread of every run is alike: equal deltas share rank 1.
  for (const json& row : stats["response"]["std_dev"]) {
    EXPECT_DOUBLE_EQ(row["levels"][0].get<double>(), std::sqrt(2.0));
    EXPECT_EQ(row["delta"], 0.0);
    EXPECT_EQ(row["rank"], 1);
  }
}

// The letters of the rows of `rows` in order.
std::string Letters(const json& rows) {
  std::string text;
  for (const json& row : rows) text += row["letter"].get<std::string>();
  return text;
}

TEST(GatheredStatisticsTest, KeepTheRunsOwnFactorSymbols) {
  // Symbols that are not the engine's letters, one of them twice: every
  // table names each factor by its own symbol, and the pooled one (the
  // second "e") is out of the analysis after pooling and of the optimum.
  Inputs i = SevenFactorInputs(SnFromEffects(-4, {0, 1, 0.5f, 0.25f, 2, 1, 0.5f, 0.125f}));
  i.design = SampleDesign(5);
  i.design.FACTCHAR = {"", "e", "1", "e", "*", "z", "", ""};
  i.pooling.POOLFLAG[3] = true;
  i.anova.OPTLEV = {0, 2, 2, 0, 2, 2, 0, 0};
  json stats;
  ASSERT_TRUE(Compute(i, &stats).ok());
  EXPECT_EQ(Letters(stats["before_pooling"]["factors"]), "e1e*z");
  EXPECT_EQ(Letters(stats["after_pooling"]["factors"]), "e1*z");
  EXPECT_EQ(Letters(stats["response"]["sn_db"]), "e1e*z");
  EXPECT_EQ(Letters(stats["response"]["std_dev"]), "e1e*z");
  EXPECT_EQ(stats["after_pooling"]["error_dof"], 3);
  EXPECT_EQ(stats["optimum"]["levels"], json::parse("[2, 2, 0, 2, 2]"));
  EXPECT_EQ(stats["optimum"]["effective_replications"], 8.0 / 5);
  EXPECT_EQ(stats["optimum"]["predicted_db"], -4 + 1 + 0.5 + 2 + 1);
}

TEST(GatheredStatisticsTest, OptionsOutOfRangeAreRefused) {
  const struct {
    double confidence;
    int runs;
    const char* line;
  } kCases[] = {
      {0.0, 4, "l8static: the confidence must lie strictly between 0 and 1"},
      {1.0, 4, "l8static: the confidence must lie strictly between 0 and 1"},
      {std::nan(""), 4, "l8static: the confidence must lie strictly between 0 and 1"},
      {0.95, 0, "l8static: the confirmation runs must be 1 to 1000000"},
  };
  for (const auto& c : kCases) {
    for (bool aborted : {false, true}) {
      Inputs i = SevenFactorInputs(SnFromEffects(-4, {0, 1, 1, 1, 1, 1, 1, 1}));
      i.options = {c.confidence, c.runs};
      i.aborted = aborted;
      json stats;
      const Status status = Compute(i, &stats);
      EXPECT_EQ(status.exit_status(), 2) << c.confidence << " " << c.runs << " " << aborted;
      EXPECT_EQ(status.lines(), std::vector<std::string>{c.line});
    }
  }
}

TEST(GatheredStatisticsTest, ATranslatedEndBeyondTheDoubleRangeIsNullWithANote) {
  // Mean type near 3100 dB: 10^(P/10) is beyond the double range, so both
  // intervals in the characteristic's units are left out; the dB ones stay.
  Inputs i = SevenFactorInputs(SnFromEffects(3100, {0, 1, 1, 1, 1, 1, 1, 1}));
  i.sn_kind = kMean;
  i.pooling.POOLFLAG[7] = true;
  i.passes = {LevelSet{0, 1, 1, 1, 1, 1, 1, 1}};
  json stats;
  ASSERT_TRUE(Compute(i, &stats).ok());
  for (const json& p : {stats["optimum"], stats["passes"][0]}) {
    EXPECT_TRUE(p["confidence_interval_db"].is_array() && p["prediction_interval_db"].is_array());
    EXPECT_TRUE(p["confidence_interval"].is_null() && p["prediction_interval"].is_null());
    EXPECT_EQ(NoteOf(p).rfind("the confidence interval in the characteristic's units and the "
                              "prediction interval in the characteristic's units reach beyond "
                              "the range of a double", 0), 0u) << NoteOf(p);
  }
  // Far below the range the intervals are finite again: no note.
  i = SevenFactorInputs(SnFromEffects(30, {0, 1, 1, 1, 1, 1, 1, 1}));
  i.sn_kind = kMean;
  i.pooling.POOLFLAG[7] = true;
  ASSERT_TRUE(Compute(i, &stats).ok());
  EXPECT_TRUE(stats["optimum"]["confidence_interval"].is_array());
  EXPECT_TRUE(stats["optimum"]["note"].is_null());
}

TEST(GatheredStatisticsTest, AnAbortedRunKeepsTheAnalysisBeforePoolingOnly) {
  Inputs i = InputsFromReference(ReferenceCases()[0]["inputs"]);
  json full, aborted;
  ASSERT_TRUE(Compute(i, &full).ok());
  i.aborted = true;
  ASSERT_TRUE(Compute(i, &aborted).ok());
  EXPECT_EQ(aborted["before_pooling"], full["before_pooling"]);
  EXPECT_EQ(aborted["response"], full["response"]);
  for (const char* key : {"after_pooling", "optimum", "passes"}) {
    EXPECT_TRUE(aborted[key].is_null()) << key;
  }
}

TEST(CharacteristicFromSnTest, EachTypeTranslatesBack) {
  const struct {
    int kind;
    float yideal, ymax;
    double p;
    std::optional<double> value;
  } kCases[] = {
      {kSmallerTheBetter, 5, 4, 20, 4.9},   // ideal above the data: |5 - 0.1|
      {kSmallerTheBetter, 2, 2, 20, 1.9},   // ideal equal to the largest value: above
      {kSmallerTheBetter, 0, 3, 20, 0.1},   // ideal below the data: |0 + 0.1|
      {kSmallerTheBetter, -1, 3, 0, 0.0},   // |-1 + 1|
      {kLargerTheBetter, 0, 3, 20, 10.0},
      {kNominalTheBest, 0, 3, 20, 0.1},
      {kMean, 0, 3, 20, 100.0},
      {kMean, 0, 3, -10, 0.1},
      {kCaseFive, 0, 3, 20, std::nullopt},
  };
  for (const auto& c : kCases) {
    const std::optional<double> v = CharacteristicFromSn(c.kind, c.yideal, c.ymax, c.p);
    ASSERT_EQ(v.has_value(), c.value.has_value()) << "type " << c.kind;
    if (v) {
      EXPECT_NEAR(*v, *c.value, 1e-15) << "type " << c.kind << " at " << c.p;
    }
  }
}

}  // namespace
}  // namespace l8
