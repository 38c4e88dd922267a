// The options of `l8static arrays`, read with CLI11, and its help.
#include "cli/arrays_options.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <utility>

#include "cli/arrays_command.h"
#include "cli/command_line_stops.h"
#include "cli/command_parse.h"

namespace l8 {
namespace {

// Turns the arguments of `arrays` into a finished answer in two steps: the options are declared on
// a CLI11 app, then, once parsing has succeeded, the filled struct is read. A refused command line
// returns before the catalogue is looked at. CLI11 writes through references into the struct, so
// the same object must stay in place from the declaration until the parse is over.
constexpr const char* kArraysHelp =
    "Usage: l8static arrays [NAME] [--json]\n"
    "\n"
    "Lists the orthogonal arrays the program knows: L4, L8, L9, L12, L16, L16b,\n"
    "L18, L27, L32 and L36, one line each with the runs, the level counts of the\n"
    "columns and the degrees of freedom they leave free. With NAME (any case),\n"
    "shows that array: its rows in standard order and, for each pair of columns,\n"
    "the columns that carry their interaction and whether it is clean (clear of\n"
    "every other column).\n"
    "\n"
    "  --json      write the same as a JSON document: {\"arrays\": [{\"name\",\n"
    "              \"runs\", \"levels\", \"free_dof\", \"rows\", \"interactions\":\n"
    "              [{\"columns\", \"carried_by\", \"clean\"}]}]}\n"
    "  -h, --help  show this text\n";

// The raw options of `arrays` as CLI11 hands them over.
struct RawArraysOptions {
  std::string name;
  bool json = false, help = false;
  // Owned by the CLI11 app, set when the options are declared, and valid only while that app
  // lives.
  CLI::Option* name_opt = nullptr;
};

void DeclareArraysCommand(CLI::App& app, RawArraysOptions& raw) {
  CLI::App* arrays = app.add_subcommand("arrays", "the catalogue of orthogonal arrays");
  // Called without a name, this removes CLI11's own help flag, which would end the parse with an
  // exception; -h then becomes an ordinary flag.
  arrays->set_help_flag();
  arrays->add_flag("-h,--help", raw.help);
  raw.name_opt = arrays->add_option("NAME", raw.name);
  arrays->add_flag("--json", raw.json);
}

Result<CommandLine> ReadArraysCommand(const RawArraysOptions& raw) {
  // Help wins over NAME, which is then not looked up.
  if (raw.help) return Answered(kArraysHelp);
  std::optional<std::string> name;
  if (raw.name_opt->count() > 0) name = raw.name;
  L8_ASSIGN_OR_RETURN(std::string text, ArraysCommand(name, raw.json));
  return Answered(std::move(text));
}

}  // namespace

Result<CommandLine> ReadArraysOptions(const std::vector<std::string>& arguments) {
  CLI::App program("l8static", "l8static");
  RawArraysOptions raw;
  DeclareArraysCommand(program, raw);
  if (const std::optional<std::string> refusal = ParseAsCommand(program, arguments)) {
    return UsageError(*refusal);
  }
  return ReadArraysCommand(raw);
}

}  // namespace l8
