// The program's command line: no argument runs the interactive dialogue;
// PARFILE with options runs a batch analysis that asks nothing; --json,
// --html, --effects-svg, --quiet and the statistics options work in both;
// --help and --version answer and end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/statistics_options.h"
#include "base/result.h"
#include "classic/run_options.h"
#include "cli/analyse_command.h"
#include "cli/command_output.h"
#include "cli/design_command.h"

namespace l8 {

// What the command line asks for: an answer given at once, the classic
// run, or a command.
struct CommandLine {
  // When set, the answer the program gives and ends with (status 0):
  // a help, the version, the listing of `arrays`; nothing runs.
  std::optional<CommandOutput> answer;
  RunOptions options;            // the classic run: what it is asked to do
  StatisticsOptions statistics;  // the classic run: --confidence, --confirmation-runs
  // When running `l8static design ...`: its arguments, checked when it runs
  // (cli/design_command.h); the classic run's fields are then unused.
  std::optional<DesignArguments> design;
  // When running `l8static analyse ...` (or `analyze`): its options, their
  // form checked (cli/analyse_command.h).
  std::optional<AnalyseRequest> analyse;
};

// Reads the arguments (without the program name). No argument runs the
// dialogue. A first argument that names a command ("arrays", "design",
// "analyse", "analyze") reads the command's own options: `arrays` answers
// at once with its listing (cli/arrays_options.h); `design` gives its
// arguments in `design`, or its --help text as the answer
// (cli/design_options.h); `analyse` likewise with `analyse`
// (cli/analyse_options.h). Any other reads the classic form, where a
// PARFILE named like a command, anywhere else, is a usage error (it is
// given as ./arrays): cli/classic_options.h. A refused command line fails
// with a usage error (exit status 2): its line, and for some the usage
// hint after it; each parser names its refusals. Never touches a file.
Result<CommandLine> ReadCommandLine(const std::vector<std::string>& arguments,
                                    bool input_is_terminal = false);

// Whether `argument` names a command (and so may only come first).
bool IsCommandName(const std::string& argument);

}  // namespace l8
