// The JSON form of the companion statistics: its keys, its nulls and its
// numbers as the shortest decimals that read back to the same value.
#include "results/statistics_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace l8 {
namespace {

using nlohmann::json;

// Turns one small statistics record, filled by hand, into JSON and compares key lists, exact dumps
// and the nulls of an aborted run. The tests start from the same SmallStatistics values, and the
// last one changes its copy before converting again. Keys come back sorted because nlohmann::json
// keeps objects in key order, so the expected lists are alphabetical whatever order the members
// are written in.
std::vector<std::string> Keys(const json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// A run of two factors with an error degree of freedom after pooling only,
// of type 5 (no translation) and one observation per run.
CompanionStatistics SmallStatistics() {
  CompanionStatistics s;
  // The values go in by position: letter, sum of squares, F ratio, p value, raw percent, pure
  // percent.
  s.before_pooling.factors = {{"A", 0.1, std::nullopt, std::nullopt, 10.0, std::nullopt},
                              {"B", 0.5, std::nullopt, std::nullopt, 50.0, std::nullopt}};
  s.before_pooling.note = "no degree of freedom";
  // The numbers fit together: factor A's 0.1 has become the error with one degree of freedom, so
  // B's F ratio is 0.5 / 0.1 = 5 and its pure share (0.5 - 0.1) / 1.0 = 40 percent.
  s.after_pooling = {1, 0.1, 0.1, 40.0, {{"B", 0.5, 5.0, 1.0 / 3.0, 50.0, 40.0}}, std::nullopt};
  s.optimum.levels = {0, 2};
  s.optimum.predicted_db = -3.5;
  s.optimum.effective_replications = 4;
  // The two-sided 95 percent point of Student's t for one degree of freedom; its 17 digits also
  // test the number text.
  s.optimum.t = 12.706204736174707;
  s.optimum.confidence_interval_db = Interval{-5.25, -1.75};
  // A single on purpose: it must be written as 1.143, not with the longer digits of its double.
  s.optimum.classic_band_db = 1.143f;
  s.response_sn_db = {{"A", {-3.5, -4.0}, 0.5, 2}, {"B", {-3.0, -4.5}, 1.5, 1}};
  // The standard deviation response stays unset, which must give a null.
  s.response_mean = s.response_sn_db;
  return s;
}

TEST(StatisticsJsonTest, HoldsExactlyTheDocumentedKeys) {
  const json j = StatisticsJson(SmallStatistics());
  using Names = std::vector<std::string>;
  EXPECT_EQ(Keys(j), (Names{"after_pooling", "before_pooling", "confidence",
                            "confirmation_runs", "optimum", "passes", "response"}));
  EXPECT_EQ(Keys(j["before_pooling"]), (Names{"error_dof", "error_ms", "factors", "note"}));
  EXPECT_EQ(Keys(j["after_pooling"]),
            (Names{"error_dof", "error_ms", "error_percent_pure", "factors", "note"}));
  EXPECT_EQ(Keys(j["after_pooling"]["factors"][0]),
            (Names{"f_ratio", "letter", "p_value", "percent_pure", "percent_raw", "ss"}));
  EXPECT_EQ(Keys(j["optimum"]),
            (Names{"classic_band_db", "confidence_interval", "confidence_interval_db",
                   "effective_replications", "levels", "note", "predicted_db",
                   "prediction_interval", "prediction_interval_db", "t"}));
  EXPECT_EQ(Keys(j["response"]), (Names{"mean", "sn_db", "std_dev"}));
  EXPECT_EQ(Keys(j["response"]["sn_db"][1]), (Names{"delta", "letter", "levels", "rank"}));
  // A run that was not aborted and has no passes gives an empty array, not a null.
  EXPECT_EQ(j["passes"], json::array());
}

TEST(StatisticsJsonTest, WritesNullsAndShortestNumbers) {
  const json j = StatisticsJson(SmallStatistics());
  // dump() keeps ".0" on whole doubles, hence 10.0 here, while the integer error_dof is a plain 0.
  EXPECT_EQ(j["before_pooling"].dump(),
            R"({"error_dof":0,"error_ms":null,"factors":[)"
            R"({"f_ratio":null,"letter":"A","p_value":null,"percent_pure":null,"percent_raw":10.0,"ss":0.1},)"
            R"({"f_ratio":null,"letter":"B","p_value":null,"percent_pure":null,"percent_raw":50.0,"ss":0.5}],)"
            R"("note":"no degree of freedom"})");
  EXPECT_EQ(j["after_pooling"]["factors"][0]["p_value"].dump(), "0.3333333333333333");
  EXPECT_EQ(j["after_pooling"]["note"].dump(), "null");
  EXPECT_EQ(j["optimum"].dump(),
            R"({"classic_band_db":1.143,"confidence_interval":null,)"
            R"("confidence_interval_db":[-5.25,-1.75],"effective_replications":4.0,)"
            R"("levels":[0,2],"note":null,"predicted_db":-3.5,"prediction_interval":null,)"
            R"("prediction_interval_db":null,"t":12.706204736174707})");
  EXPECT_EQ(j["response"]["std_dev"].dump(), "null");
  EXPECT_EQ(j["response"]["mean"][0].dump(),
            R"({"delta":0.5,"letter":"A","levels":[-3.5,-4.0],"rank":2})");
  // SmallStatistics sets neither of these two values.
  EXPECT_EQ(j["confidence"].dump() + " " + j["confirmation_runs"].dump(), "0.95 4");
}

TEST(StatisticsJsonTest, PredictionNoteAndAbortedRunNulls) {
  CompanionStatistics s = SmallStatistics();
  s.optimum.note = "the prediction interval reaches beyond the range of a double";
  s.passes = {s.optimum};
  json j = StatisticsJson(s);
  EXPECT_EQ(j["optimum"]["note"], *s.optimum.note);
  EXPECT_EQ(j["passes"][0]["note"], *s.optimum.note);
  // An aborted run has nothing after the analysis before pooling.
  s.aborted = true;
  j = StatisticsJson(s);
  for (const char* key : {"after_pooling", "optimum", "passes"}) {
    EXPECT_TRUE(j[key].is_null()) << key;
  }
  EXPECT_EQ(j["before_pooling"]["factors"].size(), 2u);
  EXPECT_EQ(j["response"]["sn_db"].size(), 2u);
}

}  // namespace
}  // namespace l8
