// The results document: on every example and S/N type it follows the schema
// in docs/, and its values are the numbers the reports print from (each
// report line rebuilt from the JSON value equals the line in the report).
#include "results/results_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "classic/anova_tables.h"
#include "classic/number_cells.h"
#include "classic/output_stream.h"
#include "results/json_text.h"
#include "support/json_schema.h"
#include "support/lines_sink.h"
#include "support/run_harness.h"
#include "support/sample_files.h"

namespace l8 {
namespace {

using nlohmann::json;

// Runs the program on file sets held in memory, parses the JSON it wrote and checks the document
// against the schema and against the report files of the same run. The path goes from document to
// report: F narrows a JSON number to the single, LineOf or a cell function turns it into report
// text, and that text is looked up among the lines of a numbered .OUT file. In the example loop
// the exit status decides whether a complete document, an aborted one or no output is expected.
// Tests with typed answers follow texts and settings into the document, and the last test skips
// the run and hands ResultsJson a record filled by hand.
struct Example {
  const char* base;
  int factors;
};

// The factor count must match the .PAR file: it picks the length of the nominal answer and is
// compared with the size of the document's factor list. Only 5 and 6 are told apart from the rest,
// so another count would get the seven-entry answer.
const Example kExamples[] = {
    {"SPLD7", 5}, {"WELDSP", 7}, {"FILLWT", 6}, {"PEELST", 5}, {"RESIST", 6},
};

// The document holds singles as short decimals, so reading a double and narrowing it gives back
// the single the reports print from. The value must be a number: get<double> throws on a null.
float F(const json& value) { return static_cast<float>(value.get<double>()); }

// The one line a stream writes, built by `write`.
template <typename Write>
std::string LineOf(Write write) {
  // EndLine closes the line before the sink is read. Only the first line is returned, so `write`
  // must not end a line itself, or the rest of its text would go uncompared.
  LinesSink sink;
  OutputStream out(&sink, 0);
  write(out);
  out.EndLine();
  return sink.Lines().front();
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The size test has to come first: for a line of 3 characters and an ending of 5 the unsigned
// difference would wrap to a huge position, and compare would throw.
bool HasLineEnding(const std::vector<std::string>& lines, const std::string& end) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.size() >= end.size() && l.compare(l.size() - end.size(), end.size(), end) == 0;
  });
}

// With a start position of 0, rfind can match only at the beginning of the line, which makes it a
// prefix test that does not search the rest.
bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// The values of the document against the lines of the reports of `base`.
void ExpectValuesOfTheReports(const json& doc, const MemoryFileSystem& files,
                              const std::string& base, const std::string& what) {
  // The report number goes straight after the base name: SPLD7 with 5 gives SPLD75.OUT.
  const auto report = [&](int n) { return ReportLines(files, base + std::to_string(n) + ".OUT"); };
  const std::vector<std::string> table45 = report(5), log = report(7), table46 = report(6),
                                 pooling = report(8), table49 = report(9);
  for (const json& run : doc["runs"]) {
    // The formatted S/N cell is used twice, in the log line and in the row of Table 4.5, so both
    // reports must show the same text for the run.
    const std::string sn = RESULTCELL(F(run["sn_db"]));
    // Only the end of the log line is compared; what stands before the opening bracket is left
    // open.
    EXPECT_TRUE(HasLineEnding(log, LineOf([&](OutputStream& o) {
      o.Text("(").Number(run["run"].get<float>()).Text(")=").Text(sn);
    }))) << what << " S/N of run " << run["run"];
    const std::string mean = RESULTCELL(F(run["mean"]));
    // Mean and S/N must stand in one and the same line. They are searched as plain substrings, so
    // neither their columns nor the run number of the row is checked.
    EXPECT_TRUE(std::any_of(table45.begin(), table45.end(), [&](const std::string& l) {
      return l.find(mean) != std::string::npos && l.find(sn) != std::string::npos;
    })) << what << " Table 4.5 row of run " << run["run"];
  }
  int i = 0;
  for (const json& factor : doc["factors"]) {
    ++i;
    // The report counts levels from 1 and the JSON array from 0, hence j - 1: for the second
    // factor, MEANFACT(2,1) is checked against level_means_db[0].
    for (int j = 1; j <= 2; ++j) {
      EXPECT_TRUE(HasLine(log, LineOf([&](OutputStream& o) {
        o.Text(" MEANFACT(").Number(static_cast<float>(i)).Text(",")
            .Number(static_cast<float>(j)).Text(")=")
            .Number(F(factor["level_means_db"][j - 1]));
      }))) << what << " level average " << i << "," << j;
    }
    const std::string pooled_line = " FACTOR " + factor["letter"].get<std::string>() + "-";
    // Comparing two booleans checks both directions: a pooled factor must have its line in the
    // pooling report, and a factor that is not pooled must have none.
    EXPECT_EQ(HasLineStarting(pooling, pooled_line), factor["pooled"].get<bool>()) << what << i;
    // Level 0 stands for "no optimum level" and must occur exactly for the pooled factors.
    EXPECT_EQ(factor["optimum_level"] == 0, factor["pooled"].get<bool>()) << what << i;
  }
  EXPECT_TRUE(HasLine(table46, LineOf([&](OutputStream& o) {
    o.Text(" OVMEAN =").Number(F(doc["overall_mean_db"]));
  }))) << what;
  const json& anova = doc["anova"];
  // The three sums of squares share one report line, so a difference in any one of them fails the
  // whole comparison.
  EXPECT_TRUE(HasLine(table46, LineOf([&](OutputStream& o) {
    o.Text(" ERRSQ =").Number(F(anova["error_ss"])).Text(" TOTSUMSQ =")
        .Number(F(anova["total_ss"])).Text(" TOTFACTSQ =").Number(F(anova["factor_ss"]));
  }))) << what;
  // Letters and levels are paired by index, so optimum.levels needs one entry per factor in the
  // order of the factor list, with 0 for the pooled ones. Matching the start only lets the report
  // line go on after the last pair.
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
  // The report's own line writer is fed with the document's values, so its layout is not repeated
  // here. Just the three fields taken from the document are set and the others keep their
  // defaults. Without pooling nothing is compared.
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
  // An empty list would pass the loop below without a single comparison. ASSERT leaves this helper
  // only; the calling test goes on.
  ASSERT_FALSE(doc["settings"]["passes"].empty()) << what;
  for (const json& pass : doc["settings"]["passes"]) {
    const json& c = pass["characteristic"];
    // Type 5 has no translation back to the characteristic, so its passes carry a null and there
    // is no range line to look for.
    if (sn == 5) {
      EXPECT_TRUE(c.is_null()) << what;
      continue;
    }
    ASSERT_TRUE(c.is_object()) << what;
    // The text searched for runs on past the closing bracket, so the high cell is compared to its
    // end and cannot match as the beginning of a longer number.
    EXPECT_TRUE(HasLineStarting(log, "                 RANGE ==> ( " + OBSCELL(F(c["low"])) +
                                         " -TO-" + OBSCELL(F(c["high"])) + " ) "))
        << what;
    const std::string optimum = "FOR OPTIMUM = " + OBSCELL(F(c["predicted"]));
    // The whole log is searched for each pass, so the order of the blocks does not matter here.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
      return l.find(optimum) != std::string::npos;
    })) << what;
  }
}

// A document of a run the verdict aborted: what was computed up to the
// analysis of variance, null for everything after it.
void ExpectAbortedDocument(const json& doc, const json& schema) {
  // The aborted document is held to the same schema as a complete one, so the schema has to allow
  // the nulls expected below.
  EXPECT_EQ(SchemaViolations(doc, schema), std::vector<std::string>());
  EXPECT_EQ(doc["aborted"], true);
  EXPECT_EQ(doc["anova"]["additivity"], "failure");
  // The figure belongs to FILLWT with type 2, as do the six factors expected further down; the
  // helper fits that one run.
  EXPECT_EQ(doc["anova"]["error_percent"], 48);
  EXPECT_EQ(doc["runs"].size(), 8u);
  EXPECT_TRUE(doc["runs"][7]["sn_db"].is_number());
  for (const char* key : {"sd_factor_db", "pooled_error", "pooling_rule", "optimum", "settings"}) {
    // `doc` is const, so operator[] cannot add a key: each of these must be present in the
    // document and hold a null.
    EXPECT_TRUE(doc[key].is_null()) << key;
  }
  for (const json& factor : doc["factors"]) {
    // Level averages and sums of squares come before the verdict and stay numbers; the values
    // nulled below depend on steps the run did not reach.
    EXPECT_TRUE(factor["level_means_db"][1].is_number() && factor["ss"].is_number());
    for (const char* key : {"percent", "f_ratio", "pooled", "optimum_level", "sd_db"}) {
      EXPECT_TRUE(factor[key].is_null()) << key;
    }
  }
  const json& statistics = doc["statistics"];
  EXPECT_EQ(statistics["before_pooling"]["factors"].size(), 6u);
  EXPECT_EQ(statistics["response"]["sn_db"].size(), 6u);
  for (const char* key : {"after_pooling", "optimum", "passes"}) {
    EXPECT_TRUE(statistics[key].is_null()) << key;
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
      // The batch answer needs one level per factor: "1,1,1,1,1,1" for the six of FILLWT, seven
      // ones for WELDSP.
      batch.nominal = std::string(e.factors == 5 ? "1,1,1,1,1" : e.factors == 6 ? "1,1,1,1,1,1"
                                                                              : "1,1,1,1,1,1,1");
      options.batch = batch;
      options.json_path = "r.json";
      ScriptedRun run = RunWithOptions(
          {{batch.parameter_file, ExampleFile(batch.parameter_file)},
           {std::string(e.base) + ".DAT", ExampleFile(std::string(e.base) + ".DAT")}},
          {}, options);
      // FILLWT's larger-the-better error is too high: the run aborts with
      // status 1 and a document of what it computed. Other stops write none.
      const bool aborted = std::string(e.base) == "FILLWT" && sn == 2;
      // A run that stops is not counted as a document. The verdict's abort must leave the JSON
      // file behind, while every other stop must leave the outputs empty.
      if (run.exit_status != 0) {
        // Without the abort the status is compared with itself, so any nonzero status is accepted;
        // the abort must give exactly 1.
        EXPECT_EQ(run.exit_status, aborted ? 1 : run.exit_status) << what;
        EXPECT_EQ(run.outputs->writes().empty(), !aborted) << what;
        if (aborted) ExpectAbortedDocument(json::parse(run.outputs->Contents("r.json")), schema);
        continue;
      }
      // Reached with status 0 only, so this fails if FILLWT with type 2 runs to its end.
      EXPECT_FALSE(aborted) << what;
      ++documents;
      const json doc = json::parse(run.outputs->Contents("r.json"));
      EXPECT_EQ(SchemaViolations(doc, schema), std::vector<std::string>()) << what;
      EXPECT_EQ(doc["aborted"], false) << what;
      // Seven factors leave the error no degree of freedom: no verdict.
      const json& anova = doc["anova"];
      EXPECT_EQ(anova["additivity"].is_null(), e.factors == 7) << what;
      EXPECT_EQ(anova["note"].is_string(), e.factors == 7) << what;
      EXPECT_EQ(doc["run"]["date"], "10-23-95");
      EXPECT_EQ(doc["run"]["time"], "14:05");
      EXPECT_EQ(doc["run"]["sn_type"], sn);
      EXPECT_EQ(doc["experiment"]["factors"].size(), static_cast<std::size_t>(e.factors));
      EXPECT_EQ(doc["runs"].size(), 8u);
      EXPECT_TRUE(doc["statistics"].is_object()) << what;
      // One quantity stands in two places of the document, and both must carry the same number.
      EXPECT_EQ(doc["statistics"]["optimum"]["classic_band_db"],
                doc["optimum"]["sd_prediction_db"]) << what;
      ExpectValuesOfTheReports(doc, *run.files, e.base, what);
      ExpectSettingsOfTheRunLog(doc, *run.files, e.base, sn, what);
    }
  }
  // Stopped runs skip the checks above, so a floor is needed: at least ten of the 25 combinations
  // must have produced a complete document.
  EXPECT_GE(documents, 10);
}

TEST(ResultsJsonTest, InteractiveRunKeepsTheTypedSettingsAndLatin1Texts) {
  std::string parameter = PlatingParameterFile();
  // Seven bytes replace seven, so the length of the file does not change. The single byte C4 must
  // come out as the two bytes C3 84 in the title checked below.
  parameter.replace(0, 7, "PL\xC4TING");  // "PLÄTING" in Latin-1
  RunOptions options;
  options.json_path = "r.json";
  // The answers are used in order: after the type "1" come the nominal levels, two settings
  // passes, and a row of zeros that ends the passes without being recorded as one.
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
  // Both passes refer to the same typed nominal levels, so their nominal value must be equal
  // although their own levels differ.
  EXPECT_EQ(settings["passes"][0]["nominal_db"], settings["passes"][1]["nominal_db"]);
  EXPECT_TRUE(settings["passes"][0]["characteristic"].is_object());
}

// Names longer than their report cells reach the document, the page and
// the plot whole; texts that are valid UTF-8 (names, title, file names) stay
// as they are. The reports keep their cut names.
TEST(ResultsJsonTest, TextsAreWholeAndValidUtf8StaysAsItIs) {
  std::string parameter = PlatingParameterFile();
  // Replaces the first occurrence only, and `from` must occur: with npos as the position,
  // std::string::replace throws. That is why "LOW" changes a level of the first factor alone.
  const auto replace = [&](std::string* text, const std::string& from, const std::string& to) {
    text->replace(text->find(from), from.size(), to);
  };
  replace(&parameter, "PLATING", "PLACAGE \xC3\xA9PAIS");          // é in UTF-8
  replace(&parameter, "BATH TEMP", "BATH TEMPERATURE");
  replace(&parameter, "LOW", "LOW SETTING");
  replace(&parameter, "OPERATOR", "OPERATOR ON DUTY");
  replace(&parameter, "NIGHT", "NIGHT SHIFT");
  std::string measurements = RoughnessMeasurementFile();
  replace(&measurements, "ROUGHNESS", "SURFACE ROUGHNESS RA");
  replace(&measurements, "MICRON", "\xC2\xB5m");                   // µm in UTF-8
  RunOptions options;
  options.json_path = "r.json";
  options.html_path = "p.html";
  options.effects_svg_path = "e.svg";
  const std::string base = "\xC3\xA9";  // é
  ScriptedRun run = RunWithOptions({{base + ".PAR", parameter}, {base + ".DAT", measurements}},
                                   {"", base + ".PAR", "", "1", "0,0,0,0,0", "0,0,0,0,0"},
                                   options);
  ASSERT_EQ(run.exit_status, 0);
  const json doc = json::parse(run.outputs->Contents("r.json"));
  EXPECT_EQ(SchemaViolations(doc, ResultsSchema()), std::vector<std::string>());
  EXPECT_EQ(doc["run"]["parameter_file"], "\xC3\xA9.PAR");
  EXPECT_EQ(doc["experiment"]["title"], "PLACAGE \xC3\xA9PAIS THICKNESS STUDY");
  EXPECT_EQ(doc["experiment"]["characteristic"], "SURFACE ROUGHNESS RA");
  EXPECT_EQ(doc["experiment"]["units"], "\xC2\xB5m");
  EXPECT_EQ(doc["experiment"]["factors"][0]["name"], "BATH TEMPERATURE");
  EXPECT_EQ(doc["experiment"]["factors"][0]["levels"], json::parse(R"(["LOW SETTING", "HIGH"])"));
  EXPECT_EQ(doc["experiment"]["noise_factors"][0]["name"], "OPERATOR ON DUTY");
  EXPECT_EQ(doc["experiment"]["noise_factors"][0]["levels"],
            json::parse(R"(["DAY", "NIGHT SHIFT"])"));
  for (const char* output : {"p.html", "e.svg"}) {
    const std::string text = run.outputs->Contents(output);
    for (const char* whole : {"BATH TEMPERATURE", "LOW SETTING", "SURFACE ROUGHNESS RA",
                              "\xC2\xB5m"}) {
      EXPECT_NE(text.find(whole), std::string::npos) << output << ": " << whole;
    }
    // These four bytes are what the two bytes of µ become when they are taken for Latin-1 and
    // encoded again: C2 turns into C3 82, and B5 into C2 B5.
    EXPECT_EQ(text.find("\xC3\x82\xC2\xB5"), std::string::npos) << output;  // no "Âµ"
  }
  const std::vector<std::string> table41 = ReportLines(*run.files, base + "1.OUT");
  // "BATH TEMPE" has ten characters. Finding it here, and finding the eleven of "BATH TEMPER"
  // nowhere below, pins the cut of the report cell at ten.
  EXPECT_TRUE(std::any_of(table41.begin(), table41.end(), [](const std::string& l) {
    return l.find("BATH TEMPE") != std::string::npos;
  }));
  EXPECT_FALSE(std::any_of(table41.begin(), table41.end(), [](const std::string& l) {
    return l.find("BATH TEMPER") != std::string::npos;
  }));
}

}  // namespace
}  // namespace l8

namespace l8 {
namespace {

// The document is written from the typed record: each value the record
// leaves empty is a null, each it holds is written under its key.
TEST(ResultsJsonTest, TheRecordsEmptyValuesAreNullsAndItsValuesAreWritten) {
  RunResults r;
  r.aborted = true;
  AnalysedFactor a;
  a.letter = "A";
  a.level_means_db = {-1.5, 0.25};
  r.factors = {a};
  json doc = ResultsJson(r);
  EXPECT_EQ(doc["aborted"], true);
  for (const char* key : {"sd_factor_db", "pooled_error", "pooling_rule", "optimum", "settings",
                          "statistics"}) {
    EXPECT_TRUE(doc[key].is_null()) << key;
  }
  for (const char* key : {"percent", "f_ratio", "pooled", "optimum_level", "sd_db"}) {
    EXPECT_TRUE(doc["factors"][0][key].is_null()) << key;
  }
  EXPECT_EQ(doc["factors"][0]["level_means_db"], json::parse("[-1.5, 0.25]"));
  r.sd_factor_db = 0.5;
  // A false has to be written as false: it is a value the record holds, unlike the empty state
  // that gave a null above.
  r.factors[0].pooled = false;
  // `aborted` is still true, yet the settings must now appear: what the record holds decides
  // between value and null, not the flag. The pass without a characteristic gives a null inside an
  // object that is otherwise filled.
  r.settings = ResultsSettings{{1, 2}, {ResultsSettingsPass{{2, 0}, -3, 4, std::nullopt}}};
  doc = ResultsJson(r);
  EXPECT_EQ(doc["sd_factor_db"], 0.5);
  EXPECT_EQ(doc["factors"][0]["pooled"], false);
  // The integers in the expected text equal the document's numbers because nlohmann::json compares
  // numbers by value, so -3 equals -3.0.
  EXPECT_EQ(doc["settings"], json::parse(R"({"nominal": [1, 2], "passes": [{"levels": [2, 0],
      "nominal_db": -3, "predicted_db": 4, "characteristic": null}]})"));
  // The direct text form and the tree passed through JsonText must agree byte for byte, so a key
  // added to one has to be added to the other.
  EXPECT_EQ(ResultsJsonText(r), JsonText(doc));
}

}  // namespace
}  // namespace l8
