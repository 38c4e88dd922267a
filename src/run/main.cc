// The l8static program: builds the real console, file system and clock and
// runs once.
#include "run/clock.h"
#include "run/file_system.h"
#include "run/run_sequence.h"
#include "run/terminal_console.h"

int main() {
  l8::TerminalConsole console;
  l8::RealFileSystem files;
  l8::SystemClock clock;
  return l8::RunProgram(console, files, clock);
}
