// The answers that end the program at its command line: a text with the
// exit status to end with (a help, the version, a listing), a usage error
// and a value that cannot be taken. Every parser of the command line ends
// with these.
#pragma once

#include <string>

#include "cli/command_line.h"

namespace l8 {

// An answer that does not run: `out` for standard output, `err` for
// standard error, and the exit status.
CommandLineAnswer EndWith(int exit_status, std::string out, std::string err);

// Status 2 with two lines on standard error: "l8static: MESSAGE" and the
// hint "Run 'l8static --help' to see the command line.".
CommandLineAnswer UsageError(const std::string& message);

// Status 2 with one line on standard error: "l8static: OPTION VALUE: WHY".
CommandLineAnswer ValueError(const std::string& option, const std::string& value,
                             const std::string& why);

}  // namespace l8
