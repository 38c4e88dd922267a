// The command line read by its first argument: a command's own options, or
// the classic form.
#include "cli/command_line.h"

#include <algorithm>
#include <string_view>

#include "cli/analyse_options.h"
#include "cli/arrays_options.h"
#include "cli/classic_options.h"
#include "cli/design_options.h"

namespace l8 {
namespace {

// The commands beside the classic form, each with the parser of its
// command line.
struct NamedCommand {
  std::string_view name;
  Result<CommandLine> (*read)(const std::vector<std::string>& arguments);
};

constexpr NamedCommand kCommands[] = {{"arrays", ReadArraysOptions},
                                 {"design", ReadDesignOptions},
                                 {"analyse", ReadAnalyseOptions},
                                 {"analyze", ReadAnalyseOptions}};

const NamedCommand* CommandNamed(const std::string& argument) {
  const auto found = std::ranges::find(kCommands, argument, &NamedCommand::name);
  return found == std::end(kCommands) ? nullptr : found;
}

}  // namespace

bool IsCommandName(const std::string& argument) { return CommandNamed(argument) != nullptr; }

Result<CommandLine> ReadCommandLine(const std::vector<std::string>& arguments,
                                    bool input_is_terminal) {
  if (arguments.empty()) return CommandLine();
  if (const NamedCommand* command = CommandNamed(arguments[0])) return command->read(arguments);
  return ReadClassicOptions(arguments, input_is_terminal);
}

}  // namespace l8
