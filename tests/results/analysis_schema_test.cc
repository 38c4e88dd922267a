// The schema of the document of an analysis of any array: a document with
// every section filled in follows it, and documents that break it in the
// ways a writer could are each caught (a break under a choice of schemas
// shows at the choice).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/json_schema.h"

namespace l8 {
namespace {

// Builds one analysis document in memory and checks it against the schema from AnalysisSchema()
// through SchemaViolations, which returns a list of messages that is empty when the document
// conforms. The prediction built here is used twice, as the optimum and as the single entry of the
// predictions. One test extends the sample with an adjustment and expects no message; the other
// damages a fresh sample for each case and expects a message that gives the path of the break.
nlohmann::json SampleAnalysisPrediction() {
  return nlohmann::json::parse(R"({
    "levels": [2, 0], "predicted_db": -12.5, "predicted_mean": 4.25,
    "effective_replications": 3, "t": 2.7764451051977987,
    "confidence_interval_db": [-14.0, -11.0], "prediction_interval_db": null,
    "mean_effective_replications": 4.5, "mean_t": 2.4469118511449692,
    "mean_confidence_interval": [4.0, 4.5], "mean_prediction_interval": null})");
}

// Returned by value, so a test may change its copy freely. Null and filled values are mixed on
// purpose of coverage: factor A has column 1 and B has null, and the observations are 1.5 and
// null, so both forms of such a field meet the schema.
nlohmann::json SampleAnalysisDocument() {
  nlohmann::json doc = nlohmann::json::parse(R"({
    "format": "l8static-array-analysis", "format_version": 2,
    "program": {"name": "l8static", "version": "1.0.0"},
    "experiment": {"sheet": "l9.csv", "title": "Turning trial", "characteristic": "Ra",
                   "units": "\u00b5m", "response": "y", "sn_type": "smaller", "ideal": null, "target": null,
                   "confidence": 0.95, "confirmation_runs": 4, "pooling_rule": "B,D"},
    "array": {"name": "L9", "runs": 9, "columns": {"A": 1, "B": 2}},
    "factors": [{"letter": "A", "name": "Speed", "level_names": ["low", "mid", "high"],
                 "column": 1},
                {"letter": "B", "name": "Feed", "level_names": ["a", "b", "c"], "column": null}],
    "runs": [{"run": 1, "levels": [1, 1], "observations": [1.5, null], "mean": 1.5,
              "std_dev": null, "sn_db": -3.5218251811136247, "variance_floored": false,
              "missing": 0}],
    "anova": {"total_ss": 10, "total_dof": 8, "readings": false, "note": null,
              "before_pooling": {"terms": [], "error_dof": 0, "error_ss": 0, "error_ms": null,
                                 "note": "no degree of freedom is left for the error"},
              "after_pooling": {"terms": [{"term": "A", "dof": 2, "ss": 6, "ms": 3,
                                           "f_ratio": 3, "p_value": 0.125, "percent_raw": 60,
                                           "percent_pure": 40}],
                                "error_dof": 6, "error_ss": 4, "error_ms": 0.6666666666666666,
                                "error_percent_pure": 60, "note": null,
                                "pooled_because": [{"term": "B", "reason": "named in the pooling list"}]},
              "pooled": ["B"]},
    "response": {"sn_db": [{"letter": "A", "levels": [1, 2, 3], "delta": 2, "rank": 1}],
                 "mean": [], "std_dev": null},
    "interactions": [{"term": "A*B", "cells": [[1, 2, 3], [4, 5, 6], [7, 8, 9]]}],
    "adjustment": null})");
  // The assignment makes a deep copy, so setting readings to true below leaves it false in anova,
  // and a later erase in one section does not touch the other.
  doc["anova_mean"] = doc["anova"];
  doc["anova_mean"]["readings"] = true;
  doc["optimum"] = SampleAnalysisPrediction();
  // The explicit array() matters: a plain brace list holding one json value can be taken as a copy
  // of that value instead of a list of one.
  doc["predictions"] = nlohmann::json::array({SampleAnalysisPrediction()});
  return doc;
}

TEST(AnalysisSchemaTest, AFilledDocumentFollowsIt) {
  const nlohmann::json schema = AnalysisSchema();
  // A discarded value is what nlohmann yields when a parse without exceptions fails; stopping here
  // keeps the checks below from running against no schema.
  ASSERT_FALSE(schema.is_discarded());
  nlohmann::json doc = SampleAnalysisDocument();
  EXPECT_EQ(SchemaViolations(doc, schema), std::vector<std::string>());
  // An adjustment, as a run with a target has, with factors and without.
  doc["experiment"]["target"] = 5;
  // A brace list whose items are all pairs starting with a string becomes an object, while {4.5,
  // 5.75} stays an array. The numbers fit the target set above: 5.125 less 5 is the distance
  // 0.125.
  doc["adjustment"] = {{"factors", {{{"letter", "B"}, {"level", 2}}}},
                       {"predicted_mean", 5.125},
                       {"mean_confidence_interval", {4.5, 5.75}},
                       {"mean_prediction_interval", nullptr},
                       {"distance_to_target", 0.125},
                       {"note", nullptr}};
  EXPECT_EQ(SchemaViolations(doc, schema), std::vector<std::string>());
  doc["adjustment"]["factors"] = nlohmann::json::array();
  doc["adjustment"]["note"] = "no factor moves the mean without the S/N ratio";
  EXPECT_EQ(SchemaViolations(doc, schema), std::vector<std::string>());
}

TEST(AnalysisSchemaTest, EachBreakIsCaughtWhereItIs) {
  const nlohmann::json schema = AnalysisSchema();
  struct Break {
    // A location may name a key the sample lacks: /optimum/extra is created by the assignment,
    // which is how the undocumented key gets in.
    nlohmann::json::json_pointer where;
    nlohmann::json value;
    // Only the start of the expected message, so wording that follows, such as the list of allowed
    // values, is not pinned.
    std::string violation;
  };
  // Several values are near misses: 1.5 is a number but no rank, 0 is not a boolean, and null is
  // refused for units although target accepts it.
  const std::vector<Break> breaks = {
      {"/format"_json_pointer, "l8static-results", "$.format: is not \"l8static-array-analysis\""},
      {"/experiment/sn_type"_json_pointer, "Smaller",
       "$.experiment.sn_type: \"Smaller\" is not one of"},
      {"/experiment/units"_json_pointer, nullptr, "$.experiment.units: is not of type"},
      {"/array/columns/A"_json_pointer, "1", "$.array: follows none of the schemas of anyOf"},
      {"/runs/0/observations/1"_json_pointer, "", "$.runs[0].observations[1]: is not of type"},
      {"/anova/after_pooling/terms/0/f_ratio"_json_pointer, "3",
       "$.anova.after_pooling.terms[0].f_ratio: is not of type"},
      {"/response/sn_db/0/rank"_json_pointer, 1.5, "$.response.sn_db: follows none of the schemas of anyOf"},
      {"/optimum/extra"_json_pointer, 1, "$.optimum: has the undocumented key extra"},
      {"/runs/0/variance_floored"_json_pointer, 0, "$.runs[0].variance_floored: is not of type"},
      {"/runs/0/missing"_json_pointer, "1", "$.runs[0].missing: is not of type"},
      {"/experiment/response"_json_pointer, 1, "$.experiment.response: is not of type"},
      {"/anova/after_pooling/pooled_because/0/term"_json_pointer, nullptr,
       "$.anova.after_pooling.pooled_because[0].term: is not of type"},
      {"/optimum/mean_t"_json_pointer, "2", "$.optimum.mean_t: is not of type"},
  };
  for (const Break& b : breaks) {
    // A new sample for each case keeps breaks from piling up, so the first message belongs to this
    // case.
    nlohmann::json doc = SampleAnalysisDocument();
    doc[b.where] = b.value;
    const std::vector<std::string> violations = SchemaViolations(doc, schema);
    // Guards violations[0] below, which must not be read from an empty list.
    ASSERT_FALSE(violations.empty()) << b.where;
    // Searching backwards from position 0 can match only at the start, so 0 means the message
    // begins with the expected text.
    EXPECT_EQ(violations[0].rfind(b.violation, 0), 0u) << violations[0];
  }
  // A missing key is reported at the object that should hold it. Here the whole list is compared,
  // so one removal must give exactly one message.
  nlohmann::json doc = SampleAnalysisDocument();
  doc.erase("adjustment");
  EXPECT_EQ(SchemaViolations(doc, schema), std::vector<std::string>{"$: lacks adjustment"});
  doc = SampleAnalysisDocument();
  doc["anova"].erase("readings");
  EXPECT_EQ(SchemaViolations(doc, schema), std::vector<std::string>{"$.anova: lacks readings"});
  doc = SampleAnalysisDocument();
  doc["experiment"].erase("title");
  EXPECT_EQ(SchemaViolations(doc, schema), std::vector<std::string>{"$.experiment: lacks title"});
}

}  // namespace
}  // namespace l8
