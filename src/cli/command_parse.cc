// A command's arguments parsed by CLI11, its refusals said in the program's
// words.
#include "cli/command_parse.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "base/message_text.h"

namespace l8 {
namespace {

// The number after "received " in `what`, or 0.
int ReceivedCount(const std::string& what) {
  // The 9 skips the length of "received ", so "--sn: At Most 1 required but received 3" gives 3.
  const std::size_t at = what.rfind("received ");
  if (at == std::string::npos) return 0;
  return std::atoi(what.c_str() + at + 9);
}

// The first word after the colon of an extras refusal.
std::string FirstExtra(const std::string& what) {
  const std::size_t colon = what.find(": ");
  if (colon == std::string::npos) return "";
  // The 2 skips the colon and the blank. With no further blank, find gives npos and substr keeps
  // the whole rest.
  const std::string rest = what.substr(colon + 2);
  return rest.substr(0, rest.find(' '));
}

}  // namespace

std::string OptionLibraryRefusal(const std::string& what, const std::string& command) {
  const std::size_t colon = what.find(": ");
  const std::string name = colon == std::string::npos ? "" : what.substr(0, colon);
  // Tested before the option cases because this text starts with words, not with an option's name.
  if (what.rfind("The following argument", 0) == 0) {
    const std::string extra = FirstExtra(what);
    if (!extra.empty() && extra[0] == '-') {
      return MessageText(extra) + " is not an option" + (command.empty() ? "" : " of " + command);
    }
    return MessageText(extra) + " is an argument too many" +
           (command.empty() ? "" : " for " + command);
  }
  if (!name.empty() && name[0] == '-') {
    if (what.find(": At Most ") != std::string::npos) {
      const int count = ReceivedCount(what);
      return name + " is given " + (count == 2 ? std::string("twice")
                                                : std::to_string(count) + " times");
    }
    if (what.find(" missing") != std::string::npos || what.find(": At least ") != std::string::npos) {
      return name + " needs a value";
    }
  }
  // CLI11's text is kept here, through MessageText, so an unforeseen refusal still tells the user
  // something.
  return (command.empty() ? "" : command + ": ") + "cannot read the command line (" +
         MessageText(what) + ")";
}

std::optional<std::string> EmptyValueRefusal(const CLI::App& app,
                                             const std::vector<std::string>& may_be_empty) {
  std::vector<const CLI::App*> apps = {&app};
  // Without arguments, get_subcommands gives the subcommands that were parsed, not all those
  // declared.
  for (const CLI::App* sub : app.get_subcommands()) apps.push_back(sub);
  for (const CLI::App* each : apps) {
    for (const CLI::Option* option : each->get_options()) {
      // Positionals are left to their command's own checks, and a type size of 0 marks a flag,
      // which takes no value.
      if (option->get_positional() || option->get_type_size() == 0) continue;
      const std::string name = option->get_name();
      if (std::find(may_be_empty.begin(), may_be_empty.end(), name) != may_be_empty.end()) continue;
      for (const std::string& value : option->results()) {
        if (value.empty()) return name + " needs a value";
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> ParseAsCommand(CLI::App& program,
                                          const std::vector<std::string>& arguments,
                                          const std::vector<std::string>& may_be_empty) {
  // CLI11 gives an App a help flag by default; this removes the program's, so a --help ahead of
  // the command is refused like any unknown option.
  program.set_help_flag();
  program.require_subcommand(1, 1);
  // CLI11 takes a vector's arguments from the back, so without the reversal the last argument
  // would be read first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    program.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // The guard matters: an empty `arguments` also lands here, refused for want of a subcommand,
    // and has no element 0.
    return OptionLibraryRefusal(e.what(), arguments.empty() ? "" : arguments[0]);
  }
  // Must follow the parse, which fills the results and the list of parsed subcommands that this
  // check reads.
  return EmptyValueRefusal(program, may_be_empty);
}

}  // namespace l8
