// The answers that end the program at its command line: a text it answers
// with (a help, the version, a listing), a usage error and a value that
// cannot be taken. Every parser of the command line ends with these.
#pragma once

#include <string>

#include "base/result.h"
#include "base/status.h"
#include "cli/command_line.h"

namespace l8 {

// An answer that does not run: `out` for standard output (status 0).
Result<CommandLine> Answered(std::string out);

// A usage error with two lines on standard error: "l8static: MESSAGE" and
// the hint "Run 'l8static --help' to see the command line.".
Status UsageError(const std::string& message);

// A usage error with one line: "l8static: MESSAGE".
Status UsageLine(const std::string& message);

// A usage error with one line: "l8static: OPTION VALUE: WHY", VALUE shown as
// message_text.h says (shortened, control characters escaped).
Status ValueError(const std::string& option, const std::string& value, const std::string& why);

}  // namespace l8
