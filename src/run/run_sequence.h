// The run: one straight sequence from the banner to the end-of-run listing,
// over the three seams of the platform.
#pragma once

#include "run/clock.h"
#include "base/console.h"
#include "base/file_system.h"

namespace l8 {

// Runs the whole program once. Returns the exit status: 0 after the
// end-of-run listing, 1 after a fatal stop (a refused input file, data
// inconsistent with the chosen characteristic, too high an error), 2 after
// any other error (a file that cannot be opened, an input file that ends
// early, an arithmetic failure, the end of the keyboard input, a console
// that cannot be written to), 128 + the signal number after a stop signal.
// A fatal stop shows its lines and the stop notice on the console; an error
// shows its one line through Console::ErrorLine. Every report is closed with
// what was written before the function returns.
int RunProgram(Console& console, FileSystem& files, Clock& clock);

}  // namespace l8
