// StopSignal: whether the user has asked the run to stop (Ctrl-C, a kill, a
// hang-up). The signal handlers belong to the platform
// (platform/terminal_mode.h), but a long read of a measurement file or a
// long step of the analysis sits in a lower layer and must end as soon as
// the stop arrives, not after it has finished. So those steps look at the
// flag through this interface, and a test raises it at a chosen point. The
// console of a run is its stop signal (platform/console.h): a terminal
// answers with the handlers' flag, a scripted console of the tests with its
// script.
#pragma once

#include "base/status.h"

namespace l8 {

class StopSignal {
 public:
  virtual ~StopSignal() = default;
  // The number of the stop signal that has arrived (SIGINT, SIGTERM or
  // SIGHUP), or 0 while the run may go on. Once it is not 0 it stays so.
  virtual int PendingStop() = 0;
};

// Status::Stopped with the signal's number once `stop` is given and a stop
// signal has arrived; ok otherwise (always for a null `stop`).
inline Status StopStatus(StopSignal* stop) {
  if (stop == nullptr) return Status::Ok();
  if (const int signal_number = stop->PendingStop()) return Status::Stopped(signal_number);
  return Status::Ok();
}

}  // namespace l8
