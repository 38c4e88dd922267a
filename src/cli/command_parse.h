// How each command's parser has CLI11 read its arguments: the program's
// parser holds the command as its one subcommand, and the arguments are
// handed over in the order CLI11 takes them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace l8 {

// Parses `arguments` (the command's name first) with `program`, on which
// the command has been declared as a subcommand; the program itself takes
// no option, not even --help. Returns CLI11's words for arguments that do
// not parse (an unknown or repeated option, a missing value, an argument
// too many), none when they parse.
std::optional<std::string> ParseAsCommand(CLI::App& program,
                                          const std::vector<std::string>& arguments);

}  // namespace l8
