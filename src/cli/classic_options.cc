// The classic form of the command line, read with CLI11: options into
// RunOptions, the batch answers checked the way the dialogue would check
// them, so that a batch run never meets a question it cannot answer.
#include "cli/classic_options.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/array_analysis_options.h"
#include "classic/input_items.h"
#include "classic/settings_levels.h"
#include "cli/command_line_stops.h"
#include "cli/command_parse.h"
#include "cli/interval_options.h"
#include "install_settings.h"
#include "platform/output_target.h"

namespace l8 {
namespace {

constexpr const char* kClassicHelp =
    "l8static - Taguchi robust parameter design: plan and analyse any orthogonal array, or run "
    "the classic L8 dialogue\n"
    "\n"
    "Usage: l8static                    run the interactive analysis\n"
    "       l8static [OPTIONS] PARFILE  run the analysis of PARFILE in batch: no\n"
    "                                   questions, no pauses\n"
    "       l8static arrays [NAME] [--json]\n"
    "                                   list the orthogonal arrays, or show one with\n"
    "                                   its interaction table ('l8static arrays\n"
    "                                   --help' tells more)\n"
    "       l8static design ARRAY ...   plan an experiment on an orthogonal array\n"
    "                                   and write its run sheet (see\n"
    "                                   'l8static design --help')\n"
    "       l8static analyse SHEET ...  analyse the measured run sheet of any\n"
    "                                   orthogonal array (see 'l8static analyse\n"
    "                                   --help')\n"
    "\n"
    "PARFILE is the path of the parameter file, any name in any case, for\n"
    "example data/surface_roughness.txt; its name without the last extension is\n"
    "the base name of the run (surface_roughness). A command is the first\n"
    "argument; a parameter file named like one is given as ./arrays.\n"
    "\n"
    "Batch answers (they need PARFILE):\n"
    "  -d, --data FILE         the measurement file, opened as given (default\n"
    "                          BASENAME.DAT, or BASENAME.dat when only that\n"
    "                          exists, in PARFILE's folder)\n"
    "  -s, --sn TYPE           the S/N characteristic (default 1), in any case:\n"
    "      1, smaller, smaller-the-better   -10 log10 mean(y^2)\n"
    "      2, larger, larger-the-better     -10 log10 mean(1/y^2)\n"
    "      3, nominal, nominal-the-best     10 log10 (mean^2/variance)\n"
    "      4, mean                          10 log10 mean(y), to find an adjustment\n"
    "                                       factor\n"
    "      5, inverse-mean                  -10 log10 mean(1/y)\n"
    "  -g, --graphics [N]      draw the main-effects plot: bare -g or --graphics\n"
    "                          answers 1 (screen mode 2); -g9, --graphics 9 or\n"
    "                          --graphics=9 answers 9 (a whole number from\n"
    "                          -32768 to 32767)\n"
    "  -n, --nominal LEVELS    the nominal levels, e.g. 1,1,2,1,1; the optimum\n"
    "                          settings are then predicted against them\n"
    "  -t, --try LEVELS        one more trial set (needs --nominal; may be repeated)\n"
    "      --sheet FILE        write the experiment as an analysis sheet for\n"
    "                          'l8static analyse': run, the control factors in\n"
    "                          column order (the i-th gets letter i) with their\n"
    "                          level names, y1 ... as measured; written also when\n"
    "                          the verdict ends the run (FILE '-' as below)\n"
    "\n"
    "Batch and interactive runs:\n"
    "  --json FILE             write the results as JSON\n"
    "  --html FILE             write the report page\n"
    "  --effects-svg FILE      write the main-effects plot as a picture\n"
    "                          (FILE '-' writes that one output alone on standard\n"
    "                          output; only one output can be '-')\n"
    "  --confidence C          confidence of the intervals, 0 < C < 1 (default 0.95)\n"
    "  --confirmation-runs R   runs the prediction interval is for, 1 to 1000000\n"
    "                          (default 4)\n"
    "  -q, --quiet             no transcript on standard output (at a terminal,\n"
    "                          only with PARFILE)\n"
    "  -h, --help, --version   show this text, or the version\n"
    "\n"
    "Folders: PARFILE's folder is the working folder of the run: the reports are\n"
    "written there. Every path on the command line (PARFILE, --data, --json,\n"
    "--html, --effects-svg, --sheet) is taken from the folder the program was\n"
    "started in.\n"
    "\n"
    "The dialogue asks, one line each: graphical output (Enter for none, 1 for\n"
    "the plot), the parameter file (Enter for SPLD7.PAR), the measurement file\n"
    "(Enter for BASENAME.DAT), the S/N characteristic (1 smaller-the-better,\n"
    "2 larger-the-better, 3 nominal-the-best, 4 mean), then the nominal, optimum\n"
    "and new settings (one level per factor; 0 for the first four factors ends).\n"
    "It keeps its own name rules: a typed name gets .PAR or .DAT added and its\n"
    "base is cut to 7 characters.\n"
    "\n"
    "Each run writes BASENAME1.OUT to BASENAME9.OUT in the working folder\n"
    "(Tables 4.1 to 4.6 and 4.9, the run log in file 7, the pooling log in\n"
    "file 8), and BASENAMEPLOT.SVG when the plot is asked for.\n"
    "\n"
    "Scripting: pipe the answers, one per line, for example\n"
    "  printf '\\nTEST.PAR\\n\\n1\\n1,1,1,1,1\\n0,0,0,0,0\\n' | l8static\n"
    "Without a terminal the answers are echoed and the pauses return at once.\n"
    "SOURCE_DATE_EPOCH, when set, gives the run date and time (UTC).\n"
    "\n"
    "Exit status: 0 after the listing of the report files, 1 after a fatal stop\n"
    "on refused input, 2 after any other error, 128 + N after signal N; any\n"
    "status but 0 comes with one line on standard error saying why.\n";

// The longest path PARFILE and --data may be, in bytes (the system's limit
// of a path).
constexpr std::size_t kMaxPath = 4096;

// The S/N menu answer of a --sn value: the menu number of a type of the
// classic five, named as ParseArraySnType reads it (a digit 1 to 5, or a
// name in any case).
std::optional<std::string> SnAnswer(const std::string& value) {
  const std::optional<ArraySnType> type = ParseArraySnType(value);
  if (!type || ArraySnTypeMenuNumber(*type) == 0) return std::nullopt;
  return std::to_string(ArraySnTypeMenuNumber(*type));
}

// Why a level line cannot be typed at the settings dialogue (the rules of
// classic/settings_levels.h); for a trial set the first four all 0 would end the
// dialogue. The count is checked against the design when the question is
// asked.
std::optional<std::string> LevelsProblem(const std::string& value, bool trial) {
  switch (CheckSettingsLine(value, trial)) {
    case SettingsLineCheck::kFits: return std::nullopt;
    case SettingsLineCheck::kNotALevelsLine:
      return "give 5 to 7 levels (one per control factor) separated by commas";
    case SettingsLineCheck::kLevelOutOfRange: return "a level is 0, 1 or 2";
    case SettingsLineCheck::kEndsDialogue:
      return "the first four levels are all 0, which would end the dialogue";
  }
  return std::nullopt;
}

bool IsWholeNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The arguments with every form of the graphics option made one:
// "--graphics=N". A bare -g or --graphics takes the next argument as its
// value only when that is a whole number (--graphics 1 SPLD7.PAR), else it
// answers 1; -gN is N; flags before it in one cluster stay (-qg is -q -g).
// Arguments after "--" are left alone.
std::vector<std::string> GraphicsAsOneForm(const std::vector<std::string>& arguments) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string a = arguments[i];
    const std::size_t flags_end = a.find_first_not_of("qh", 1);
    if (a.size() > 2 && a[0] == '-' && flags_end > 1 && flags_end != std::string::npos &&
        a[flags_end] == 'g') {
      out.push_back(a.substr(0, flags_end));
      a = "-" + a.substr(flags_end);
    }
    if (a == "--") {
      out.insert(out.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
      break;
    }
    if (a == "-g" || a == "--graphics") {
      const bool valued = i + 1 < arguments.size() && IsWholeNumber(arguments[i + 1]);
      out.push_back("--graphics=" + (valued ? arguments[++i] : std::string("1")));
    } else if (a.size() > 2 && a.compare(0, 2, "-g") == 0) {
      out.push_back("--graphics=" + a.substr(2));
    } else {
      out.push_back(a);
    }
  }
  return out;
}

// The raw option texts as CLI11 hands them over.
struct RawOptions {
  std::string parfile, data, sn, graphics, nominal, json, html, svg, sheet, confidence, runs;
  std::vector<std::string> trials;
  bool quiet = false, help = false, version = false;
  CLI::Option *parfile_opt, *data_opt, *sn_opt, *graphics_opt, *nominal_opt, *try_opt,
      *json_opt, *html_opt, *svg_opt, *sheet_opt, *confidence_opt, *runs_opt, *quiet_opt;
};

void DeclareOptions(CLI::App& app, RawOptions& raw) {
  app.set_help_flag();
  app.add_flag("-h,--help", raw.help);
  app.add_flag("--version", raw.version);
  raw.parfile_opt = app.add_option("PARFILE", raw.parfile);
  raw.data_opt = app.add_option("-d,--data", raw.data);
  raw.sn_opt = app.add_option("-s,--sn", raw.sn);
  // Every form of -g and --graphics arrives as --graphics=N, so that a
  // repeated one is refused like any other repeated option.
  raw.graphics_opt = app.add_option("--graphics", raw.graphics);
  raw.nominal_opt = app.add_option("-n,--nominal", raw.nominal);
  raw.try_opt = app.add_option("-t,--try", raw.trials)->allow_extra_args(false);
  raw.json_opt = app.add_option("--json", raw.json);
  raw.html_opt = app.add_option("--html", raw.html);
  raw.svg_opt = app.add_option("--effects-svg", raw.svg);
  raw.sheet_opt = app.add_option("--sheet", raw.sheet);
  raw.confidence_opt = app.add_option("--confidence", raw.confidence);
  raw.runs_opt = app.add_option("--confirmation-runs", raw.runs);
  raw.quiet_opt = app.add_flag("-q,--quiet", raw.quiet);
}

// PARFILE split into the working folder and its file name.
void SplitParameterPath(const std::string& path, std::string* folder, std::string* name) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder->clear();
    *name = path;
    return;
  }
  *folder = slash == 0 ? "/" : path.substr(0, slash);
  *name = path.substr(slash + 1);
}

// Why a path of PARFILE or --data cannot be taken; a path too long to show
// is not repeated in the line.
Status CheckPath(const std::string& option, const std::string& path) {
  if (path.empty()) return UsageLine(option + ": the path is empty");
  if (path.size() > kMaxPath) {
    return UsageLine(option + ": the path is longer than " + std::to_string(kMaxPath) + " bytes");
  }
  return Status::Ok();
}

// The graphics answer: a whole number of 16 bits.
Status CheckGraphics(const std::string& value) {
  std::vector<int16_t> number;
  if (SplitWholeNumbers(value, 1, &number) == AnswerCheck::kAccepted) return Status::Ok();
  return UsageLine("--graphics=" + value +
                   ": the graphics answer is a whole number from -32768 to 32767 (1 for the "
                   "plot)");
}

// The batch answers from the raw options; a value the dialogue would refuse
// or ask again ends the reading with its error line.
Status ReadBatchAnswers(const RawOptions& raw, RunOptions* options) {
  BatchAnswers batch;
  L8_RETURN_IF_ERROR(CheckPath("PARFILE", raw.parfile));
  batch.parameter_path = raw.parfile;
  SplitParameterPath(raw.parfile, &options->folder, &batch.parameter_file);
  if (batch.parameter_file.empty()) {
    return ValueError("PARFILE", raw.parfile, "names a folder, not a parameter file");
  }
  if (raw.data_opt->count() > 0) {
    L8_RETURN_IF_ERROR(CheckPath("--data", raw.data));
    batch.measurement_file = raw.data;
  }
  if (raw.sn_opt->count() > 0) {
    std::optional<std::string> answer = SnAnswer(raw.sn);
    if (!answer) {
      return ValueError("--sn", raw.sn,
                        "the S/N type is 1 to 5, smaller, larger, nominal, mean or inverse-mean");
    }
    batch.sn_type = *answer;
    batch.sn_option = raw.sn;
  }
  if (raw.graphics_opt->count() > 0) {
    L8_RETURN_IF_ERROR(CheckGraphics(raw.graphics));
    batch.graphics = raw.graphics;
  }
  if (raw.nominal_opt->count() > 0) {
    if (auto why = LevelsProblem(raw.nominal, false)) {
      return ValueError("--nominal", raw.nominal, *why);
    }
    batch.nominal = raw.nominal;
  }
  for (const std::string& trial : raw.trials) {
    if (auto why = LevelsProblem(trial, true)) return ValueError("--try", trial, *why);
  }
  batch.trials = raw.trials;
  options->batch = std::move(batch);
  return Status::Ok();
}

// The output paths: none empty, at most one standard output; an output on
// standard output silences the transcript.
Status ReadOutputs(const RawOptions& raw, RunOptions* options) {
  const std::pair<CLI::Option*, const std::string*> outputs[] = {
      {raw.json_opt, &raw.json}, {raw.html_opt, &raw.html}, {raw.svg_opt, &raw.svg},
      {raw.sheet_opt, &raw.sheet}};
  std::vector<std::string> on_stdout;
  for (const auto& [option, path] : outputs) {
    if (option->count() == 0) continue;
    if (path->empty()) return UsageError(option->get_name() + ": the path is empty");
    // Standard output by any of its names ("-", /dev/stdout, /dev/fd/1).
    if (DescriptorOfPath(*path) == 1) on_stdout.push_back(option->get_name());
  }
  if (on_stdout.size() > 1) {
    return UsageError(on_stdout[0] + " and " + on_stdout[1] +
                      " are both '-': only one output can go to standard output");
  }
  options->json_path = raw.json;
  options->html_path = raw.html;
  options->effects_svg_path = raw.svg;
  options->sheet_path = raw.sheet;
  options->quiet = raw.quiet || !on_stdout.empty();
  return Status::Ok();
}

// --confidence and --confirmation-runs, where they were given.
Status ReadStatisticsOptions(const RawOptions& raw, StatisticsOptions* options) {
  return ReadIntervalOptions(
      raw.confidence_opt->count() > 0 ? std::optional(raw.confidence) : std::nullopt,
      raw.runs_opt->count() > 0 ? std::optional(raw.runs) : std::nullopt, options);
}

// An interactive run: no batch answer may be given, and at a terminal the
// transcript that shows the questions may not be silenced.
Status CheckInteractive(const RawOptions& raw, const RunOptions& options, bool input_is_terminal) {
  for (const CLI::Option* batch_only :
       {raw.data_opt, raw.sn_opt, raw.graphics_opt, raw.nominal_opt, raw.try_opt}) {
    if (batch_only->count() > 0) {
      return UsageError(batch_only->get_name() + " is an answer of a batch run: give the PARFILE");
    }
  }
  if (raw.sheet_opt->count() > 0) {
    return UsageError("--sheet is an option of a batch run: give the PARFILE");
  }
  if (options.quiet && input_is_terminal) {
    const std::string what = raw.quiet ? std::string("--quiet")
                             : raw.json == "-" ? std::string("--json -")
                             : raw.html == "-" ? std::string("--html -")
                                               : std::string("--effects-svg -");
    return UsageError(what +
                      ": quiet runs need the batch form (l8static [OPTIONS] PARFILE); at a "
                      "terminal the dialogue's questions would not be shown");
  }
  return Status::Ok();
}

}  // namespace

Result<CommandLine> ReadClassicOptions(const std::vector<std::string>& arguments,
                                       bool input_is_terminal) {
  CommandLine line;
  CLI::App app("l8static", "l8static");
  RawOptions raw;
  DeclareOptions(app, raw);
  const std::vector<std::string> unified = GraphicsAsOneForm(arguments);
  std::vector<std::string> reversed(unified.rbegin(), unified.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    return UsageError(OptionLibraryRefusal(e.what(), ""));
  }
  if (const std::optional<std::string> empty = EmptyValueRefusal(app, {})) {
    return UsageError(*empty);
  }
  if (raw.help) return Answered(kClassicHelp);
  if (raw.version) {
    const std::string commit = kCommit;
    return Answered(std::string("l8static ") + kVersion + (commit.empty() ? "" : " (" + commit + ")") +
                    "\n");
  }

  RunOptions& options = line.options;
  L8_RETURN_IF_ERROR(ReadOutputs(raw, &options));
  L8_RETURN_IF_ERROR(ReadStatisticsOptions(raw, &line.statistics));
  if (raw.parfile_opt->count() == 0) {
    L8_RETURN_IF_ERROR(CheckInteractive(raw, options, input_is_terminal));
    return line;
  }
  if (IsCommandName(raw.parfile)) {
    return UsageError(raw.parfile + " is a command and comes first; a parameter file of that name is "
                      "given as ./" + raw.parfile);
  }
  if (raw.try_opt->count() > 0 && raw.nominal_opt->count() == 0) {
    return UsageError("--try needs --nominal: a trial set is predicted against the nominal set");
  }
  L8_RETURN_IF_ERROR(ReadBatchAnswers(raw, &options));
  return line;
}

}  // namespace l8
