// The command line of `l8static design ARRAY --factor ...`: its options,
// handed over as typed (cli/design_command.h checks them when it runs),
// and its help.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace l8 {

// Reads `arguments` ("design" first) into `design` of the command line.
// --help answers with the command's help (status 0). A usage error (an
// unknown or repeated option, a missing value or ARRAY) fails with exit
// status 2 and one line.
Result<CommandLine> ReadDesignOptions(const std::vector<std::string>& arguments);

}  // namespace l8
