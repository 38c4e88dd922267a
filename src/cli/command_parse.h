// How each command's parser has CLI11 read its arguments: the program's
// parser holds the command as its one subcommand, and the arguments are
// handed over in the order CLI11 takes them. CLI11's own words never reach
// the user: each refusal is said in the program's words.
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
// no option, not even --help. Returns the refusal of arguments that do not
// parse, in the words of OptionLibraryRefusal with the command's name, or
// of an option given an empty value (EmptyValueRefusal); none when they
// parse. `may_be_empty` names the options (by their long name, "--units")
// whose value may be empty.
std::optional<std::string> ParseAsCommand(CLI::App& program,
                                          const std::vector<std::string>& arguments,
                                          const std::vector<std::string>& may_be_empty = {});

// CLI11's refusal `what` in the program's words, without the program's
// name: "--sn is given twice" (or "given 3 times"), "--sn needs a value",
// "-x is not an option" and "B.PAR is an argument too many" (with " of
// COMMAND" and " for COMMAND" when `command` is not empty); any other
// refusal as "cannot read the command line (WHAT)".
std::string OptionLibraryRefusal(const std::string& what, const std::string& command);

// "--OPTION needs a value" for the first option of `app` (or of its one
// parsed subcommand) given an empty value, unless named in `may_be_empty`;
// none when there is none.
std::optional<std::string> EmptyValueRefusal(const CLI::App& app,
                                             const std::vector<std::string>& may_be_empty);

}  // namespace l8
