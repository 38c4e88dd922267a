// The steps of a run after the report files are open, in the order the run
// sequence calls them. Each is its own unit. Each takes what it reads as
// const values and returns what it makes, or the Status that ends the run;
// the run sequence holds the values and hands them on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"
#include "base/status.h"
#include "classic/anova_result.h"
#include "classic/console_session.h"
#include "classic/experiment_design.h"
#include "classic/input_items.h"
#include "classic/l8_array.h"
#include "classic/observation_table.h"
#include "classic/pooling.h"
#include "classic/report_set.h"
#include "classic/settings_prediction.h"
#include "classic/settings_translation.h"
#include "platform/file_system.h"

namespace l8 {

// The measurement file as its dialogue opened it, its header read: the
// data phase reads the rest from `items`.
struct MeasurementFile {
  std::string name;       // the name the reports and error lines give it (DATNAME)
  std::string open_name;  // the name it was opened by in the run's folder
  ItemCursor items{std::string()};
  ObservationTable header;  // QCNAME and QCUNITS as read
};

// Table 4.1 complete and the headers of Tables 4.2 to 4.6 and 4.9, in this
// order; `observations` needs only the header of the measurement file.
void WriteTableHeaders(const ExperimentDesign& design, const ObservationTable& observations,
                       ReportSet& reports);

// What the data phase makes: the complete observation table and, of the
// analysis, the per-run statistics and S/N ratios (nothing else is set).
struct MeasuredRuns {
  ObservationTable observations;
  AnovaResult sn_ratios;
};

// Data phase of the measurement file, run by run with the rows of Tables
// 4.2, 4.3 and 4.4, the stop for values left after the last run, the
// consistency check and the closing lines; then the S/N pass with the
// Table 4.5 rows and its closing. `sn_kind` is the characteristic, 1 to 5;
// with `trace` on, the items read are echoed on the console.
Result<MeasuredRuns> RunDataPhase(const ExperimentDesign& design, const L8Array& array,
                                  int16_t sn_kind, bool trace, MeasurementFile measurement,
                                  ConsoleSession& console, ReportSet& reports);

// What the variance phase makes: the analysis before pooling and the
// verdict on additivity.
struct VarianceVerdict {
  // The S/N ratios, level averages and analysis of variance, and the
  // contributions when the verdict lets the run go on.
  AnovaResult analysis;
  // Ok, or the fatal stop of an error too high for additivity: the run then
  // ends, its outputs written from `analysis`.
  Status verdict;
};

// Level averages, analysis of variance and the additivity verdict, with
// their lines and key waits, from the S/N ratios of the data phase.
Result<VarianceVerdict> RunVariancePhase(const ExperimentDesign& design,
                                          const AnovaResult& sn_ratios,
                                          ConsoleSession& console, ReportSet& reports);

// Pooling of `before_pooling` (which stays as it is), the F ratios, Tables
// 4.6 and 4.9, the optimum levels and the prediction band: returns the
// pooled analysis with its optimum and band.
Result<PooledAnalysis> RunPoolingPhase(const ExperimentDesign& design,
                                       const AnovaResult& before_pooling,
                                       ConsoleSession& console, ReportSet& reports);

// The main-effects plot on screen mode `graphics_mode` and its saved
// picture named after `basename`; nothing at all for mode 0 (no graphics).
Status RunPlotPhase(const ExperimentDesign& design, const PooledAnalysis& pooled,
                    int16_t graphics_mode, const std::string& basename,
                    ConsoleSession& console, ReportSet& reports, FileSystem& files);

// Closes the report files (all but 7) of `basename` and shows them again on
// the console.
Status RunReplay(const std::string& basename, ConsoleSession& console, ReportSet& reports,
                 FileSystem& files);

// What the settings dialogue makes.
struct SettingsRecord {
  bool nominal_given = false;  // the nominal line was typed
  LevelSet nominal{};          // the nominal set
  std::vector<SettingsPass> passes;  // every pass that predicted, in order
};

// Nominal, optimum and new settings, until the user types zeros, predicted
// from the pooled analysis for characteristic `sn_kind`.
Result<SettingsRecord> RunSettingsDialogue(const ExperimentDesign& design,
                                           const ObservationTable& observations,
                                           int16_t sn_kind, const PooledAnalysis& pooled,
                                           ConsoleSession& console, ReportSet& reports);

}  // namespace l8
