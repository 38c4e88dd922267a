// CommandEnd: how the end of a command shows to its user, as the program
// writes it (cli/main.cc): the exit status, what goes to standard output and
// what goes to standard error; a failure is the lines of its Status.
#pragma once

#include <string>

#include "base/result.h"
#include "cli/command_line.h"
#include "cli/command_output.h"

namespace l8 {

struct CommandEnd {
  int exit_status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// The end of a command that ran.
CommandEnd EndOf(const Result<CommandOutput>& ended);

// The end of a command line that the program answers at once (--help, a
// listing) or refuses. A command line that asks for a run fails the test.
CommandEnd EndOf(const Result<CommandLine>& read);

}  // namespace l8
