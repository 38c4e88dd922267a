// TerminalMode: the process-wide signal handling of an interactive run and
// the raw key mode of the terminal on standard input. Signal handlers can
// only reach process-wide state, so this is one small set of free functions
// rather than a part of the console object.
#pragma once

#include "base/stop_signal.h"

namespace l8 {

// Installs the handlers of the run:
// - SIGINT, SIGTERM and SIGHUP note a stop (the first one counts) and put the
//   terminal back into its own mode at once; the console sees the stop at
//   its next write, read or key wait and ends the run.
// - SIGTSTP (Ctrl-Z) puts the terminal back into its own mode before the
//   process stops; SIGCONT (fg) returns to raw key mode when a key wait is
//   under way, so a key again ends the pause.
// - SIGPIPE is ignored: a closed pipe shows as a failed write.
// The stop handlers do not restart an interrupted call, so a blocked read
// or wait returns; the suspend handlers do.
void InstallSignalHandlers();

// The stop signal that has arrived (SIGINT, SIGTERM or SIGHUP), or 0.
int PendingStopSignal();

// The process's stop signal as a StopSignal, for the steps that watch one.
class ProcessStopSignal : public StopSignal {
 public:
  int PendingStop() override { return PendingStopSignal(); }
};

// Puts the terminal on standard input into raw key mode (no line editing,
// no echo, one key per read). Returns false, changing nothing, when standard
// input is not a terminal.
bool EnterRawKeyMode();
// Puts the terminal back into the mode it had before EnterRawKeyMode.
// Does nothing when raw key mode is not on.
void LeaveRawKeyMode();

}  // namespace l8
