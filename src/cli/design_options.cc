// The options of `l8static design`, read with CLI11, and its help.
#include "cli/design_options.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <utility>

#include "cli/command_line_stops.h"
#include "cli/command_parse.h"

namespace l8 {
namespace {

// ReadDesignCommand hands this text back whole for --help. It repeats rules kept elsewhere, such
// as the default of one repetition in DesignPlan and the refusals of RunDesign, so a change there
// needs one here.
constexpr const char* kDesignHelp =
    "l8static design - plan an experiment and write its run sheet\n"
    "\n"
    "Usage: l8static design ARRAY --factor \"NAME=LEVEL1,LEVEL2[,...]\" ...\n"
    "         [--interaction A*B ...] [--columns 1,2,4,...] [--repetitions N]\n"
    "         [--randomize SEED] [-o SHEET.csv] [--force]\n"
    "\n"
    "ARRAY is an array of the catalogue (L4, L8, L9, L12, L16, L16b, L18, L27,\n"
    "L32, L36; any case) or auto: the array with the fewest runs that fits.\n"
    "  --factor \"NAME=L1,L2,...\"  a factor and its level texts; the factors get\n"
    "                             the letters A, B, ... in the order given\n"
    "  --interaction A*B          an interaction to keep apart from the factors\n"
    "                             and the other interactions\n"
    "  --columns 1,2,4            each factor's column, in letter order (else\n"
    "                             they are found: on L4, L8, L16, L32, L9 and\n"
    "                             L27 the columns that mix the factors least\n"
    "                             with the two-factor interactions)\n"
    "  --repetitions N            response columns y1 ... yN (default 1)\n"
    "  --randomize SEED           the runs in a random order from SEED (a whole\n"
    "                             number), the same on every machine\n"
    "  -o SHEET.csv               write the sheet there (default: standard\n"
    "                             output); a file there other than an empty run\n"
    "                             sheet is kept unless --force\n"
    "\n"
    "Standard error shows the array and each factor's column, \"L16: A=1 B=2\n"
    "C=4 D=6\", then each column where a factor or an asked interaction is mixed\n"
    "with interactions not asked for, \"column 6: D = A*E = B*C\", and the\n"
    "distinct runs, \"runs: 8 distinct settings of 16\".\n"
    "A refused plan ends with status 2 and one line saying why.\n";

// The option texts of `design` as CLI11 hands them over.
struct RawDesignOptions {
  // The parser fills array, factors, interactions and force in here directly. The four optional
  // members stay unset until ReadDesignCommand copies them from the plain strings below.
  DesignArguments arguments;
  std::string columns, repetitions, seed, output;
  bool help = false;
  // Owned by the CLI::App and unset until DeclareDesignCommand has run; they are asked for
  // count(), so the app must still be alive when they are read.
  CLI::Option *array_opt, *columns_opt, *repetitions_opt, *seed_opt, *output_opt;
};

// CLI11 keeps references to the fields of `raw` and writes them during the parse, so `raw` must
// stay in place until the parse is over.
void DeclareDesignCommand(CLI::App& app, RawDesignOptions& raw) {
  CLI::App* design = app.add_subcommand("design", "plan an experiment and write its run sheet");
  // Called without a name, this removes CLI11's own help flag, which would end the parse with an
  // exception; the plain flag added next only sets `raw.help`.
  design->set_help_flag();
  design->add_flag("-h,--help", raw.help);
  // Without dashes the name makes a positional argument. It is not marked as required, so that
  // --help works without it; ReadDesignCommand refuses its absence.
  raw.array_opt = design->add_option("ARRAY", raw.arguments.array);
  // A vector option would otherwise go on taking the words after it: in --factor "T=1,2" L8 the
  // array name would become a second factor.
  design->add_option("--factor", raw.arguments.factors)->allow_extra_args(false);
  design->add_option("--interaction", raw.arguments.interactions)->allow_extra_args(false);
  raw.columns_opt = design->add_option("--columns", raw.columns);
  raw.repetitions_opt = design->add_option("--repetitions", raw.repetitions);
  raw.seed_opt = design->add_option("--randomize", raw.seed);
  raw.output_opt = design->add_option("-o", raw.output);
  design->add_flag("--force", raw.arguments.force);
}

// The texts of `design` into DesignArguments, checked when it runs.
Result<CommandLine> ReadDesignCommand(RawDesignOptions& raw) {
  if (raw.help) return Answered(kDesignHelp);
  if (raw.array_opt->count() == 0) {
    return UsageLine("design: give the ARRAY (a catalogue name, or auto)");
  }
  DesignArguments& design = raw.arguments;
  // Pairs each option with the member it fills, in the same order as `texts` below; the loop joins
  // the two by index.
  const std::pair<CLI::Option*, std::optional<std::string>*> optional[] = {
      {raw.columns_opt, &design.columns},
      {raw.repetitions_opt, &design.repetitions},
      {raw.seed_opt, &design.seed},
      {raw.output_opt, &design.output}};
  const std::string* texts[] = {&raw.columns, &raw.repetitions, &raw.seed, &raw.output};
  for (std::size_t i = 0; i < 4; ++i) {
    // Asks whether the option was given, not whether its text is empty: an empty -o must reach
    // RunDesign, which refuses it, and not pass for standard output.
    if (optional[i].first->count() > 0) *optional[i].second = *texts[i];
  }
  CommandLine line;
  line.design = std::move(design);
  return line;
}

}  // namespace

Result<CommandLine> ReadDesignOptions(const std::vector<std::string>& arguments) {
  CLI::App program("l8static", "l8static");
  RawDesignOptions raw;
  DeclareDesignCommand(program, raw);
  if (const std::optional<std::string> refusal = ParseAsCommand(program, arguments)) {
    // Every refusal of design is one line.
    return UsageLine(*refusal);
  }
  return ReadDesignCommand(raw);
}

}  // namespace l8
