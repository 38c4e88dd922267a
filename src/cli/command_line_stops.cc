// The answers that end the program at its command line.
#include "cli/command_line_stops.h"

#include <utility>

#include "base/message_text.h"

namespace l8 {
namespace {

constexpr const char* kUsageHint = "Run 'l8static --help' to see the command line.";

}  // namespace

Result<CommandLine> Answered(std::string out) {
  CommandLine line;
  // Setting `answer` is what makes the program end here; the other fields keep their defaults, and
  // the empty second text leaves standard error silent.
  line.answer = CommandOutput{std::move(out), "", Status::Ok()};
  return line;
}

Status UsageError(const std::string& message) {
  return Status::Usage("l8static: " + message, kUsageHint);
}

Status UsageLine(const std::string& message) { return Status::Usage("l8static: " + message); }

// Only `value` goes through MessageText; `option` and `why` are printed as given.
Status ValueError(const std::string& option, const std::string& value, const std::string& why) {
  return UsageLine(option + " " + MessageText(value) + ": " + why);
}

}  // namespace l8
