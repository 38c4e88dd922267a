// The statistics section of the results document, written from the
// engine's analysis through the classic run's reading of it: its keys, the
// run's own symbols, the notes in the run's words, its nulls and its
// numbers as the shortest decimals that read back to the same value.
#include "results/classic_statistics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "results/results_json.h"

namespace l8 {
namespace {

using nlohmann::json;

std::vector<std::string> Keys(const json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// A run of two factors with the symbols "x" and "y", an error degree of
// freedom after pooling only, of type 5 (no translation) and one
// observation per run.
RunResults SmallRun() {
  ArrayAnalysis a;
  a.anova.total_ss = 1;
  a.anova.before_pooling.terms = {
      {MainEffectTerm(0), 1, 0.1, 0.1, std::nullopt, std::nullopt, 10.0, std::nullopt},
      {MainEffectTerm(1), 1, 0.5, 0.5, std::nullopt, std::nullopt, 50.0, std::nullopt}};
  a.anova.before_pooling.note = "the engine's own words";
  VarianceBlock& after = a.anova.after_pooling;
  after.terms = {{MainEffectTerm(1), 1, 0.5, 0.5, 5.0, 1.0 / 3.0, 50.0, 40.0}};
  after.error_dof = 1;
  after.error_ss = 0.1;
  after.error_ms = 0.1;
  after.error_percent_pure = 40.0;
  a.optimum.levels = {0, 2};
  a.optimum.predicted_db = -3.5;
  a.optimum.predicted_mean = 7;  // the classic document has no such key
  a.optimum.effective_replications = 4;
  a.optimum.t = 12.706204736174707;
  a.optimum.confidence_interval_db = ArrayInterval{-5.25, -1.75};
  a.response_sn_db = {{0, {-3.5, -4.0}, 0.5, 2}, {1, {-3.0, -4.5}, 1.5, 1}};
  a.response_mean = a.response_sn_db;
  RunResults r;
  r.analysis = a;
  r.classic.letters = {"x", "y"};
  r.optimum = ResultsOptimum{{0, 2}, "A0 B2", 4, 1.143};
  return r;
}

TEST(ClassicStatisticsTest, HoldsExactlyTheDocumentedKeys) {
  const json j = ResultsJson(SmallRun())["statistics"];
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
  EXPECT_EQ(j["passes"], json::array());
}

TEST(ClassicStatisticsTest, WritesTheRunsSymbolsItsNotesNullsAndShortestNumbers) {
  const json j = ResultsJson(SmallRun())["statistics"];
  EXPECT_EQ(j["before_pooling"].dump(),
            R"({"error_dof":0,"error_ms":null,"factors":[)"
            R"({"f_ratio":null,"letter":"x","p_value":null,"percent_pure":null,"percent_raw":10.0,"ss":0.1},)"
            R"({"f_ratio":null,"letter":"y","p_value":null,"percent_pure":null,"percent_raw":50.0,"ss":0.5}],)"
            R"("note":"every column of the array carries a control factor, so no degree of )"
            R"(freedom is left for the error before pooling: no error mean square, F ratio, )"
            R"(p-value or pure contribution"})");
  EXPECT_EQ(j["after_pooling"]["factors"][0]["letter"], "y");
  EXPECT_EQ(j["after_pooling"]["factors"][0]["p_value"].dump(), "0.3333333333333333");
  EXPECT_EQ(j["after_pooling"]["note"].dump(), "null");
  EXPECT_EQ(j["optimum"].dump(),
            R"({"classic_band_db":1.143,"confidence_interval":null,)"
            R"("confidence_interval_db":[-5.25,-1.75],"effective_replications":4.0,)"
            R"("levels":[0,2],"note":null,"predicted_db":-3.5,"prediction_interval":null,)"
            R"("prediction_interval_db":null,"t":12.706204736174707})");
  EXPECT_EQ(j["response"]["std_dev"].dump(), "null");
  EXPECT_EQ(j["response"]["mean"][0].dump(),
            R"({"delta":0.5,"letter":"x","levels":[-3.5,-4.0],"rank":2})");
  EXPECT_EQ(j["confidence"].dump() + " " + j["confirmation_runs"].dump(), "0.95 4");
}

TEST(ClassicStatisticsTest, ThePassesTheirIntervalsInUnitsAndAnAbortedRunsNulls) {
  RunResults r = SmallRun();
  r.analysis->predictions = {r.analysis->optimum};
  r.classic.optimum.confidence_interval = ArrayInterval{0.5, 1.5};
  r.classic.passes = {{ArrayInterval{0.25, 2.5}, std::nullopt,
                       "the prediction interval reaches beyond the range of a double"}};
  json j = ResultsJson(r)["statistics"];
  EXPECT_EQ(j["optimum"]["confidence_interval"], json::parse("[0.5, 1.5]"));
  EXPECT_TRUE(j["optimum"]["note"].is_null());
  ASSERT_EQ(j["passes"].size(), 1u);
  EXPECT_EQ(j["passes"][0]["confidence_interval"], json::parse("[0.25, 2.5]"));
  EXPECT_EQ(j["passes"][0]["confidence_interval_db"], json::parse("[-5.25, -1.75]"));
  EXPECT_EQ(j["passes"][0]["note"], *r.classic.passes[0].note);
  // An aborted run has nothing after the analysis before pooling.
  r.aborted = true;
  j = ResultsJson(r)["statistics"];
  for (const char* key : {"after_pooling", "optimum", "passes"}) {
    EXPECT_TRUE(j[key].is_null()) << key;
  }
  EXPECT_EQ(j["before_pooling"]["factors"].size(), 2u);
  EXPECT_EQ(j["response"]["sn_db"].size(), 2u);
  // Without an analysis there are no statistics.
  r.analysis.reset();
  EXPECT_TRUE(ResultsJson(r)["statistics"].is_null());
}

// The notes of the two blocks in the classic run's words: no error degree
// of freedom (before or after pooling), no variation at all, or an error
// mean square of 0; none where the engine has none.
TEST(ClassicStatisticsTest, NotesAreInTheRunsWords) {
  const struct {
    int error_dof;
    double total_ss;
    bool engine_note;
    bool after_pooling;
    const char* starts;
  } cases[] = {
      {0, 1, true, false, "every column of the array carries a control factor"},
      {0, 1, true, true, "no factor was pooled and every column"},
      {2, 0, true, true, "the S/N ratio is the same in every run"},
      {2, 1, true, false, "the error mean square is 0"},
      {2, 1, false, false, ""},
  };
  for (const auto& c : cases) {
    ArrayAnalysis a;
    a.anova.total_ss = c.total_ss;
    VarianceBlock& block = c.after_pooling ? a.anova.after_pooling : a.anova.before_pooling;
    block.error_dof = c.error_dof;
    if (c.engine_note) block.note = "the engine's words";
    const std::string note = ClassicNote(a, c.after_pooling).value_or("");
    EXPECT_EQ(note.rfind(c.starts, 0), 0u) << c.starts << ": " << note;
    EXPECT_EQ(note.empty(), !c.engine_note) << c.starts;
  }
}

// A factor's test is found by the factor it is the main effect of, also
// when a pooled factor is missing from the block.
TEST(ClassicStatisticsTest, FindsEachFactorsTestAndSymbol) {
  VarianceBlock after;
  after.terms.resize(2);
  after.terms[0].term = MainEffectTerm(0);
  after.terms[0].ss = 0.5;
  after.terms[1].term = MainEffectTerm(2);
  after.terms[1].ss = 0.25;
  ASSERT_NE(ClassicFactorTest(after, 0), nullptr);
  EXPECT_EQ(ClassicFactorTest(after, 0)->ss, 0.5);
  EXPECT_EQ(ClassicFactorTest(after, 1), nullptr);
  ASSERT_NE(ClassicFactorTest(after, 2), nullptr);
  EXPECT_EQ(ClassicFactorTest(after, 2)->ss, 0.25);
  ClassicStatistics c;
  c.letters = {"e", "1", "e"};
  EXPECT_EQ(ClassicLetter(c, 2), "e");
  EXPECT_EQ(ClassicLetter(c, 1), "1");
}

}  // namespace
}  // namespace l8
