// The command line of `l8static arrays [NAME] [--json]`: its options and
// its help.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace l8 {

// Reads `arguments` ("arrays" first) and answers at once: --help with the
// command's help (status 0); otherwise the listing of cli/arrays_command.h,
// or its refusal. A usage error (an unknown or repeated option, an
// argument too many) fails with exit status 2 and two lines:
// "l8static: arrays: " with CLI11's words, and the usage hint.
Result<CommandLine> ReadArraysOptions(const std::vector<std::string>& arguments);

}  // namespace l8
