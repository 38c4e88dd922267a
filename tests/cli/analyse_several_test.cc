// Several responses on one sheet: each analysed as it is alone, the grey
// relational grades against a computation by hand, weights and zeta, a
// constant response refused, and the confirmation runs with their
// verdicts and exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/analyse_command.h"
#include "cli/command_line.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "support/command_end.h"
#include "support/json_schema.h"

namespace l8 {
namespace {

// An L9 with a roughness Ra (smaller is better) and a removal rate MRR
// (larger is better), two readings each.
constexpr const char* kMachining =
    "A,B,C,D,Ra1,Ra2,MRR1,MRR2\n"
    "1,1,1,1,2.1,2.3,10,11\n"
    "1,2,2,2,3.2,3.0,12,13\n"
    "1,3,3,3,4.1,4.4,15,14\n"
    "2,1,2,3,1.5,1.7,9,9.5\n"
    "2,2,3,1,2.5,2.2,14,15\n"
    "2,3,1,2,3.6,3.9,16,17\n"
    "3,1,3,2,1.1,1.2,7,8\n"
    "3,2,1,3,2.9,3.1,11,10\n"
    "3,3,2,1,3.3,3.5,13,12\n";

// The readings of kMachining again as numbers, row k holding run k + 1, for GradesByHand to start
// from. The sheet's text and these two tables must change together, or the hand computation grades
// other data than the command does.
const double kRa[9][2] = {{2.1, 2.3}, {3.2, 3.0}, {4.1, 4.4}, {1.5, 1.7}, {2.5, 2.2},
                          {3.6, 3.9}, {1.1, 1.2}, {2.9, 3.1}, {3.3, 3.5}};
const double kMrr[9][2] = {{10, 11}, {12, 13}, {15, 14}, {9, 9.5}, {14, 15},
                           {16, 17}, {7, 8},   {11, 10}, {13, 12}};

// Keeps its inputs and outputs over several calls of Run, so a test can read a document written by
// an earlier call until a later one writes under the same name.
struct SeveralRun {
  MemoryFileSystem inputs;
  MemoryOutputFiles outputs;

  // Takes the options as typed and sends them through ReadCommandLine, so the tests cover the
  // parsing of repeated and NAME=VALUE options as well as the analysis. The sheet is fixed to
  // m.csv, which a test has to add to the inputs before it calls this.
  CommandEnd Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"analyse", "m.csv"});
    const Result<CommandLine> read = ReadCommandLine(arguments);
    // A command line that is refused ends in the same form as a refused analysis, so a test
    // compares exit status and message without knowing which of the two stages spoke.
    if (!read.ok()) return EndOf(Result<CommandOutput>(read.status()));
    return EndOf(RunAnalyse(*read.value().analyse, inputs, outputs, "1.0.0"));
  }
  nlohmann::json Document(const std::string& name) {
    return nlohmann::json::parse(outputs.Contents(name));
  }
};

// The grades of the nine runs by the textbook steps, written out here.
std::vector<double> GradesByHand(double w_ra, double w_mrr, double zeta) {
  std::vector<double> ra, mrr;
  for (int k = 0; k < 9; ++k) {
    // Smaller is better: minus ten times the log of the mean square. Run 1 has (4.41 + 5.29) / 2 =
    // 4.85, which gives about -6.86 dB.
    ra.push_back(-10 * std::log10((kRa[k][0] * kRa[k][0] + kRa[k][1] * kRa[k][1]) / 2));
    // Larger is better: the same on the reciprocals' squares. Run 1 has (1/100 + 1/121) / 2 =
    // 0.00913, which gives about 20.39 dB.
    mrr.push_back(-10 * std::log10((1 / (kMrr[k][0] * kMrr[k][0]) + 1 / (kMrr[k][1] * kMrr[k][1])) / 2));
  }
  // Scales the ratios to 0 for the worst run and 1 for the best, then turns the distance from the
  // best into a coefficient. With zeta 0.5 the best run gets 0.5 / 0.5 = 1 and the worst 0.5 / 1.5
  // = 1/3. The ratios must not all be equal, as hi - lo is a divisor.
  const auto coefficients = [zeta](const std::vector<double>& eta) {
    const double lo = *std::min_element(eta.begin(), eta.end());
    const double hi = *std::max_element(eta.begin(), eta.end());
    std::vector<double> xi;
    // Each response reaches x = 1 and x = 0 somewhere, so delta min is 0 and max 1.
    for (double e : eta) xi.push_back(zeta / (1 - (e - lo) / (hi - lo) + zeta));
    return xi;
  };
  const std::vector<double> a = coefficients(ra), b = coefficients(mrr);
  std::vector<double> grades;
  // Dividing by the sum of the weights makes only their proportion count: 3 and 1 grade as 0.75
  // and 0.25 do.
  for (int k = 0; k < 9; ++k) grades.push_back((w_ra * a[k] + w_mrr * b[k]) / (w_ra + w_mrr));
  return grades;
}

// Makes the several_document definition a schema of its own. The definitions are copied under the
// new root because references to them are resolved from there.
nlohmann::json SeveralSchema() {
  const nlohmann::json schema = AnalysisSchema();
  nlohmann::json several = schema["$defs"]["several_document"];
  several["$defs"] = schema["$defs"];
  return several;
}

// Analyses both responses in one run, then each alone with the other's two columns ignored, and
// expects the same numbers in every compared section. Exact equality is meant: a second response
// must not shift even the last digit of the first.
TEST(AnalyseSeveralTest, EachResponseIsItsOwnAnalysisAndTheGradesAreTheTextbookOnes) {
  SeveralRun run;
  run.inputs.Add("m.csv", kMachining);
  const CommandEnd both = run.Run({"--response", "Ra:smaller", "--response", "MRR:larger",
                                   "--units", "Ra=um", "--json", "m.json", "--plots", "p", "-q"});
  ASSERT_EQ(both.exit_status, 0) << both.err;
  const nlohmann::json doc = run.Document("m.json");
  EXPECT_EQ(SchemaViolations(doc, SeveralSchema()), std::vector<std::string>());
  EXPECT_EQ(doc["experiment"]["responses"][0]["units"], "um");
  EXPECT_EQ(doc["experiment"]["responses"][1]["sn_type"], "larger");
  const struct Alone {
    const char* response;
    const char* sn;
    const char* other;
  } alone[] = {{"Ra", "smaller", "MRR"}, {"MRR", "larger", "Ra"}};
  for (int i = 0; i < 2; ++i) {
    const std::string other = alone[i].other;
    const CommandEnd single =
        run.Run({"--response", alone[i].response, "--sn", alone[i].sn, "--ignore", other + "1",
                 "--ignore", other + "2", "--json", "one.json", "-q"});
    ASSERT_EQ(single.exit_status, 0) << single.err;
    // Both passes of the loop write one.json, so it is read here before the next pass replaces it.
    const nlohmann::json one = run.Document("one.json");
    // Without confirmation runs a single response's document lacks this key altogether; with them
    // it is there and null, as the confirmation test checks.
    EXPECT_EQ(one.count("combined"), 0u);
    nlohmann::json expected = doc["responses"][i];
    EXPECT_EQ(expected["name"], alone[i].response);
    for (const char* key : {"runs", "anova", "anova_mean", "response", "interactions", "optimum",
                            "predictions", "adjustment"}) {
      EXPECT_EQ(expected[key], one[key]) << alone[i].response << " " << key;
    }
  }
  // The command was given neither --weight nor --zeta, so this also pins the defaults: equal
  // weights and a zeta of 0.5.
  const std::vector<double> grades = GradesByHand(1, 1, 0.5);
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(doc["combined"]["runs"][k]["grade"].get<double>(), grades[k], 1e-12) << k;
  }
  EXPECT_EQ(doc["combined"]["weights"], nlohmann::json({{"Ra", 0.5}, {"MRR", 0.5}}));
  EXPECT_EQ(doc["combined"]["optimum"]["responses"][0]["name"], "Ra");
  EXPECT_EQ(doc["confirmations"], nullptr);
  // With several responses each plot's file name starts with the response's name, which keeps the
  // plots of Ra and MRR apart in one folder.
  for (const char* plot : {"p/Ra-effects-sn.svg", "p/Ra-effects-mean.svg", "p/MRR-effects-sn.svg",
                           "p/MRR-effects-mean.svg"}) {
    EXPECT_TRUE(run.outputs.Exists(plot)) << plot;
  }
}

TEST(AnalyseSeveralTest, WeightsAndZetaAndTheRefusals) {
  SeveralRun run;
  run.inputs.Add("m.csv", kMachining);
  // MRR is given no weight and counts as 1, so Ra has 3 / (3 + 1) = 0.75 and MRR 0.25.
  const CommandEnd weighted =
      run.Run({"--response", "Ra:smaller", "--response", "MRR:larger", "--weight", "Ra=3",
               "--zeta", "0.8", "--json", "w.json", "-q"});
  ASSERT_EQ(weighted.exit_status, 0) << weighted.err;
  const nlohmann::json doc = run.Document("w.json");
  EXPECT_EQ(doc["combined"]["weights"], nlohmann::json({{"Ra", 0.75}, {"MRR", 0.25}}));
  EXPECT_EQ(doc["combined"]["zeta"], 0.8);
  const std::vector<double> grades = GradesByHand(3, 1, 0.8);
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(doc["combined"]["runs"][k]["grade"].get<double>(), grades[k], 1e-12) << k;
  }
  const CommandEnd none = run.Run({"--response", "Ra", "--response", "MRR", "--combine", "none",
                                   "--json", "n.json", "-q"});
  ASSERT_EQ(none.exit_status, 0) << none.err;
  EXPECT_EQ(run.Document("n.json")["combined"], nullptr);

  // z reads 5 in all four runs, so its ratios have no spread to scale by. The fault lies in the
  // data, hence exit status 1 and not the 2 of a wrong option.
  SeveralRun constant;
  constant.inputs.Add("m.csv",
                      "A,B,y1,z1\n1,1,2,5\n1,2,3,5\n2,1,4,5\n2,2,5,5\n");
  const CommandEnd flat = constant.Run({"--response", "y", "--response", "z:raw"});
  EXPECT_EQ(flat.exit_status, 1);
  EXPECT_EQ(flat.err, "l8static: m.csv: the response z has the same S/N value in every run: it "
                      "cannot be combined\n");

  const struct Refusal {
    std::vector<std::string> args;
    std::string err;
  } refusals[] = {
      {{"--response", "Ra", "--response", "MRR", "--ideal", "1"},
       "l8static: --ideal 1: with several responses, write NAME=VALUE\n"},
      {{"--response", "Ra", "--response", "MRR", "--weight", "Rz=2"},
       "l8static: --weight Rz=2: \"Rz\" is not one of the responses\n"},
      {{"--response", "Ra", "--combine", "grey"},
       "l8static: --combine grey: the grey relational compromise needs two responses or more\n"},
      {{"--require-confirmed"},
       "l8static: --require-confirmed: give the confirmation sheet with --confirm FILE\n"},
      {{"--response", "Ra", "--response", "Ra"}, "l8static: --response Ra is given twice\n"},
      {{"--ideal", "1", "--ideal", "2"}, "l8static: --ideal is given twice\n"},
  };
  for (const Refusal& r : refusals) {
    const CommandEnd end = run.Run(r.args);
    EXPECT_EQ(end.exit_status, 2) << r.err;
    EXPECT_EQ(end.err, r.err);
  }
  // At zeta 0 the best run's coefficient would be 0 / 0; 1.5 lies above the accepted range.
  for (const char* zeta : {"0", "1.5"}) {
    EXPECT_EQ(run.Run({"--response", "Ra", "--response", "MRR", "--zeta", zeta}).exit_status, 2);
  }
  // The column y11 fits both responses: y followed by 11, and y1 followed by 1.
  SeveralRun shared;
  shared.inputs.Add("m.csv", "A,B,y1,y11\n1,1,2,5\n1,2,3,6\n2,1,4,5\n2,2,5,7\n");
  const CommandEnd overlap = shared.Run({"--response", "y", "--response", "y1"});
  EXPECT_EQ(overlap.exit_status, 1) << overlap.err;
}

// Set 1 (A3 B1 C1 D1, two rows) at the S/N optimum of Ra, near its
// prediction; set 2 (A1 B3 C3 D3, one row) far from it.
constexpr const char* kConfirmation =
    "A,B,C,D,Ra1,Ra2,MRR1,MRR2\n"
    "3,1,1,1,1.2,1.3,9,9\n"
    "1,3,3,3,9.0,9.5,1,2\n"
    "3,1,1,1,1.3,1.1,9.5,9\n";

TEST(AnalyseSeveralTest, ConfirmationSetsGetTheirVerdictsAndRequireConfirmedEndsWithThree) {
  SeveralRun run;
  run.inputs.Add("m.csv", kMachining);
  run.inputs.Add("c.csv", kConfirmation);
  const std::vector<std::string> args = {"--response", "Ra:smaller", "--response", "MRR:larger",
                                         "--confirm", "c.csv", "--json", "c.json",
                                         "--html", "c.html", "-q"};
  // Set 2 is not confirmed, yet the run ends with 0: a verdict changes the exit status only under
  // --require-confirmed.
  const CommandEnd end = run.Run(args);
  ASSERT_EQ(end.exit_status, 0) << end.err;
  nlohmann::json doc = run.Document("c.json");
  EXPECT_EQ(SchemaViolations(doc, SeveralSchema()), std::vector<std::string>());
  // This and ra below refer into doc, and ra is still compared further down, so doc must not be
  // assigned anew in between.
  const nlohmann::json& sets = doc["confirmations"];
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0]["levels"], nlohmann::json({3, 1, 1, 1}));
  // Rows 1 and 3 of the confirmation sheet have the same levels and form one set, though another
  // row stands between them.
  EXPECT_EQ(sets[0]["rows"], 2);
  EXPECT_EQ(sets[1]["rows"], 1);
  const nlohmann::json& ra = sets[0]["responses"][0];
  EXPECT_EQ(ra["name"], "Ra");
  // The first row's own ratio: (1.44 + 1.69) / 2 = 1.565, about -1.95 dB.
  EXPECT_NEAR(ra["row_db"][0].get<double>(), -10 * std::log10((1.44 + 1.69) / 2), 1e-12);
  EXPECT_NEAR(ra["observed_mean"].get<double>(), (1.2 + 1.3 + 1.3 + 1.1) / 4, 1e-12);
  // The interval's half width: t sqrt(V_e (1/n_eff + 1/r)), the S/N model's
  // error 2.4275 on 4 dof with A and B kept (n_eff = 9/5), r = 2.
  const double half = (ra["prediction_interval_db"][1].get<double>() -
                       ra["prediction_interval_db"][0].get<double>()) / 2;
  // The factor 2.7764 is Student's t for a two-sided 95% interval on 4 degrees of freedom. 5/9 is
  // 1 / n_eff: one for the mean and two each for A and B, over nine runs. With the error 2.4275
  // the half width is about 2.7764 * sqrt(2.4275 * 1.0556) = 4.44 dB.
  const double ve = doc["responses"][0]["anova"]["after_pooling"]["error_ms"].get<double>();
  EXPECT_NEAR(half, 2.7764451051977987 * std::sqrt(ve * (5.0 / 9 + 1.0 / 2)), 1e-9);
  EXPECT_EQ(ra["confirmed_db"], true);
  EXPECT_EQ(ra["confirmed_mean"], true);
  EXPECT_EQ(sets[1]["responses"][0]["confirmed_db"], false);
  EXPECT_EQ(sets[1]["responses"][1]["confirmed_mean"], false);

  const std::string& page = run.outputs.Contents("c.html");
  for (const char* part : {"<h1>Ra</h1>", "<h1>MRR</h1>", "id=\"compromise\"", "id=\"grade-table\"",
                           "id=\"confirmation-table\"", "not confirmed",
                           "an interaction that matters", "id=\"r2-response\"",
                           "id=\"grade-predictions\""}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(page.find("id=\"response\""), std::string::npos);  // every group's ids apart
  // One response with confirmation runs keeps the single layout.
  const CommandEnd one = run.Run({"--response", "Ra", "--ignore", "MRR1", "--ignore", "MRR2",
                                  "--confirm", "c.csv", "--json", "one.json", "-q"});
  ASSERT_EQ(one.exit_status, 0) << one.err;
  const nlohmann::json single = run.Document("one.json");
  EXPECT_EQ(SchemaViolations(single, AnalysisSchema()), std::vector<std::string>());
  EXPECT_EQ(single["combined"], nullptr);
  // The verdict on Ra must be the same whether or not MRR is analysed beside it.
  EXPECT_EQ(single["confirmations"][0]["responses"][0], ra);

  // Only the flag is added, so the document must equal the earlier one in full while the exit
  // status becomes 3.
  std::vector<std::string> strict = args;
  strict.push_back("--require-confirmed");
  const CommandEnd required = run.Run(strict);
  EXPECT_EQ(required.exit_status, 3);
  EXPECT_EQ(required.err, "l8static: a confirmation set is not confirmed (--require-confirmed)\n");
  EXPECT_EQ(run.Document("c.json"), doc);  // written all the same

  // Rows are counted with the header as row 1, so the unknown level 4 on the second data line is
  // reported in row 3.
  run.inputs.Add("c.csv", "A,B,C,D,Ra1,Ra2,MRR1,MRR2\n3,1,1,1,1.2,1.3,9,9\n4,1,1,1,1,1,1,1\n");
  const CommandEnd unknown = run.Run(args);
  EXPECT_EQ(unknown.exit_status, 1);
  EXPECT_EQ(unknown.err, "l8static: c.csv: row 3: \"4\" is not a level of \"A\", whose levels are "
                         "\"1\", \"2\", \"3\"\n");
  run.inputs.Add("c.csv", "A,B,C,D,Ra1,Ra2,MRR1,MRR2\n3,1,1,1,1.2,1.3,9,0\n");
  EXPECT_EQ(run.Run(args).err, "l8static: c.csv: row 2: MRR: an observation is 0, so the larger "
                               "ratio needs a division by 0\n");
  // The confirmation sheet is an input too, so an output may not replace it.
  EXPECT_EQ(run.Run({"--response", "Ra", "--response", "MRR", "--confirm", "c.csv", "--json",
                     "c.csv"}).exit_status, 2);
}

}  // namespace
}  // namespace l8
