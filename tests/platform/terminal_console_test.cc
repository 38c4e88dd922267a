// The terminal console over a pipe: a stop signal that arrives while a
// write of the transcript is held by a full pipe ends the run at once.
#include "platform/terminal_console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "support/stalled_pipe.h"

namespace l8 {
namespace {

// Lines of 999 characters: the console's writes do not fill the pipe to the
// byte, so the write held by it has already put part of its text in.
TEST(TerminalConsoleTest, AStopSignalEndsAWriteThatAFullPipeHolds) {
  const int status = ExitAfterStopOnAFullPipe([] {
    TerminalConsole console;
    try {
      for (int line = 0; line < 100000; ++line) {
        console.Write(std::string(999, 'x'));
        console.EndLine();
      }
    } catch (const ConsoleInterrupted& interrupted) {
      ::_exit(interrupted.signal_number == SIGTERM ? 42 : 2);
    }
  });
  EXPECT_EQ(status, 42) << "-1: the write went on after the stop signal";
}

}  // namespace
}  // namespace l8
