// The command line of `l8static analyse SHEET.csv ...` (or `analyze`): its
// options with their form checked (what they name is checked against the
// sheet when it runs, cli/analyse_command.h), and its help.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace l8 {

// Reads `arguments` ("analyse" or "analyze" first) into `analyse` of the
// command line. --help answers with the command's help (status 0). A usage
// error (an unknown or repeated option, a missing value or SHEET, an
// unknown --sn type, a number that is not one or out of its range, an
// empty --json, --html or --effects-svg path, more than one of them on
// "-", an empty --characteristic or --ignore name) fails with exit status
// 2 and one line.
Result<CommandLine> ReadAnalyseOptions(const std::vector<std::string>& arguments);

}  // namespace l8
