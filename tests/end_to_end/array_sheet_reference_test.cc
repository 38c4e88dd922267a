// The analyse command from a sheet to its document, against the values
// computed independently (tests/data/array_reference.json): every reference
// case is written as the sheet a user would fill in, its rows shuffled (the
// run column places them), read, identified, analysed and written, and the
// document's values are those of the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/analyse_command.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "support/command_end.h"
#include "support/json_near.h"
#include "support/json_schema.h"

namespace l8 {
namespace {

using nlohmann::json;

json SheetReferenceCases() {
  std::ifstream file(std::string(L8_TEST_DATA_DIR) + "/array_reference.json");
  std::stringstream text;
  text << file.rdbuf();
  return json::parse(text.str())["cases"];
}

std::string Number(const json& value) { return value.is_null() ? "" : value.dump(); }

// The reference experiment as a sheet: a notes column, `run`, the factors
// with their level texts, y1 ... yN; the rows in an order shuffled by `seed`.
std::string ReferenceSheet(const json& inputs, unsigned seed) {
  std::string text = "notes,run";
  for (const json& factor : inputs["factors"]) text += "," + factor["name"].get<std::string>();
  for (std::size_t k = 1; k <= inputs["runs"][0]["observations"].size(); ++k) {
    text += ",y" + std::to_string(k);
  }
  std::vector<std::string> rows;
  for (const json& run : inputs["runs"]) {
    std::string row = "measured," + run["run"].dump();
    for (std::size_t f = 0; f < inputs["factors"].size(); ++f) {
      row += "," + inputs["factors"][f]["level_names"][run["levels"][f].get<int>() - 1]
                       .get<std::string>();
    }
    for (const json& y : run["observations"]) row += "," + Number(y);
    rows.push_back(row);
  }
  std::shuffle(rows.begin(), rows.end(), std::mt19937(seed));
  for (const std::string& row : rows) text += "\n" + row;
  return text + "\n";
}

// The command line that asks for the reference case's analysis.
AnalyseRequest ReferenceRequest(const json& inputs) {
  const json& options = inputs["options"];
  AnalyseRequest request;
  request.sheet = "case.csv";
  request.json = "case.json";
  request.ignored = {"notes"};
  request.sn = options["sn_type"];
  if (!options["ideal"].is_null()) request.ideal = options["ideal"].get<double>();
  if (!options["target"].is_null()) request.target = options["target"].get<double>();
  if (options.contains("resolution")) request.resolution = options["resolution"].get<double>();
  for (const json& pair : options["interactions"]) {
    request.interactions.push_back(inputs["factors"][pair[0].get<int>()]["letter"].get<std::string>() +
                                   "*" +
                                   inputs["factors"][pair[1].get<int>()]["letter"].get<std::string>());
  }
  if (options["pooling"].is_array()) {
    request.pool.clear();
    for (const json& term : options["pooling"]) {
      request.pool += (request.pool.empty() ? "" : ",") + term.get<std::string>();
    }
  } else {
    request.pool = options["pooling"];
  }
  for (const json& set : options["predictions"]) {
    std::string levels;
    for (const json& level : set) levels += (levels.empty() ? "" : ",") + level.dump();
    request.predictions.push_back(levels);
  }
  request.confidence = options["confidence"];
  request.confirmation_runs = options["confirmation_runs"];
  return request;
}

TEST(ArraySheetReferenceTest, EverySheetInAnyOrderGivesTheReferenceValues) {
  const json cases = SheetReferenceCases();
  ASSERT_GE(cases.size(), 22u);
  for (const json& c : cases) {
    const std::string name = c["name"];
    SCOPED_TRACE(name);
    MemoryFileSystem inputs;
    MemoryOutputFiles outputs;
    inputs.Add("case.csv", ReferenceSheet(c["inputs"], static_cast<unsigned>(name.size())));
    const CommandEnd result =
        EndOf(RunAnalyse(ReferenceRequest(c["inputs"]), inputs, outputs, "1.0.0"));
    ASSERT_EQ(result.exit_status, 0) << result.err;
    json doc = json::parse(outputs.Contents("case.json"));
    EXPECT_EQ(SchemaViolations(doc, AnalysisSchema()), std::vector<std::string>());
    doc["runs"] = RunsWithoutMissingCounts(doc["runs"]);
    const json& expected = c["expected"];
    for (const char* section :
         {"runs", "anova", "optimum", "predictions", "response", "interactions", "adjustment"}) {
      ExpectNear(doc[section], expected[section], name + "." + section, section);
    }
    ExpectNear(doc["anova_mean"], expected["anova_mean"], name + ".anova_mean", "anova_mean");
  }
}

}  // namespace
}  // namespace l8
