// The l8static program: answers --help and --version, otherwise builds the
// real console, file system and clock and runs once.
#include <cstdio>
#include <string>
#include <vector>

#include "run/clock.h"
#include "run/command_line.h"
#include "run/real_file_system.h"
#include "run/run_sequence.h"
#include "run/terminal_console.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  l8::CommandLineAnswer answer = l8::ReadCommandLine(arguments);
  if (!answer.run) {
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    return answer.exit_status;
  }
  l8::TerminalConsole console;
  l8::RealFileSystem files;
  l8::SystemClock clock;
  return l8::RunProgram(console, files, clock);
}
