// The text of a failed command on standard error.
#include "cli/command_output.h"

namespace l8 {

std::string FailureText(const Status& status) {
  std::string text;
  for (const std::string& line : status.lines()) text += line + "\n";
  return text;
}

}  // namespace l8
