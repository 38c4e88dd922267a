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

// Reads the arguments (without the program name). A usage error (unknown
// or repeated option, missing value, a batch option without PARFILE, --try
// without --nominal, an empty output path, more than one output on "-", a
// quiet run without PARFILE when `input_is_terminal`) gives exit status 2
// and two lines on `err`: the message and a usage hint. A value the dialogue
// could not take, or a number out of its range, gives exit status 2 and one
// line naming the option, the value and what it may be; a PARFILE or --data
// path that is empty or longer than 4096 bytes is named by its option alone.
// A first argument that names a command ("arrays", "design", "analyse",
// "analyze") reads the
// command's own options. `arrays` answers with `run` false, its text on
// `out` or `err`; `design` answers with `run` and `design` set (or its
// --help text), and a usage error of it (an unknown or repeated option, a
// missing value or ARRAY) has status 2 and one line on `err`; `analyse`
// likewise, with `analyse` set: its usage errors (a missing SHEET, an
// unknown --sn type, a number out of its range, an empty --json path or
// --ignore name) have status 2 and one line. A PARFILE
// named like a command, anywhere else, is a usage error (it is given as
// ./arrays). Never touches a file.
CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments,
                                  bool input_is_terminal = false);

}  // namespace l8
