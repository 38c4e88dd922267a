// The analyse command from the sheet's bytes to its outputs: the document
// (following its schema) and the summary of a catalogue array, a design
// that is no catalogue array, the options that name what the sheet does not
// have, a refused sheet, and the outputs it will not write.
#include "cli/analyse_command.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "doe/catalogue.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "support/command_end.h"
#include "support/json_schema.h"
#include "support/large_sheet.h"
#include "support/sample_files.h"
#include "support/stop_at.h"

namespace l8 {
namespace {

struct AnalyseRun {
  MemoryFileSystem inputs;
  MemoryOutputFiles outputs;

  CommandEnd Run(const AnalyseRequest& request) {
    return EndOf(RunAnalyse(request, inputs, outputs, "1.0.0"));
  }
};

AnalyseRequest SheetRequest(const std::string& sheet) {
  AnalyseRequest request;
  request.sheet = sheet;
  return request;
}

TEST(AnalyseCommandTest, AnalysesACatalogueArrayIntoItsDocumentAndSummary) {
  AnalyseRun run;
  run.inputs.Add("l9.csv", L9MachiningSheet());
  AnalyseRequest request = SheetRequest("l9.csv");
  request.json = "l9.json";
  request.pool = " b,D";  // echoed as typed, each term trimmed
  request.predictions = {"Speed=high,Feed=fine", "1,1,0,0"};
  const CommandEnd result = run.Run(request);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const nlohmann::json doc = nlohmann::json::parse(run.outputs.Contents("l9.json"));
  EXPECT_EQ(SchemaViolations(doc, AnalysisSchema()), std::vector<std::string>());
  EXPECT_EQ(doc["array"]["name"], "L9");
  EXPECT_EQ(doc["array"]["columns"], nlohmann::json({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}}));
  EXPECT_EQ(doc["experiment"]["sheet"], "l9.csv");
  EXPECT_EQ(doc["experiment"]["pooling_rule"], "b,D");
  EXPECT_EQ(doc["anova"]["pooled"], nlohmann::json({"B", "D"}));
  EXPECT_EQ(doc["predictions"][0]["levels"], nlohmann::json({3, 1, 0, 0}));
  EXPECT_EQ(doc["predictions"][1]["levels"], nlohmann::json({1, 1, 0, 0}));
  EXPECT_EQ(doc["factors"][2]["level_names"], nlohmann::json({"shallow", "medium", "deep"}));
  EXPECT_EQ(result.out.rfind("Analysis of l9.csv: L9, 9 runs, S/N smaller, pooling b,D\n", 0), 0u)
      << result.out;
  for (const char* part : {"Response table of the S/N ratio (dB)", "A Speed", "Response table of the mean",
                           "Analysis of variance of the S/N ratio\nBefore pooling",
                           "After pooling (pooled: B, D)", "  B pooled: named in the pooling list\n",
                           "Analysis of variance of the mean (on the 18 readings)\n",
                           "Optimum: ", "Prediction: A3 (Speed = high), B1 (Feed = fine)",
                           "  B1 does not change the predicted S/N (pooled in the S/N model)\n",
                           "    as root mean square: "}) {
    EXPECT_NE(result.out.find(part), std::string::npos) << part << "\n" << result.out;
  }
}

// Twenty-seven two-level factors F1 ... F27 on the L32, lettered A to Z
// and AA: A on column 1, AA on column 2 with their interaction on column 3
// left free, B to Z on columns 4 to 28. Two observations a run, with an
// A x AA interaction in them.
std::string PastZSheet() {
  const OrthogonalArray& l32 = *FindArray("L32");
  std::vector<int> columns = {1};
  for (int c = 4; c <= 28; ++c) columns.push_back(c);
  columns.push_back(2);
  std::string sheet = "run";
  for (std::size_t f = 1; f <= columns.size(); ++f) sheet += ",F" + std::to_string(f);
  sheet += ",y1,y2\n";
  for (int r = 1; r <= l32.Runs(); ++r) {
    sheet += std::to_string(r);
    for (int c : columns) sheet += l32.Level(r, c) == 1 ? ",lo" : ",hi";
    const int a = l32.Level(r, 1), aa = l32.Level(r, 2);
    const double y = 5 + a + 0.5 * aa + (a == aa ? 1.5 : 0) + 0.01 * (r % 5);
    sheet += "," + std::to_string(y) + "," + std::to_string(y + 0.2) + "\n";
  }
  return sheet;
}

// Letters past Z name their factors and terms in every output: the
// document, the summary, the page's tables and the interaction plot.
TEST(AnalyseCommandTest, FactorsPastZHaveTheirTwoLetterTerms) {
  AnalyseRun run;
  run.inputs.Add("l32.csv", PastZSheet());
  AnalyseRequest request = SheetRequest("l32.csv");
  request.json = "l32.json";
  request.html = "l32.html";
  request.interactions = {"AA*A"};
  request.pool = "z, aa*a";
  const CommandEnd result = run.Run(request);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  const nlohmann::json doc = nlohmann::json::parse(run.outputs.Contents("l32.json"));
  EXPECT_EQ(doc["experiment"]["pooling_rule"], "z,aa*a");
  EXPECT_EQ(doc["anova"]["before_pooling"]["terms"][27]["term"], "A*AA");
  EXPECT_EQ(doc["anova"]["pooled"], nlohmann::json({"Z", "A*AA"}));
  EXPECT_EQ(doc["interactions"][0]["term"], "A*AA");
  EXPECT_EQ(doc["response"]["sn_db"][26]["letter"], "AA");
  EXPECT_NE(result.out.find("After pooling (pooled: Z, A*AA)"), std::string::npos) << result.out;
  const std::string& page = run.outputs.Contents("l32.html");
  for (const char* part :
       {"<th scope=\"row\">AA. F27</th>", "<th scope=\"row\">A*AA <span class=\"tag\">pooled",
        "<svg class=\"interaction-plot\" data-term=\"A*AA\"", ">A: F1</text>", ">AA: F27</text>",
        ">one line per level of AA, across the levels of A</text>"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
}

TEST(AnalyseCommandTest, TheDocumentOnStandardOutputSilencesTheSummary) {
  AnalyseRun run;
  run.inputs.Add("l9.csv", L9MachiningSheet());
  AnalyseRequest request = SheetRequest("l9.csv");
  request.json = "-";
  const CommandEnd result = run.Run(request);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(nlohmann::json::parse(run.outputs.Contents("-"))["format"], "l8static-array-analysis");
  request.json = "";
  request.quiet = true;
  EXPECT_EQ(run.Run(request).out, "");
}

TEST(AnalyseCommandTest, ThePageAndThePlotAreWrittenWithTheTextsAskedFor) {
  AnalyseRun run;
  run.inputs.Add("trials/l9.csv", L9MachiningSheet());
  AnalyseRequest request = SheetRequest("trials/l9.csv");
  request.json = "l9.json";
  request.html = "l9.html";
  request.effects_svg = "l9.svg";
  ASSERT_EQ(run.Run(request).exit_status, 0);
  EXPECT_EQ(run.outputs.writes(), std::vector<std::string>({"l9.json", "l9.html", "l9.svg"}));
  // The defaults: the sheet's file name without its folder, y, no units.
  nlohmann::json experiment = nlohmann::json::parse(run.outputs.Contents("l9.json"))["experiment"];
  EXPECT_EQ(experiment["title"], "l9.csv");
  EXPECT_EQ(experiment["characteristic"], "y");
  EXPECT_EQ(experiment["units"], "");
  const std::string& page = run.outputs.Contents("l9.html");
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<h1>l9.csv</h1>"), std::string::npos);
  const std::string& svg = run.outputs.Contents("l9.svg");
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg id=\"effects-plot\"", 0),
            0u);
  // Given texts, a Latin-1 byte taken as its character; a page on standard
  // output silences the summary.
  request.title = "Turning <trial>";
  request.characteristic = "Ra";
  request.units = "\xB5m";
  request.html = "-";
  const CommandEnd result = run.Run(request);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  experiment = nlohmann::json::parse(run.outputs.Contents("l9.json"))["experiment"];
  EXPECT_EQ(experiment["title"], "Turning <trial>");
  EXPECT_EQ(experiment["characteristic"], "Ra");
  EXPECT_EQ(experiment["units"], "\xC2\xB5m");
  EXPECT_NE(run.outputs.Contents("-").find("<h1>Turning &lt;trial&gt;</h1>"), std::string::npos);
  EXPECT_NE(run.outputs.Contents("l9.svg").find("Ra: main effects"), std::string::npos);
}

// Every plot its own file in the --plots folder, made when missing: the
// S/N and the means' effects (also without --target) and each interaction;
// a file there is checked as any output is, and --effects-svg stays the S/N
// plot. The document tells the response name and each run's missing cells.
TEST(AnalyseCommandTest, PlotsGoToTheirFolderOneFileEach) {
  AnalyseRun run;
  run.inputs.Add("l8.csv",
                 "Speed,Feed,Depth,Ra 1,Ra 2\n"
                 "low,fine,thin,4.1,4.3\nlow,fine,thick,4.5,\nlow,coarse,thin,5.2,5.0\n"
                 "low,coarse,thick,5.0,5.1\nhigh,fine,thin,6.1,6.0\nhigh,fine,thick,6.4,6.6\n"
                 "high,coarse,thin,7.0,7.2\nhigh,coarse,thick,7.3,7.1\n");
  AnalyseRequest request = SheetRequest("l8.csv");
  request.response = "Ra";
  request.interactions = {"B*A"};
  request.plots = "plots/";
  request.json = "l8.json";
  request.effects_svg = "sn.svg";
  const CommandEnd result = run.Run(request);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(run.outputs.folders(), std::vector<std::string>{"plots/"});
  EXPECT_EQ(run.outputs.writes(),
            std::vector<std::string>({"l8.json", "sn.svg", "plots/effects-sn.svg",
                                      "plots/effects-mean.svg", "plots/interaction-B-A.svg"}));
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  EXPECT_EQ(run.outputs.Contents("plots/effects-sn.svg"), run.outputs.Contents("sn.svg"));
  EXPECT_EQ(run.outputs.Contents("plots/effects-mean.svg")
                .rfind(declaration + "<svg id=\"mean-effects-plot\"", 0),
            0u);
  EXPECT_EQ(run.outputs.Contents("plots/interaction-B-A.svg")
                .rfind(declaration + "<svg class=\"interaction-plot\"", 0),
            0u);
  const nlohmann::json doc = nlohmann::json::parse(run.outputs.Contents("l8.json"));
  EXPECT_EQ(doc["experiment"]["response"], "Ra");
  EXPECT_EQ(doc["runs"][1]["missing"], 1);
  EXPECT_EQ(doc["runs"][0]["missing"], 0);
  EXPECT_NE(result.out.find("\nmissing: run 2 Ra 2\n"), std::string::npos) << result.out;

  // A file of the folder is an output like the others: checked before any
  // is written.
  AnalyseRun clash;
  clash.inputs.Add("l8.csv", run.inputs.Contents("l8.csv"));
  request.plots = "plots";
  request.json = "plots/effects-mean.svg";
  const CommandEnd refused = clash.Run(request);
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_EQ(refused.err,
            "l8static: --plots plots/effects-mean.svg would replace the output of --json\n");
  EXPECT_TRUE(clash.outputs.writes().empty());
}

TEST(AnalyseCommandTest, ADesignThatIsNoCatalogueArrayHasNoArray) {
  // A full two-by-three factorial: orthogonal, but no catalogue array has
  // six runs.
  AnalyseRun run;
  run.inputs.Add("six.csv",
                 "A,B,y1\n"
                 "a1,b1,1\n"
                 "a1,b2,2\n"
                 "a1,b3,4\n"
                 "a2,b1,3\n"
                 "a2,b2,5\n"
                 "a2,b3,8\n");
  AnalyseRequest request = SheetRequest("six.csv");
  request.json = "six.json";
  request.html = "six.html";
  request.pool = "none";
  const CommandEnd result = run.Run(request);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  // The page says so, and shows no column for the factors.
  const std::string& page = run.outputs.Contents("six.html");
  EXPECT_NE(page.find("on an orthogonal design that is no catalogue array: 2 factors in 6 runs"),
            std::string::npos);
  EXPECT_NE(page.find("<th scope=\"row\">A. A</th><td class=\"num\">\xE2\x80\x93</td>"),
            std::string::npos);
  const nlohmann::json doc = nlohmann::json::parse(run.outputs.Contents("six.json"));
  EXPECT_EQ(SchemaViolations(doc, AnalysisSchema()), std::vector<std::string>());
  EXPECT_TRUE(doc["array"].is_null());
  EXPECT_TRUE(doc["factors"][0]["column"].is_null());
  EXPECT_EQ(result.out.rfind("Analysis of six.csv: orthogonal design, 6 runs", 0), 0u);
}

// The summary gives each factor its part in the two models, says what a
// typed level of a factor pooled in the S/N model does, names the runs a
// resolution floored and why an analysis stays on the run means.
TEST(AnalyseCommandTest, TheSummaryTellsEachFactorsPartInBothModels) {
  const struct {
    const char* what;
    const char* sheet;
    std::function<void(AnalyseRequest&)> change;
    std::vector<std::string> lines;  // whole lines of the summary
  } kCases[] = {
      {"no target", ScaledL8Sheet(),
       [](AnalyseRequest& r) {
         r.sn = "nominal";
         r.predictions = {"1,1,0,1,0"};
       },
       {"Analysis of variance of the mean (on the 24 readings)",
        "  C Scale: moves the mean only: choose its level for the mean you want (level means "
        "33.0533, 47.8337)",
        "  E Coat: no effect found: any level",
        "  D1 does not change the predicted S/N (pooled in the S/N model)",
        "  predicted mean 36.8643, effective replications 12.000"}},
      {"a target", ScaledL8Sheet(),
       [](AnalyseRequest& r) {
         r.sn = "nominal";
         r.target = 40;
       },
       {"  C Scale: moves the mean only: level 1 (c1) brings it to the target",
        "  D Gain: moves the mean only: level 2 (d2) brings it to the target",
        "Adjustment to the target 40: C at level 1 (c1), D at level 2 (d2)",
        "  predicted mean 36.6326, 3.3674 from the target"}},
      {"a resolution",
       "A,B,C,y1,y2,y3\na1,b1,c1,10.2,10.5,10.3\na1,b1,c2,11.1,11.6,11.4\n"
       "a1,b2,c1,10.7,10.7,10.7\na1,b2,c2,12.0,12.6,12.2\na2,b1,c1,10.1,10.9,10.5\n"
       "a2,b1,c2,11.3,11.31,11.3\na2,b2,c1,10.8,11.5,11.1\na2,b2,c2,12.2,13.1,12.5\n",
       [](AnalyseRequest& r) {
         r.sn = "nominal";
         r.resolution = 0.1;
       },
       {"Variance floored at the resolution's (H^2 / 12) in runs 3, 6",
        "No effect was found: every term is pooled, so the optimum is the overall mean"}},
      {"a reading missing", "A,B,y1,y2,y3\na1,b1,1,2,3\na1,b2,2,3,4\na2,b1,3,,4\na2,b2,5,6,7\n",
       [](AnalyseRequest& r) { r.sn = "raw"; },
       {"  (run 3 has 2 readings of 3: the analysis is made on the run means)"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    AnalyseRun run;
    run.inputs.Add("s.csv", c.sheet);
    AnalyseRequest request = SheetRequest("s.csv");
    c.change(request);
    const CommandEnd result = run.Run(request);
    ASSERT_EQ(result.exit_status, 0) << result.err;
    for (const std::string& line : c.lines) {
      EXPECT_NE(("\n" + result.out).find("\n" + line + "\n"), std::string::npos)
          << line << "\n" << result.out;
    }
  }
}

TEST(AnalyseCommandTest, RefusesWhatTheSheetOrTheOptionsCannotGive) {
  struct Case {
    std::string what;
    AnalyseRequest request;
    int status;
    std::string err_start;
  };
  auto with = [](auto change) {
    AnalyseRequest request = SheetRequest("l9.csv");
    change(request);
    return request;
  };
  const std::vector<Case> cases = {
      {"missing sheet", SheetRequest("none.csv"), 2, "l8static: cannot open the sheet none.csv: "},
      {"refused sheet", SheetRequest("bad.csv"), 1, "l8static: bad.csv: "},
      {"unknown letter", with([](AnalyseRequest& r) { r.interactions = {"A*Q"}; }), 2,
       "l8static: --interaction A*Q: the sheet has no factor Q\n"},
      {"not a pair", with([](AnalyseRequest& r) { r.interactions = {"AB"}; }), 2,
       "l8static: --interaction AB: write two factor letters joined by *, as A*B\n"},
      {"level count", with([](AnalyseRequest& r) { r.predictions = {"1,2"}; }), 2,
       "l8static: --predict 1,2: give one level per factor (4), 0 to leave one out\n"},
      {"unknown level", with([](AnalyseRequest& r) { r.predictions = {"Speed=fast"}; }), 2,
       "l8static: --predict Speed=fast: factor A has no level fast\n"},
      {"unknown factor", with([](AnalyseRequest& r) { r.predictions = {"Angle=1"}; }), 2,
       "l8static: --predict Angle=1: the sheet has no factor Angle\n"},
      {"unknown pooled factor", with([](AnalyseRequest& r) { r.pool = "B, q "; }), 2,
       "l8static: --pool names q, which is not a term of the model\n"},
      {"pooled term of three", with([](AnalyseRequest& r) { r.pool = "a*b*c"; }), 2,
       "l8static: --pool names a*b*c, which is not a term of the model\n"},
      {"pooled interaction not in the model", with([](AnalyseRequest& r) { r.pool = "c*a"; }), 2,
       "l8static: --pool names c*a, which is not a term of the model\n"},
      {"pooling up at 1", with([](AnalyseRequest& r) { r.pool = "up=1"; }), 2,
       "l8static: --pool up=1: write up=ALPHA with 0 < ALPHA < 1, as up=0.1\n"},
      {"pooling up at no level", with([](AnalyseRequest& r) { r.pool = "up="; }), 2,
       "l8static: --pool up=: write up=ALPHA with 0 < ALPHA < 1, as up=0.1\n"},
      {"a resolution for smaller", with([](AnalyseRequest& r) { r.resolution = 0.01; }), 2,
       "l8static: a resolution needs the S/N type nominal or nominal-variance\n"},
      {"a resolution too fine", with([](AnalyseRequest& r) {
         r.sn = "nominal";
         r.resolution = 1e-101;
       }), 2, "l8static: the resolution must lie within 1e-100 to 1e100\n"},
      {"a reading too small", SheetRequest("tiny.csv"), 1,
       "l8static: tiny.csv: row 3: \"1e-200\" in y1 is too small to analyse (magnitudes from "
       "1e-100 to 1e100 are accepted); give it in other units\n"},
      {"bad type", with([](AnalyseRequest& r) { r.sn = "best"; }), 2,
       "l8static: --sn best: not an S/N type\n"},
      {"onto the sheet", with([](AnalyseRequest& r) { r.json = "l9.csv"; }), 2,
       "l8static: --json l9.csv would replace the sheet l9.csv\n"},
      {"page onto the sheet", with([](AnalyseRequest& r) { r.html = "l9.csv"; }), 2,
       "l8static: --html l9.csv would replace the sheet l9.csv\n"},
      {"plot onto the sheet", with([](AnalyseRequest& r) { r.effects_svg = "l9.csv"; }), 2,
       "l8static: --effects-svg l9.csv would replace the sheet l9.csv\n"},
      {"page onto the document", with([](AnalyseRequest& r) { r.json = r.html = "out"; }), 2,
       "l8static: --html out would replace the output of --json\n"},
      {"plot onto the page", with([](AnalyseRequest& r) { r.html = r.effects_svg = "out"; }), 2,
       "l8static: --effects-svg out would replace the output of --html\n"},
      // The document could be written, but nothing is when a later output
      // cannot be.
      {"plot unwritable",
       with([](AnalyseRequest& r) { r.json = "l9.json", r.effects_svg = "locked.svg"; }), 2,
       "l8static: cannot write locked.svg: Permission denied\n"},
      // Nor when one fails while it is written: the outputs before it and
      // after it (the plots) stay out too.
      {"page fails",
       with([](AnalyseRequest& r) {
         r.json = "l9.json", r.html = "failing.html", r.effects_svg = "l9.svg", r.plots = "plots";
       }),
       2, "l8static: cannot write failing.html: the test makes it fail\n"},
  };
  for (const Case& c : cases) {
    AnalyseRun run;
    run.inputs.Add("l9.csv", L9MachiningSheet());
    run.inputs.Add("bad.csv", "A,B,y1\na1,b1,1\na1,b2,x\n");
    run.inputs.Add("tiny.csv", "A,B,y1\na1,b1,1\na1,b2,1e-200\na2,b1,2\na2,b2,3\n");
    run.outputs.MakeUnwritable("locked.svg");
    run.outputs.FailWrite("failing.html");
    const CommandEnd result = run.Run(c.request);
    EXPECT_EQ(result.exit_status, c.status) << c.what;
    EXPECT_EQ(result.err.rfind(c.err_start, 0), 0u) << c.what << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.what;
    EXPECT_TRUE(run.outputs.writes().empty()) << c.what;
  }
}

// Standard output open on the sheet: the summary, or an output on a
// descriptor there, would be written into it.
TEST(AnalyseCommandTest, NothingIsPrintedIntoTheSheetThroughADescriptor) {
  const struct {
    bool quiet;
    const char* json;
    const char* html;
    const char* err;  // "" when the run ends well
  } cases[] = {
      {false, "", "", "l8static: standard output is the sheet l9.csv\n"},
      {false, "l9.json", "", "l8static: standard output is the sheet l9.csv\n"},
      {false, "-", "", "l8static: --json - (standard output) is the sheet l9.csv\n"},
      {true, "", "/dev/fd/5", "l8static: --html /dev/fd/5 (descriptor 5) is the sheet l9.csv\n"},
      {true, "", "", ""},
      {true, "l9.json", "", ""},
  };
  for (const auto& c : cases) {
    AnalyseRun run;
    run.inputs.Add("l9.csv", L9MachiningSheet());
    for (const char* descriptor : {"-", "/dev/stdout", "/dev/fd/5"}) {
      run.outputs.SetIdentity(descriptor, "l9.csv");
    }
    AnalyseRequest request = SheetRequest("l9.csv");
    request.quiet = c.quiet;
    request.json = c.json;
    request.html = c.html;
    const CommandEnd result = run.Run(request);
    const std::string what = std::string(c.quiet ? "-q " : "") + c.json + "|" + c.html;
    EXPECT_EQ(result.exit_status, *c.err == '\0' ? 0 : 2) << what;
    EXPECT_EQ(result.err, c.err) << what;
    if (*c.err != '\0') {
      EXPECT_TRUE(run.outputs.writes().empty()) << what;
    }
  }
}

// The sheet may be as large as 256 MiB; beyond, it is refused unread.
TEST(AnalyseCommandTest, ASheetBeyond256MiBIsRefused) {
  AnalyseRun run;
  run.inputs.Add("big.csv", std::string((std::size_t{256} << 20) + 1, ' '));
  const CommandEnd result = run.Run(SheetRequest("big.csv"));
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(result.err, "l8static: cannot open the sheet big.csv: it is larger than 256 MiB\n");
}

// A stop raised at any look while the sheet is read, for each of two
// responses, ends the run with its line and nothing written.
TEST(AnalyseCommandTest, AStopWhileTheSheetIsReadEndsTheRun) {
  std::string sheet = "A,B,y1,z1\n";
  for (const char* row : {"1,1,1,5\n", "1,2,2,6\n", "2,1,3,7\n", "2,2,4,9\n"}) sheet += row;
  AnalyseRequest request = SheetRequest("s.csv");
  request.json = "s.json";
  request.responses = {ResponseChoice{}, ResponseChoice{}};
  request.responses[0].name = "y";
  request.responses[1].name = "z";
  for (ResponseChoice& choice : request.responses) choice.sn = "larger";
  // The file read once (one look), then a look per row for each response.
  constexpr int kReadingLooks = 1 + 2 * 4;
  for (int at = 0; at <= kReadingLooks; ++at) {
    AnalyseRun run;
    run.inputs.Add("s.csv", sheet);
    StopAt stop(at);
    run.outputs.WatchStop(&stop);
    const CommandEnd result = run.Run(request);
    if (at == 0) {
      EXPECT_EQ(result.exit_status, 0) << result.err;
      EXPECT_GT(stop.checks(), kReadingLooks);  // the writing looks too
      continue;
    }
    EXPECT_EQ(result.exit_status, 128 + SIGTERM) << at;
    EXPECT_EQ(result.err, Status::Stopped(SIGTERM).message() + "\n") << at;
    EXPECT_TRUE(run.outputs.writes().empty()) << at;
  }
}

// A stop raised while the outputs are made (the document, the page, the
// plots, each looking at it as it goes) ends the run with the stop's line
// and status at whatever check it is raised, and no output is put into
// place: the outputs go in together or not at all.
TEST(AnalyseCommandTest, AStopWhileTheOutputsAreMadeEndsTheRun) {
  AnalyseRequest request = SheetRequest("l9.csv");
  request.json = "l9.json";
  request.html = "l9.html";
  request.effects_svg = "sn.svg";
  request.plots = "plots";
  AnalyseRun never;
  never.inputs.Add("l9.csv", L9Sheet(2000));
  StopAt no_stop(0);
  never.outputs.WatchStop(&no_stop);
  ASSERT_EQ(never.Run(request).exit_status, 0);
  const std::vector<std::string> all = never.outputs.writes();
  ASSERT_EQ(all.size(), 5u);
  const int checks = no_stop.checks();
  ASSERT_GE(checks, 30);  // the document's pieces and the page's cells
  for (const int at : {1, 2, checks / 4, checks / 2, checks - 1, checks, checks + 1}) {
    AnalyseRun run;
    run.inputs.Add("l9.csv", never.inputs.Contents("l9.csv"));
    StopAt stop(at);
    run.outputs.WatchStop(&stop);
    const CommandEnd end = run.Run(request);
    if (at > checks) {
      EXPECT_EQ(end.exit_status, 0);
      EXPECT_EQ(run.outputs.writes(), all);
      continue;
    }
    EXPECT_EQ(end.exit_status, 128 + SIGTERM) << at;
    EXPECT_EQ(end.err, "l8static: stopped by SIGTERM\n") << at;
    EXPECT_TRUE(run.outputs.writes().empty()) << at;
  }
}

}  // namespace
}  // namespace l8
