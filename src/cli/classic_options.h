// The classic form of the command line: no argument runs the interactive
// dialogue; PARFILE with options runs a batch analysis that asks nothing;
// --json, --html, --effects-svg, --quiet and the interval options work in
// both; --help and --version answer and end.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace l8 {

// Reads the arguments of the classic form (without the program name; the
// first is not a command). A usage error (unknown or repeated option,
// missing value, a batch option without PARFILE, --try without --nominal,
// an empty output path, more than one output on "-", a quiet run without
// PARFILE when `input_is_terminal`, a PARFILE named like a command, which
// is given as ./arrays) fails with two lines: the message and a usage
// hint. A value the dialogue could not take, or a number out of its range,
// fails with one line naming the option, the value and what it may be; a
// PARFILE or --data path that is empty or longer than 4096 bytes is named
// by its option alone. Every refusal is a usage error (exit status 2).
// --help answers with the text of the whole command line, --version with
// the version. Never touches a file.
Result<CommandLine> ReadClassicOptions(const std::vector<std::string>& arguments,
                                       bool input_is_terminal);

}  // namespace l8
