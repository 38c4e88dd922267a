// From the classic run to the analysis of any array: for every bundled
// example and every S/N type it accepts, the sheet a batch run writes
// (--sheet), analysed with the same type, the classic run's pooled factors
// as the pooling list and its ideal value where one is in force, gives the
// S/N values, the analysis of variance before and after pooling and the
// optimum with its intervals that the classic run's `statistics` section
// holds. The classic S/N values are singles, the analysis computes them in
// double precision from the values as measured: the two agree to 1e-4
// relative, a sum of squares also within 1e-9 of the total, a percent or a
// p-value also within 1e-6, and every value also within what the rounding
// of the eight S/N values to singles can move it (SnRounding below).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "analysis/distributions.h"
#include "cli/analyse_command.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "support/command_end.h"
#include "support/master_files.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

using nlohmann::json;

// What a classic run gave: its status, its results document and its sheet.
struct ClassicSheetRun {
  int status = -1;
  json results;
  std::string sheet;
};

ClassicSheetRun RunClassicWithSheet(const std::string& base, int sn) {
  RunOptions options;
  BatchAnswers batch;
  batch.parameter_file = batch.parameter_path = base + ".PAR";
  batch.sn_type = std::to_string(sn);
  options.batch = batch;
  options.json_path = "r.json";
  options.sheet_path = "s.csv";
  options.quiet = true;
  const ScriptedRun run = RunWithOptions(
      {{base + ".PAR", ExampleFile(base + ".PAR")}, {base + ".DAT", ExampleFile(base + ".DAT")}},
      {}, options);
  ClassicSheetRun out;
  out.status = run.exit_status;
  if (run.outputs->Exists("r.json")) out.results = json::parse(run.outputs->Contents("r.json"));
  if (run.outputs->Exists("s.csv")) out.sheet = run.outputs->Contents("s.csv");
  return out;
}

// The pooling list of the classic run: the sheet letters (by position) of
// its pooled factors, "none" when none (or when the verdict ended the run
// before pooling).
std::string ClassicPoolList(const json& results) {
  std::string list;
  const json& factors = results["factors"];
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const json& pooled = factors[i]["pooled"];
    if (pooled.is_boolean() && pooled.get<bool>()) {
      list += (list.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + i));
    }
  }
  return list.empty() ? "none" : list;
}

json AnalyseSheet(const ClassicSheetRun& classic, int sn) {
  MemoryFileSystem inputs;
  inputs.Add("s.csv", classic.sheet);
  MemoryOutputFiles outputs;
  AnalyseRequest request;
  request.sheet = "s.csv";
  request.sn = std::to_string(sn);
  request.pool = ClassicPoolList(classic.results);
  const double ideal = classic.results["experiment"]["ideal_in_force"].get<double>();
  if (ideal != 0) request.ideal = ideal;
  request.json = "a.json";
  request.quiet = true;
  const CommandEnd result = EndOf(RunAnalyse(request, inputs, outputs, "test"));
  EXPECT_EQ(result.exit_status, 0) << result.err;
  if (!outputs.Exists("a.json")) return json();
  return json::parse(outputs.Contents("a.json"));
}

// How far the analysis may lie from the classic statistics because the
// classic run rounds each S/N value to a single. Every sum of squares of
// the L8 is the squared length of a projection of the eight S/N values, so
// when they move by a vector of length `d2` a sum of squares X moves by at
// most 2 sqrt(X) d2 + d2^2; the other values follow from their sums of
// squares. Where the S/N values spread far wider than a single's rounding
// (most examples) these allowances are far below the 1e-4 relative every
// value is held to anyway; where they spread little (FILLWT: S/N near 46 dB
// spread over 0.1 dB) they are what the rounding can do.
struct SnRounding {
  double d2 = 0;       // length of the vector of S/N differences, dB
  double largest = 0;  // the largest S/N difference, dB

  double SumOfSquares(double x) const { return 2 * std::sqrt(std::fabs(x)) * d2 + d2 * d2; }
};

SnRounding RoundingOf(const json& classic_runs, const json& analysed_runs) {
  SnRounding rounding;
  for (std::size_t r = 0; r < classic_runs.size(); ++r) {
    const double d = classic_runs[r]["sn_db"].get<double>() - analysed_runs[r]["sn_db"].get<double>();
    rounding.d2 += d * d;
    rounding.largest = std::max(rounding.largest, std::fabs(d));
  }
  rounding.d2 = std::sqrt(rounding.d2);
  return rounding;
}

// Two values agree when they differ by at most 1e-4 relative, or by at
// most `absolute`.
bool CloseEnough(double classic, double analysed, double absolute) {
  const double difference = std::fabs(classic - analysed);
  return difference <= 1e-4 * std::max(std::fabs(classic), std::fabs(analysed)) ||
         difference <= absolute;
}

// Expects the numbers (or nulls) `classic` and `analysed` to agree.
void ExpectClose(const json& classic, const json& analysed, double absolute,
                 const std::string& what) {
  ASSERT_EQ(classic.is_null(), analysed.is_null()) << what << ": " << classic << " vs " << analysed;
  if (classic.is_null()) return;
  EXPECT_TRUE(CloseEnough(classic.get<double>(), analysed.get<double>(), absolute))
      << what << ": classic " << classic << ", analysed " << analysed;
}

// The allowances of one term of a block: its F ratio (relative), p-value
// and percents (absolute), from the moves of its, the error's and the
// total sums of squares.
struct TermAllowance {
  double ss, f_relative, p, percent;
};

TermAllowance AllowanceOf(const json& term, double error_ss, int error_dof, double total_ss,
                          const SnRounding& sn) {
  TermAllowance a;
  const double ss = term["ss"].get<double>();
  a.ss = 1e-9 * total_ss + sn.SumOfSquares(ss);
  const double error_move = sn.SumOfSquares(error_ss);
  const double total_move = sn.SumOfSquares(total_ss);
  a.f_relative = 2 * (a.ss / std::max(ss, 1e-300) + error_move / std::max(error_ss, 1e-300));
  // percent = 100 (ss - dof ms_error) / total (the raw one without the
  // error's share): twice the first-order move of that ratio.
  const double dof = term["dof"].get<double>();
  const double error_share = error_dof > 0 ? dof / error_dof : 0;
  a.percent = 1e-6 + 200 *
                         (a.ss + error_share * error_move +
                          (ss + error_share * error_ss) / total_ss * total_move) /
                         total_ss;
  a.p = 1e-6;
  if (!term["f_ratio"].is_null() && error_dof > 0 && a.f_relative < 1) {
    const double f = term["f_ratio"].get<double>(), dof = term["dof"].get<double>();
    a.p += UpperTailF(f * (1 - a.f_relative), dof, error_dof) -
           UpperTailF(f * (1 + a.f_relative), dof, error_dof);
  } else {
    a.p = 1;
  }
  return a;
}

void ExpectSameBlock(const json& classic, const json& analysed, double total_ss,
                     const SnRounding& sn, const std::string& what) {
  const int error_dof = classic["error_dof"].get<int>();
  EXPECT_EQ(error_dof, analysed["error_dof"].get<int>()) << what;
  const double error_ss = analysed["error_ss"].get<double>();
  ExpectClose(classic["error_ms"], analysed["error_ms"],
              sn.SumOfSquares(error_ss) / std::max(error_dof, 1), what + " error_ms");
  if (classic.contains("error_percent_pure")) {
    ExpectClose(classic["error_percent_pure"], analysed["error_percent_pure"],
                1e-6 + 200 * (8 * sn.SumOfSquares(error_ss) +
                              classic["error_percent_pure"].get<double>() / 100 *
                                  sn.SumOfSquares(total_ss)) /
                           total_ss,
                what + " error_percent_pure");
  }
  const json& factors = classic["factors"];
  const json& terms = analysed["terms"];
  ASSERT_EQ(factors.size(), terms.size()) << what;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const std::string term = what + " " + terms[i]["term"].get<std::string>();
    const TermAllowance allowance = AllowanceOf(terms[i], error_ss, error_dof, total_ss, sn);
    ExpectClose(factors[i]["ss"], terms[i]["ss"], allowance.ss, term + " ss");
    if (!factors[i]["f_ratio"].is_null() && !terms[i]["f_ratio"].is_null()) {
      ExpectClose(factors[i]["f_ratio"], terms[i]["f_ratio"],
                  allowance.f_relative * terms[i]["f_ratio"].get<double>(), term + " f_ratio");
    }
    ExpectClose(factors[i]["p_value"], terms[i]["p_value"], allowance.p, term + " p_value");
    for (const char* key : {"percent_raw", "percent_pure"}) {
      ExpectClose(factors[i][key], terms[i][key], allowance.percent, term + " " + key);
    }
  }
}

// The optimum: its levels exactly; its prediction moves with the level
// means (each by at most the largest S/N difference), its interval ends
// besides by t times the move of the root of the error's mean square.
void ExpectSameOptimum(const json& classic, const json& analysed, const json& error,
                       const SnRounding& sn, const std::string& what) {
  EXPECT_EQ(classic["levels"], analysed["levels"]) << what;
  ExpectClose(classic["effective_replications"], analysed["effective_replications"], 0,
              what + " effective_replications");
  ExpectClose(classic["t"], analysed["t"], 0, what + " t");
  const double prediction_move = (classic["levels"].size() + 1) * sn.largest;
  ExpectClose(classic["predicted_db"], analysed["predicted_db"], prediction_move,
              what + " predicted_db");
  const double error_dof = std::max(error["error_dof"].get<double>(), 1.0);
  const double root_move =
      std::sqrt(2 * sn.SumOfSquares(error["error_ss"].get<double>()) / error_dof);
  const double t = analysed["t"].is_null() ? 0 : analysed["t"].get<double>();
  for (const char* key : {"confidence_interval_db", "prediction_interval_db"}) {
    ASSERT_EQ(classic[key].is_null(), analysed[key].is_null()) << what << " " << key;
    if (classic[key].is_null()) continue;
    for (std::size_t end = 0; end < 2; ++end) {
      ExpectClose(classic[key][end], analysed[key][end], prediction_move + t * root_move,
                  what + " " + key);
    }
  }
}

void ExpectSameAnalysis(const json& classic, const json& analysed, const std::string& what) {
  const json& statistics = classic["statistics"];
  const json& anova = analysed["anova"];
  const double total_ss = anova["total_ss"].get<double>();
  ASSERT_EQ(classic["runs"].size(), analysed["runs"].size()) << what;
  for (std::size_t r = 0; r < classic["runs"].size(); ++r) {
    ExpectClose(classic["runs"][r]["sn_db"], analysed["runs"][r]["sn_db"], 0,
                what + " run " + std::to_string(r + 1) + " sn_db");
  }
  const SnRounding sn = RoundingOf(classic["runs"], analysed["runs"]);
  for (std::size_t i = 0; i < statistics["response"]["sn_db"].size(); ++i) {
    for (std::size_t level = 0; level < 2; ++level) {
      ExpectClose(statistics["response"]["sn_db"][i]["levels"][level],
                  analysed["response"]["sn_db"][i]["levels"][level], sn.largest,
                  what + " response");
    }
  }
  ExpectSameBlock(statistics["before_pooling"], anova["before_pooling"], total_ss, sn,
                  what + " before pooling");
  // A run the verdict ended has no analysis after pooling and no optimum.
  if (statistics["after_pooling"].is_null()) return;
  ExpectSameBlock(statistics["after_pooling"], anova["after_pooling"], total_ss, sn,
                  what + " after pooling");
  ExpectSameOptimum(statistics["optimum"], analysed["optimum"], anova["after_pooling"], sn,
                    what + " optimum");
}

TEST(ClassicSheetAnalysisTest, TheSheetOfEveryExampleAnalysesAsTheClassicStatistics) {
  int cases = 0, pooled = 0, with_ideal = 0;
  for (const char* base : kMasterExamples) {
    for (int sn = 1; sn <= 5; ++sn) {
      const std::string what = std::string(base) + " sn " + std::to_string(sn);
      const ClassicSheetRun classic = RunClassicWithSheet(base, sn);
      // A type the example does not accept writes nothing; a run its
      // verdict ends (status 1) writes both files.
      if (classic.status != 0 && classic.results.is_null()) continue;
      ASSERT_FALSE(classic.sheet.empty()) << what << ": no sheet";
      const json analysed = AnalyseSheet(classic, sn);
      ASSERT_FALSE(analysed.is_null()) << what;
      ExpectSameAnalysis(classic.results, analysed, what);
      ++cases;
      pooled += ClassicPoolList(classic.results) != "none";
      with_ideal += classic.results["experiment"]["ideal_in_force"].get<double>() != 0;
    }
  }
  EXPECT_GE(cases, 15);
  EXPECT_GE(pooled, 1);
  EXPECT_GE(with_ideal, 1);
}

}  // namespace
}  // namespace l8
