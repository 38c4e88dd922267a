// The program's command line: no argument runs the analysis; --help and
// --version answer and end; anything else is a usage error.
#pragma once

#include <string>
#include <vector>

namespace l8 {

struct CommandLineAnswer {
  bool run = true;       // go on with the interactive run
  int exit_status = 0;   // when not running: the status to end with
  std::string out;       // text for standard output
  std::string err;       // text for standard error
};

CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments);

}  // namespace l8
