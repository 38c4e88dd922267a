// The results document: on every example and S/N type it follows the schema
// in docs/, and its values are the numbers the reports print from (each
// report line rebuilt from the JSON value equals the line in the report).
#include "report/results_json.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/number_cells.h"
#include "base/output_stream.h"
#include "report/anova_tables.h"
#include "support/json_schema.h"
#include "support/lines_sink.h"
#include "support/run_harness.h"
#include "support/sample_files.h"

namespace l8 {
namespace {

using nlohmann::json;

struct Example {
  const char* base;
  int factors;
};

// The count selects the nominal answer and is checked against the document, so it has to agree
// with the factors in the .PAR file.
const Example kExamples[] = {
    {"SPLD7", 5}, {"WELDSP", 7}, {"FILLWT", 6}, {"PEELST", 5}, {"RESIST", 6},
};

// Narrowing is needed because the reports print from singles; formatting the double could give
// other digits. A null makes get<double> throw.
float F(const json& value) { return static_cast<float>(value.get<double>()); }

// The one line a stream writes, built by `write`.
template <typename Write>
std::string LineOf(Write write) {
  // The line reaches the result only after EndLine, and only the first one is taken, so `write`
  // should produce exactly one line.
  LinesSink sink;
  OutputStream out(&sink, 0);
  write(out);
  out.EndLine();
  return sink.Lines().front();
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasLineEnding(const std::vector<std::string>& lines, const std::string& end) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    // The size check guards the subtraction, which is unsigned and would wrap for a line shorter
    // than the ending.
    return l.size() >= end.size() && l.compare(l.size() - end.size(), end.size(), end) == 0;
  });
}

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  // Searching backwards from position 0 leaves the start of the line as the only possible match.
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// The values of the document against the lines of the reports of `base`.
void ExpectValuesOfTheReports(const json& doc, const MemoryFileSystem& files,
                              const std::string& base, const std::string& what) {
  // For base "RESIST" and 9 this reads RESIST9.OUT.
  const auto report = [&](int n) { return ReportLines(files, base + std::to_string(n) + ".OUT"); };
  const std::vector<std::string> table45 = report(5), log = report(7), table46 = report(6),
                                 pooling = report(8), table49 = report(9);
  for (const json& run : doc["runs"]) {
    const std::string sn = RESULTCELL(F(run["sn_db"]));
    // The bracketed run number and the S/N cell must close the log line; any text in front of them
    // is ignored.
    EXPECT_TRUE(HasLineEnding(log, LineOf([&](OutputStream& o) {
      o.Text("(").Number(run["run"].get<float>()).Text(")=").Text(sn);
    }))) << what << " S/N of run " << run["run"];
    const std::string mean = RESULTCELL(F(run["mean"]));
    // Both cells have to be in the same line, which ties the mean to the S/N of its run without
    // relying on column positions.
    EXPECT_TRUE(std::any_of(table45.begin(), table45.end(), [&](const std::string& l) {
      return l.find(mean) != std::string::npos && l.find(sn) != std::string::npos;
    })) << what << " Table 4.5 row of run " << run["run"];
  }
  int i = 0;
  for (const json& factor : doc["factors"]) {
    // Raised before use, so the first factor is number 1 as in the report, while the level index
    // into the JSON array is j - 1.
    ++i;
    for (int j = 1; j <= 2; ++j) {
      EXPECT_TRUE(HasLine(log, LineOf([&](OutputStream& o) {
        o.Text(" MEANFACT(").Number(static_cast<float>(i)).Text(",")
            .Number(static_cast<float>(j)).Text(")=")
            .Number(F(factor["level_means_db"][j - 1]));
      }))) << what << " level average " << i << "," << j;
    }
    const std::string pooled_line = " FACTOR " + factor["letter"].get<std::string>() + "-";
    // Equality covers both cases: the line must exist for a pooled factor and be absent for the
    // others. The dash after the letter is part of the searched start.
    EXPECT_EQ(HasLineStarting(pooling, pooled_line), factor["pooled"].get<bool>()) << what << i;
    // A pooled factor has no preferred level and carries 0; a factor that is kept must have
    // another value.
    EXPECT_EQ(factor["optimum_level"] == 0, factor["pooled"].get<bool>()) << what << i;
  }
  EXPECT_TRUE(HasLine(table46, LineOf([&](OutputStream& o) {
    o.Text(" OVMEAN =").Number(F(doc["overall_mean_db"]));
  }))) << what;
  const json& anova = doc["anova"];
  EXPECT_TRUE(HasLine(table46, LineOf([&](OutputStream& o) {
    o.Text(" ERRSQ =").Number(F(anova["error_ss"])).Text(" TOTSUMSQ =")
        .Number(F(anova["total_ss"])).Text(" TOTFACTSQ =").Number(F(anova["factor_ss"]));
  }))) << what;
  // Builds the row of letter and level pairs by walking both lists with one index, so they must
  // have the same order. Only the start of the report line is compared.
  EXPECT_TRUE(HasLineStarting(table49, LineOf([&](OutputStream& o) {
    o.Text("     OPTIMUM  LEVELS  --->  ");
    for (std::size_t f = 0; f < doc["factors"].size(); ++f) {
      o.Text(doc["factors"][f]["letter"].get<std::string>())
          .Integer(doc["optimum"]["levels"][f].get<int>());
    }
  }))) << what;
  EXPECT_TRUE(HasLine(table49, " STANDARD DEVIATION OF PREDICTION ERROR = + - " +
                                   RESULTCELL(F(doc["optimum"]["sd_prediction_db"])) + " (dB)"))
      << what;
  const json& pooled = doc["pooled_error"];
  // Only a run that pooled something has this line. It is rebuilt with the report's own writer
  // from the degrees of freedom, mean square and sum of squares in the document.
  if (pooled["pooled"].get<bool>()) {
    AnovaResult a;
    a.DOFERR = pooled["dof"].get<int16_t>();
    a.MEANSQERR = F(pooled["ms"]);
    PoolingDecision p;
    p.POOLSQ = F(pooled["ss"]);
    LinesSink sink;
    OutputStream out(&sink, 0);
    WritePooledErrorLine(a, p, out);
    EXPECT_TRUE(HasLine(pooling, sink.Lines().front())) << what;
  }
}

// Each settings pass against the range line of its block in the run log.
void ExpectSettingsOfTheRunLog(const json& doc, const MemoryFileSystem& files,
                               const std::string& base, int sn, const std::string& what) {
  const std::vector<std::string> log = ReportLines(files, base + "7.OUT");
  // Keeps the loop from passing on an empty list; a failure returns from this helper, not from the
  // test that called it.
  ASSERT_FALSE(doc["settings"]["passes"].empty()) << what;
  for (const json& pass : doc["settings"]["passes"]) {
    const json& c = pass["characteristic"];
    // No translation exists for type 5, so a null is required and the log is not searched.
    if (sn == 5) {
      EXPECT_TRUE(c.is_null()) << what;
      continue;
    }
    ASSERT_TRUE(c.is_object()) << what;
    EXPECT_TRUE(HasLineStarting(log, "                 RANGE ==> ( " + OBSCELL(F(c["low"])) +
                                         " -TO-" + OBSCELL(F(c["high"])) + " ) "))
        << what;
    const std::string optimum = "FOR OPTIMUM = " + OBSCELL(F(c["predicted"]));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
      return l.find(optimum) != std::string::npos;
    })) << what;
  }
}

TEST(ResultsJsonTest, EveryExampleAndTypeFollowsTheSchemaAndTheReports) {
  const json schema = ResultsSchema();
  ASSERT_TRUE(schema.is_object());
  int documents = 0;
  for (const Example& e : kExamples) {
    for (int sn = 1; sn <= 5; ++sn) {
      const std::string what = std::string(e.base) + " type " + std::to_string(sn);
      RunOptions options;
      BatchAnswers batch;
      batch.parameter_file = batch.parameter_path = std::string(e.base) + ".PAR";
      batch.sn_type = std::to_string(sn);
      // One nominal level of 1 per factor; any count other than 5 or 6 gets seven entries.
      batch.nominal = std::string(e.factors == 5 ? "1,1,1,1,1" : e.factors == 6 ? "1,1,1,1,1,1"
                                                                              : "1,1,1,1,1,1,1");
      options.batch = batch;
      options.json_path = "r.json";
      ScriptedRun run = RunWithOptions(
          {{batch.parameter_file, ExampleFile(batch.parameter_file)},
           {std::string(e.base) + ".DAT", ExampleFile(std::string(e.base) + ".DAT")}},
          {}, options);
      // Some combinations of example and type stop early. They must write nothing, and `continue`
      // keeps them out of the count.
      if (run.exit_status != 0) {
        EXPECT_TRUE(run.outputs->writes().empty()) << what;
        continue;
      }
      ++documents;
      const json doc = json::parse(run.outputs->Contents("r.json"));
      EXPECT_EQ(SchemaViolations(doc, schema), std::vector<std::string>()) << what;
      EXPECT_EQ(doc["run"]["date"], "10-23-95");
      EXPECT_EQ(doc["run"]["time"], "14:05");
      EXPECT_EQ(doc["run"]["sn_type"], sn);
      EXPECT_EQ(doc["experiment"]["factors"].size(), static_cast<std::size_t>(e.factors));
      EXPECT_EQ(doc["runs"].size(), 8u);
      EXPECT_TRUE(doc["statistics"].is_object()) << what;
      // The classic band is stored twice in the document, and the two copies must be the same
      // number.
      EXPECT_EQ(doc["statistics"]["optimum"]["classic_band_db"],
                doc["optimum"]["sd_prediction_db"]) << what;
      ExpectValuesOfTheReports(doc, *run.files, e.base, what);
      ExpectSettingsOfTheRunLog(doc, *run.files, e.base, sn, what);
    }
  }
  // Without this floor the test would pass even if every combination stopped; ten of the 25 must
  // get through.
  EXPECT_GE(documents, 10);
}

TEST(ResultsJsonTest, InteractiveRunKeepsTheTypedSettingsAndLatin1Texts) {
  std::string parameter = PlatingParameterFile();
  // Overwrites the first seven bytes with seven others, so the file must begin with the title. The
  // lone C4 is not valid UTF-8 and must reach the document as C3 84.
  parameter.replace(0, 7, "PL\xC4TING");  // "PLÄTING" in Latin-1
  RunOptions options;
  options.json_path = "r.json";
  // The zeros in the last answer end the settings loop, so the two answers before it are the two
  // recorded passes, and the one after the type holds the nominal levels.
  ScriptedRun run = RunWithOptions(
      {{"TEST.PAR", parameter}, {"TEST.DAT", RoughnessMeasurementFile()}},
      {"", "TEST.PAR", "", "1", "1,1,1,1,1", "2,2,2,2,2", "1,2,1,2,1", "0,0,0,0,0"}, options);
  ASSERT_EQ(run.exit_status, 0);
  const json doc = json::parse(run.outputs->Contents("r.json"));
  EXPECT_EQ(SchemaViolations(doc, ResultsSchema()), std::vector<std::string>());
  EXPECT_EQ(doc["experiment"]["title"], "PL\xC3\x84TING THICKNESS STUDY");
  EXPECT_EQ(doc["experiment"]["noise_factors"],
            json::parse(R"([{"name": "OPERATOR", "column": 6, "levels": ["DAY", "NIGHT"]}])"));
  const json& settings = doc["settings"];
  EXPECT_EQ(settings["nominal"], json::parse("[1, 1, 1, 1, 1]"));
  ASSERT_EQ(settings["passes"].size(), 2u);
  EXPECT_EQ(settings["passes"][1]["levels"], json::parse("[1, 2, 1, 2, 1]"));
  // The nominal value depends on the nominal levels alone, so it must not change from pass to
  // pass.
  EXPECT_EQ(settings["passes"][0]["nominal_db"], settings["passes"][1]["nominal_db"]);
  EXPECT_TRUE(settings["passes"][0]["characteristic"].is_object());
}

}  // namespace
}  // namespace l8
