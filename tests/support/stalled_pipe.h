// A child process whose standard output is a pipe that nobody reads, for
// tests of a stop signal that arrives while a write is held by a full pipe.
#pragma once

#include <functional>

namespace l8 {

// Runs `write` in a child process whose standard output is a pipe that is
// never read. Once the pipe is full (the child is held in a write), sends
// the child SIGTERM. Returns the child's exit status (`write` ends the child
// with _exit; returning from it exits with 1), 128 + the signal number when
// a signal ended it, or -1 when it had not ended 10 seconds after the stop
// (it is then killed).
int ExitAfterStopOnAFullPipe(const std::function<void()>& write);

}  // namespace l8
