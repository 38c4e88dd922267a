// The steps of a run after the report files are open, in the order the run
// sequence calls them. Each is its own unit; each returns ok to go on, or the
// Status that ends the run.
#pragma once

#include "run/console_session.h"
#include "run/output_files.h"
#include "run/run_options.h"
#include "base/file_system.h"
#include "run/report_set.h"
#include "run/run_state.h"
#include "base/status.h"
#include "report/gather_results.h"
#include "report/run_results.h"

namespace l8 {

// Table 4.1 complete and the headers of Tables 4.2 to 4.6 and 4.9, in this
// order; also derives the factor labels.
Status WriteTableHeaders(RunState& state, ReportSet& reports);

// Data phase of the measurement file, run by run with the rows of Tables
// 4.2, 4.3 and 4.4, the stop for values left after the last run, the
// consistency check and the closing lines; then the S/N pass with the
// Table 4.5 rows and its closing.
Status RunDataPhase(RunState& state, ConsoleSession& console, ReportSet& reports);

// Level averages, analysis of variance and the additivity verdict, pooling,
// Tables 4.6 and 4.9, the optimum levels and the prediction band.
Status RunAnalysisPhase(RunState& state, ConsoleSession& console, ReportSet& reports);

// The main-effects plot, when graphics were asked for.
Status RunPlotPhase(RunState& state, ConsoleSession& console, ReportSet& reports,
                    FileSystem& files);

// Closes the report files (all but 7) and shows them again on the console.
Status RunReplay(RunState& state, ConsoleSession& console, ReportSet& reports,
                 FileSystem& files);

// Nominal, optimum and new settings, until the user types zeros.
Status RunSettingsDialogue(RunState& state, ConsoleSession& console, ReportSet& reports);

// The records of the run as the results are gathered from them, the
// statistics left out.
ResultsRecords ResultsRecordsOf(const RunState& state, const RunOptions& options);

// The results record of the run with its companion statistics (with the
// confidence and confirmation runs of the options). Fails when a statistic
// cannot be computed.
Status BuildResults(const RunState& state, const RunOptions& options, RunResults* results);

// The files the options ask for, written at the end of a normal run (after
// the end-of-run listing), or of a run the verdict aborted (after its
// reports are closed): the results document (--json), the report page
// (--html) and the presentation plot (--effects-svg). Fails with the line of
// the first file that cannot be written.
Status WriteRunOutputs(const RunState& state, const RunOptions& options, OutputFiles& outputs);

}  // namespace l8
