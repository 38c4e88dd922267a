// A command's arguments parsed by CLI11.
#include "cli/command_parse.h"

#include <CLI/CLI.hpp>

namespace l8 {

std::optional<std::string> ParseAsCommand(CLI::App& program,
                                          const std::vector<std::string>& arguments) {
  program.set_help_flag();
  program.require_subcommand(1, 1);
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    program.parse(reversed);
  } catch (const CLI::ParseError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace l8
