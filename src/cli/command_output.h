// CommandOutput: what the command line or a command gives when it ends
// well (a help, the version, a listing, a summary, the column line of a
// design); a failure travels as a Status instead (base/status.h). The
// program's driver (cli/main.cc) alone writes either and ends the program.
#pragma once

#include <string>

#include "base/status.h"

namespace l8 {

struct CommandOutput {
  std::string out;  // for standard output; empty for none
  std::string err;  // for standard error (the column line of a design); empty for none
  // What the program ends with once `out` and `err` are written: ok, or a
  // status whose lines follow `err` (Status::Unconfirmed).
  Status ending;
};

// The text of a failure on standard error: each line of `status` followed
// by a line end; empty for ok.
std::string FailureText(const Status& status);

}  // namespace l8
