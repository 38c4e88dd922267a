// The command line of `l8static arrays [NAME] [--json]`: its options and
// its help.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace l8 {

// Reads `arguments` ("arrays" first) and answers at once, with `run` false:
// --help gives the command's help on `out` (status 0); otherwise the
// listing of cli/arrays_command.h, its text on `out` or its refusal on
// `err`. A usage error (an unknown or repeated option, an argument too
// many) gives exit status 2 and two lines on `err`: "l8static: arrays: "
// with CLI11's words, and the usage hint.
CommandLineAnswer ReadArraysOptions(const std::vector<std::string>& arguments);

}  // namespace l8
