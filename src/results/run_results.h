// The typed results record of a run: every value the results document, the
// report page and the presentation plot show, gathered once from the
// finished records of the run. Values are held as the document writes
// them: an analysis single as the double its shortest decimal reads as
// (SingleNumber), a text trimmed and in UTF-8 (DocumentText), and a value
// the run never computed (after an abort, or without meaning) as an empty
// optional, which the document writes as null. The statistics are the
// analysis engine's record itself (ArrayAnalysis), with what the classic run
// adds to it beside it (ClassicStatistics).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "results/classic_statistics.h"

namespace l8 {

// Who wrote the results.
struct ResultsProgram {
  std::string name = "l8static";
  std::string version;
};

// The run's identity: when, from which files, with which S/N type.
struct ResultsRunIdentity {
  std::string date;  // mm-dd-yy
  std::string time;  // hh:mm
  std::string basename;
  std::string parameter_file;
  std::string measurement_file;
  int sn_type = 1;  // 1 to 5
  std::string sn_name;
  int graphics_mode = 0;  // screen mode of the plot, 0 for none
};

// A control factor as the parameter file describes it.
struct DescribedFactor {
  std::string letter;                    // "A"
  std::string name;                      // "CUTTING SP"
  int column = 0;                        // L8 column, 1 to 7
  std::array<std::string, 2> levels{};   // names of level 1 and level 2
};

// A noise factor: its name, the column of the noise array and up to three
// level names.
struct NoiseFactor {
  std::string name;
  int column = 0;
  std::vector<std::string> levels;
};

struct ResultsExperiment {
  std::string title;
  std::string characteristic;
  std::string units;
  int observations_per_run = 0;
  double ideal = 0;           // as read
  double ideal_in_force = 0;  // as the analysis uses it
  std::vector<DescribedFactor> factors;
  std::vector<NoiseFactor> noise_factors;
};

// One run of the L8 array.
struct ResultsRunRow {
  int run = 0;                      // 1 to 8
  std::array<int, 7> columns{};     // the level of each L8 column
  std::vector<double> observations;
  double mean = 0;                  // the run mean as the reports show it
  double sn_db = 0;
};

// A control factor as the analysis left it. The members computed after the
// verdict on additivity are empty in an aborted run.
struct AnalysedFactor {
  std::string letter;
  std::array<double, 2> level_means_db{};  // before pooling
  double ss = 0;
  double ms = 0;
  std::optional<int> percent;
  std::optional<int> f_ratio;  // also empty when the error has no degree of freedom
  std::optional<bool> pooled;
  std::optional<int> optimum_level;  // 0 for a pooled factor
  std::optional<double> sd_db;
};

// The analysis of variance before pooling with the verdict on additivity.
struct ResultsAnova {
  double total_ss = 0;
  double factor_ss = 0;
  double error_ss = 0;
  int error_dof = 0;
  double error_ms = 0;
  double error_percent = 0;
  // "excellent", "poor" or "failure"; empty, with `note` saying why, when
  // the error has no degree of freedom.
  std::optional<std::string> additivity;
  std::optional<std::string> note;
};

// The error after pooling.
struct PooledError {
  int dof = 0;
  double ss = 0;
  double ms = 0;
  bool pooled = false;  // at least one factor was pooled
};

struct ResultsOptimum {
  std::vector<int> levels;  // one per control factor, 0 for a pooled one
  std::string setting;
  double effective_replications = 0;
  double sd_prediction_db = 0;
};

// A pass's predictions turned into the quality characteristic.
struct CharacteristicPrediction {
  double nominal = 0;
  double predicted = 0;
  double low = 0;
  double high = 0;
  double improvement = 0;
  double mean = 0;
};

// One pass of the settings dialogue.
struct ResultsSettingsPass {
  std::vector<int> levels;
  double nominal_db = 0;
  double predicted_db = 0;
  std::optional<CharacteristicPrediction> characteristic;
};

struct ResultsSettings {
  std::vector<int> nominal;
  std::vector<ResultsSettingsPass> passes;
};

struct RunResults {
  // The verdict on additivity ended the run: nothing after the analysis of
  // variance before pooling was computed.
  bool aborted = false;
  ResultsProgram program;
  ResultsRunIdentity run;
  ResultsExperiment experiment;
  std::vector<ResultsRunRow> runs;
  double overall_mean_db = 0;
  std::optional<double> sd_factor_db;
  std::vector<AnalysedFactor> factors;
  ResultsAnova anova;
  std::optional<PooledError> pooled_error;
  std::optional<std::string> pooling_rule;
  std::optional<ResultsOptimum> optimum;
  // Present when the settings dialogue had a nominal line to show.
  std::optional<ResultsSettings> settings;
  // The analysis engine's analysis of the run's S/N ratios (the statistics
  // section); empty when it was not computed. In an aborted run only its
  // analysis before pooling and its response tables are shown.
  std::optional<ArrayAnalysis> analysis;
  ClassicStatistics classic;  // what the run adds to `analysis`; empty without it
};

}  // namespace l8
