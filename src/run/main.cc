// The l8static program: reads the command line (answering --help and
// --version, or refusing it), otherwise builds the real console, file
// systems and clock and runs once.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "run/clock.h"
#include "run/command_line.h"
#include "run/output_files.h"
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
  std::string clock_error;
  std::unique_ptr<l8::Clock> clock = l8::RunClock(std::getenv("SOURCE_DATE_EPOCH"), &clock_error);
  if (!clock) {
    std::fprintf(stderr, "%s\n", clock_error.c_str());
    return 2;
  }
  l8::TerminalConsole console(/*show_output=*/!answer.options.quiet);
  l8::RealFileSystem files(answer.options.folder);
  l8::RealOutputFiles outputs;
  return l8::RunProgram(console, files, *clock, answer.options, outputs);
}
