// StopSignal: whether the user has asked the run to stop (Ctrl-C, a kill, a
// hang-up). The signal handlers belong to the platform
// (platform/terminal_mode.h), but a long read of a measurement file or a long step of the analysis sits
// in a lower layer and must end as soon as the stop arrives, not after it has
// finished. So those steps look at the flag through this interface, and a
// test raises it at a chosen point. The console of a run is its stop signal
// (platform/console.h): a terminal answers with the handlers' flag, a scripted
// console of the tests with its script.
#pragma once

namespace l8 {

// Thrown once a stop signal has arrived: by a Console operation, or by a
// reader or a step that looks at the StopSignal. The run unwinds, which
// closes every open report with what was written, and the driver ends the
// program with 128 + the signal number. It is an exception because a stop
// can arrive at any key wait, write or item read, not only where a step
// hands back a Status.
struct ConsoleInterrupted {
  int signal_number = 0;
};

class StopSignal {
 public:
  virtual ~StopSignal() = default;
  // The number of the stop signal that has arrived (SIGINT, SIGTERM or
  // SIGHUP), or 0 while the run may go on. Once it is not 0 it stays so.
  virtual int PendingStop() = 0;
};

// Throws ConsoleInterrupted when `stop` is given and a stop signal has
// arrived; does nothing for a null `stop`.
inline void ThrowIfStopped(StopSignal* stop) {
  if (stop == nullptr) return;
  if (const int signal_number = stop->PendingStop()) throw ConsoleInterrupted{signal_number};
}

}  // namespace l8
