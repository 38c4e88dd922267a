// The answers that end the program at its command line.
#include "cli/command_line_stops.h"

#include <utility>

namespace l8 {
namespace {

constexpr const char* kUsageHint = "Run 'l8static --help' to see the command line.";

}  // namespace

CommandLineAnswer EndWith(int exit_status, std::string out, std::string err) {
  CommandLineAnswer answer;
  answer.run = false;
  answer.exit_status = exit_status;
  answer.out = std::move(out);
  answer.err = std::move(err);
  return answer;
}

CommandLineAnswer UsageError(const std::string& message) {
  return EndWith(2, "", "l8static: " + message + "\n" + kUsageHint + "\n");
}

CommandLineAnswer ValueError(const std::string& option, const std::string& value,
                             const std::string& why) {
  return EndWith(2, "", "l8static: " + option + " " + value + ": " + why + "\n");
}

}  // namespace l8
