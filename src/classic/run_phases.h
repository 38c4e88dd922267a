// The steps of a run after the report files are open, in the order the run
// sequence calls them. Each is its own unit; each returns ok to go on, or the
// Status that ends the run.
#pragma once

#include "classic/console_session.h"
#include "platform/file_system.h"
#include "classic/report_set.h"
#include "classic/run_state.h"
#include "base/status.h"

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

}  // namespace l8
