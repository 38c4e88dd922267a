// The program's command line: no argument runs the interactive dialogue;
// PARFILE with options runs a batch analysis that asks nothing; --json,
// --html, --effects-svg, --quiet and the statistics options work in both;
// --help and --version answer and end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/statistics_options.h"
#include "classic/run_options.h"
#include "cli/analyse_command.h"
#include "cli/design_command.h"

namespace l8 {

struct CommandLineAnswer {
  bool run = true;       // go on with the run described by `options`
  int exit_status = 0;   // when not running: the status to end with
  std::string out;       // when not running: text for standard output
  std::string err;       // when not running: text for standard error
  RunOptions options;    // when running: what the run is asked to do
  StatisticsOptions statistics;  // when running: --confidence, --confirmation-runs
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
// with `run` false, its text on `out` or `err` (cli/arrays_options.h);
// `design` answers with `run` and `design` set, or its --help text
// (cli/design_options.h); `analyse` likewise with `analyse` set
// (cli/analyse_options.h). Any other reads the classic form, where a
// PARFILE named like a command, anywhere else, is a usage error (it is
// given as ./arrays): cli/classic_options.h. Each names its refusals and
// their exit status. Never touches a file.
CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments,
                                  bool input_is_terminal = false);

// Whether `argument` names a command (and so may only come first).
bool IsCommandName(const std::string& argument);

}  // namespace l8
