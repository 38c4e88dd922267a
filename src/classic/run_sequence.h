// The run: one straight sequence from the banner to the end-of-run listing,
// over the three seams of the platform.
#pragma once

#include <string_view>

#include "classic/run_end_outputs.h"
#include "classic/run_options.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_system.h"

namespace l8 {

// Runs the whole program once. Returns the exit status: 0 after the
// end-of-run listing, 1 after a fatal stop (a refused input file, data
// inconsistent with the chosen characteristic, too high an error), 2 after
// any other error (a file that cannot be opened, an input file that ends
// early, an arithmetic failure, the end of the keyboard input, a console
// that cannot be written to), 128 + the signal number after a stop signal.
// The console is the run's stop signal: the readers of the input files look
// at it before every item, the data phase before every run, and the output
// files before they are built and before each is put into place, so a stop
// ends the run at once and nothing is read, written or renamed after it.
// A fatal stop shows its lines and the stop notice on the console and its
// reason in words ("l8static: " and the reason) through Console::ErrorLine;
// an error shows its one line there, and a stop signal a line naming it, so
// that every run ending with a status other than 0 says why on standard
// error. Every report is closed with what was written before the function
// returns.
// The diagnostic trace switch is the build's setting (L8_TRACE).
int RunProgram(Console& console, FileSystem& files, Clock& clock);
// The same with the trace switch given: on, the items of the input files are
// echoed on the console with their pauses (the reports are the same).
int RunProgram(Console& console, FileSystem& files, Clock& clock, bool trace);

// The trace switch of a trace setting: on for "YES" or "yes"; off for "NO",
// "no" and an empty text (the build refuses any other setting).
bool TraceSwitch(std::string_view setting);

// The same run as `options` ask for it. A batch run answers the dialogue
// from options.batch through a BatchAnswerer, question by question id
// (`console` is then only written to); an answer the dialogue does not take
// ends the run with status 2 and the answerer's line. `files` is the run's
// working folder. The files of --json, --html and --effects-svg are the
// business of `outputs` (none when null): it watches the run's stop signal
// while the run lasts, checks them with the run's files before the first
// report is replaced, and writes them at the end of a normal run, or of a
// run the verdict aborted after its reports are closed.
int RunProgram(Console& console, FileSystem& files, Clock& clock, const RunOptions& options,
               RunEndOutputs* outputs, bool trace);

}  // namespace l8
