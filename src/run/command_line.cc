// The command line, read with CLI11: options into RunOptions, the batch
// answers checked the way the dialogue would check them, so that a batch run
// never meets a question it cannot answer.
#include "run/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/input_items.h"
#include "install_settings.h"
#include "run/file_names.h"
#include "run/output_target.h"

namespace l8 {
namespace {

// Turns the argument list into either the options of a run or a stop with an exit status and its
// texts. ReadCommandLine lets CLI11 sort the arguments into RawOptions as plain text, then checks
// the values itself: first those shared by both kinds of run, then, when a PARFILE is given, the
// batch answers in ReadBatchAnswers. The first value refused ends the reading with status 2, so
// later mistakes are not reported. Help and version stop with status 0 before the values are
// checked.
constexpr const char* kHelp =
    "l8static - Taguchi static parameter design on the L8 orthogonal array\n"
    "\n"
    "Usage: l8static                    run the interactive analysis\n"
    "       l8static [OPTIONS] PARFILE  run the analysis of PARFILE in batch: no\n"
    "                                   questions, no pauses\n"
    "\n"
    "Batch answers (they need PARFILE):\n"
    "  -d, --data FILE         the measurement file (default BASENAME.DAT)\n"
    "  -s, --sn TYPE           S/N type 1 to 5, or smaller, larger, nominal, mean\n"
    "                          (default 1)\n"
    "  -g, --graphics[=ANSWER] draw the main-effects plot; bare --graphics answers 1\n"
    "                          (screen mode 2), --graphics=9 answers 9\n"
    "  -n, --nominal LEVELS    the nominal levels, e.g. 1,1,2,1,1; the optimum\n"
    "                          settings are then predicted against them\n"
    "  -t, --try LEVELS        one more trial set (needs --nominal; may be repeated)\n"
    "\n"
    "Batch and interactive runs:\n"
    "  --json FILE             write the results as JSON; '-' writes the JSON\n"
    "                          alone on standard output\n"
    "  --html FILE             write the report page\n"
    "  --effects-svg FILE      write the main-effects plot as a picture\n"
    "  --confidence C          confidence of the intervals, 0 < C < 1 (default 0.95)\n"
    "  --confirmation-runs R   runs the prediction interval is for (default 4)\n"
    "  -q, --quiet             no transcript on standard output\n"
    "  --help, --version       show this text, or the version\n"
    "\n"
    "PARFILE's folder becomes the working folder of the run: the measurement file\n"
    "is read and the reports are written there. The files of --json, --html and\n"
    "--effects-svg are taken from the folder the program was started in.\n"
    "\n"
    "The dialogue asks, one line each: graphical output (Enter for none, 1 for\n"
    "the plot), the parameter file (Enter for SPLD7.PAR), the measurement file\n"
    "(Enter for BASENAME.DAT), the S/N characteristic (1 smaller-the-better,\n"
    "2 larger-the-better, 3 nominal-the-best, 4 mean), then the nominal, optimum\n"
    "and new settings (one level per factor; 0 for the first four factors ends).\n"
    "\n"
    "It reads BASENAME.PAR and the measurement file from the working folder and\n"
    "writes BASENAME1.OUT to BASENAME9.OUT there (Tables 4.1 to 4.6 and 4.9, the\n"
    "run log in file 7, the pooling log in file 8), and BASENAMEPLOT.SVG when the\n"
    "plot is asked for.\n"
    "\n"
    "Scripting: pipe the answers, one per line, for example\n"
    "  printf '\\nTEST.PAR\\n\\n1\\n1,1,1,1,1\\n0,0,0,0,0\\n' | l8static\n"
    "Without a terminal the answers are echoed and the pauses return at once.\n"
    "SOURCE_DATE_EPOCH, when set, gives the run date and time (UTC).\n"
    "\n"
    "Exit status: 0 after the listing of the report files, 1 after a fatal stop\n"
    "on refused input, 2 after any other error.\n";

constexpr const char* kUsageHint = "Run 'l8static --help' to see the command line.";

// Nothing is printed here: both texts travel in the answer to the caller.
CommandLineAnswer Stop(int status, std::string out, std::string err) {
  CommandLineAnswer answer;
  answer.run = false;
  answer.exit_status = status;
  answer.out = std::move(out);
  answer.err = std::move(err);
  return answer;
}

// For options that are misspelled or wrongly combined, hence the pointer to the help text;
// ValueError omits it because its line already names the option, the value and the reason.
CommandLineAnswer UsageError(const std::string& message) {
  return Stop(2, "", "l8static: " + message + "\n" + kUsageHint + "\n");
}

// The one line of a value that cannot be taken.
CommandLineAnswer ValueError(const std::string& option, const std::string& value,
                             const std::string& why) {
  return Stop(2, "", "l8static: " + option + " " + value + ": " + why + "\n");
}

// Gives the digit that answers the S/N question. A name counts by its place in the list, so
// "nominal" at index 2 becomes "3"; type 5 has no name and can only be given as a digit. The match
// is exact, so "Mean" is refused. Here nullopt means refusal, while in the two Problem functions
// below it means no objection.
std::optional<std::string> SnAnswer(const std::string& value) {
  static const char* const kNames[] = {"smaller", "larger", "nominal", "mean"};
  for (int k = 0; k < 4; ++k) {
    if (value == kNames[k]) return std::to_string(k + 1);
  }
  if (value.size() == 1 && value[0] >= '1' && value[0] <= '5') return value;
  return std::nullopt;
}

// Why a text cannot be the answer to a file question: the keyboard rule
// takes a line as one item, so the answer must come back as typed.
std::optional<std::string> FileAnswerProblem(const std::string& name) {
  std::string item;
  // Acceptance alone is not enough: if the item differed from the typed text, the run would work
  // with another file name than the one given.
  if (SplitText(name, &item) != AnswerCheck::kAccepted || item != name) {
    return "the dialogue cannot take this file name (blanks around it, quotes or commas)";
  }
  return std::nullopt;
}

// Why a level line cannot be typed at the settings dialogue: 5 to 7 whole
// numbers 0, 1 or 2 separated by commas; for a trial set also not the first
// four all 0 (that line ends the dialogue). The count is checked against the
// design when the question is asked.
std::optional<std::string> LevelsProblem(const std::string& value, bool trial) {
  // Commas plus one is the number of items: 1,1,2,1,1 has four commas and counts 5. An empty text
  // counts 1 and is refused by the range test before any splitting.
  const int count = static_cast<int>(std::count(value.begin(), value.end(), ',')) + 1;
  std::vector<int16_t> levels;
  if (count < 5 || count > 7 ||
      SplitWholeNumbers(value, count, &levels) != AnswerCheck::kAccepted) {
    return "give 5 to 7 levels (one per control factor) separated by commas";
  }
  for (int16_t level : levels) {
    if (level < 0 || level > 2) return "a level is 0, 1 or 2";
  }
  // Only the first four levels decide: 0,0,0,0,1 is refused although its fifth level is set, while
  // 0,0,0,1,0 passes. The indexes rely on the count test above, which lets no fewer than five
  // through.
  if (trial && levels[0] == 0 && levels[1] == 0 && levels[2] == 0 && levels[3] == 0) {
    return "the first four levels are all 0, which would end the dialogue";
  }
  return std::nullopt;
}

// The confidence: a decimal number strictly between 0 and 1.
std::optional<double> Confidence(const std::string& value) {
  double c = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, c);
  // The ptr test refuses trailing text, so 0.95x fails although 0.95 was read. The range is
  // written as a negated condition so that nan, which from_chars can read, fails as well: its
  // comparisons are both false.
  if (ec != std::errc() || ptr != end || !(c > 0 && c < 1)) return std::nullopt;
  return c;
}

// The confirmation runs: a whole number from 1 up.
std::optional<int> ConfirmationRuns(const std::string& value) {
  int r = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, r);
  // A number too large for an int sets ec and is refused, not wrapped. With 4.5 the reading stops
  // at the point, so ptr falls short of end.
  if (ec != std::errc() || ptr != end || r < 1) return std::nullopt;
  return r;
}

// The raw option texts as CLI11 hands them over.
struct RawOptions {
  // Confidence and runs stay text, so their checks and messages come from the functions above and
  // not from a conversion by CLI11.
  std::string parfile, data, sn, graphics, nominal, json, html, svg, confidence, runs;
  std::vector<std::string> trials;
  bool quiet = false, help = false, version = false;
  // These hold no usable value until DeclareOptions sets them, and they point into the app, which
  // owns the options and must outlive their use. Their count() tells whether an option was given.
  CLI::Option *parfile_opt, *data_opt, *sn_opt, *graphics_opt, *nominal_opt, *try_opt,
      *confidence_opt, *runs_opt;
};

void DeclareOptions(CLI::App& app, RawOptions& raw) {
  // Called without a name, this removes the built-in help flag of CLI11. Otherwise the --help
  // declared next would clash with it; as a plain flag it only sets raw.help, and the parse runs
  // to its end.
  app.set_help_flag();
  app.add_flag("--help", raw.help);
  app.add_flag("--version", raw.version);
  raw.parfile_opt = app.add_option("PARFILE", raw.parfile);
  raw.data_opt = app.add_option("-d,--data", raw.data);
  raw.sn_opt = app.add_option("-s,--sn", raw.sn);
  // The braces hold the value a bare flag stores: --graphics gives "1" and --graphics=9 gives "9".
  // After a blank, as in --graphics 9, the 9 is read as a positional argument instead.
  raw.graphics_opt = app.add_flag("-g{1},--graphics{1}", raw.graphics);
  raw.nominal_opt = app.add_option("-n,--nominal", raw.nominal);
  // A vector option would otherwise also take the arguments that follow it, PARFILE included. This
  // way each --try takes one set, and repeating it appends another.
  raw.try_opt = app.add_option("-t,--try", raw.trials)->allow_extra_args(false);
  app.add_option("--json", raw.json);
  app.add_option("--html", raw.html);
  app.add_option("--effects-svg", raw.svg);
  raw.confidence_opt = app.add_option("--confidence", raw.confidence);
  raw.runs_opt = app.add_option("--confirmation-runs", raw.runs);
  app.add_flag("-q,--quiet", raw.quiet);
}

// PARFILE split into the working folder and the file name the parameter
// question is answered with.
void SplitParameterPath(const std::string& path, std::string* folder, std::string* name) {
  // TEST.PAR gives an empty folder, runs/TEST.PAR gives runs, and /TEST.PAR gives "/", since
  // cutting at the slash would leave the root as an empty folder. A path ending in a slash leaves
  // the name empty, which the caller refuses.
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder->clear();
    *name = path;
    return;
  }
  *folder = slash == 0 ? "/" : path.substr(0, slash);
  *name = path.substr(slash + 1);
}

// The batch answers from the raw options; a value the dialogue would refuse
// or ask again ends the reading with its error line.
std::optional<CommandLineAnswer> ReadBatchAnswers(const RawOptions& raw, RunOptions* options) {
  // Filled locally and moved into the options only after every check has passed. The folder is
  // written earlier, but on a refusal the caller returns the error and drops these options.
  BatchAnswers batch;
  batch.parameter_path = raw.parfile;
  SplitParameterPath(raw.parfile, &options->folder, &batch.parameter_file);
  if (batch.parameter_file.empty()) {
    return ValueError("PARFILE", raw.parfile, "names a folder, not a parameter file");
  }
  if (auto why = FileAnswerProblem(batch.parameter_file)) {
    return ValueError("PARFILE", raw.parfile, *why);
  }
  // Only whether a base name can be formed matters here; the name itself is not kept.
  if (!ParameterBaseName(batch.parameter_file)) {
    return ValueError("PARFILE", raw.parfile,
                      "a name ending in .PAR has at most 11 characters (???????.PAR)");
  }
  if (raw.data_opt->count() > 0) {
    if (auto why = FileAnswerProblem(raw.data)) return ValueError("--data", raw.data, *why);
    batch.measurement_file = raw.data;
  }
  if (raw.sn_opt->count() > 0) {
    std::optional<std::string> answer = SnAnswer(raw.sn);
    if (!answer) {
      return ValueError("--sn", raw.sn, "the S/N type is 1 to 5, smaller, larger, nominal or mean");
    }
    // Both forms are kept: --sn nominal stores "3" as the answer and "nominal" as the option text.
    batch.sn_type = *answer;
    batch.sn_option = raw.sn;
  }
  if (raw.graphics_opt->count() > 0) {
    std::vector<int16_t> value;
    if (SplitWholeNumbers(raw.graphics, 1, &value) != AnswerCheck::kAccepted) {
      // Written out here because ValueError would put a blank between option and value, a form
      // this flag does not take.
      return Stop(2, "", "l8static: --graphics=" + raw.graphics +
                             ": the graphics answer is a whole number (1 for the plot)\n");
    }
    batch.graphics = raw.graphics;
  }
  if (raw.nominal_opt->count() > 0) {
    if (auto why = LevelsProblem(raw.nominal, false)) {
      return ValueError("--nominal", raw.nominal, *why);
    }
    batch.nominal = raw.nominal;
  }
  // One bad set ends the reading, so the trials are stored complete and in command-line order or
  // not at all.
  for (const std::string& trial : raw.trials) {
    if (auto why = LevelsProblem(trial, true)) return ValueError("--try", trial, *why);
  }
  batch.trials = raw.trials;
  options->batch = std::move(batch);
  return std::nullopt;
}

}  // namespace

CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLineAnswer answer;
  // No arguments at all means the interactive run with default options.
  if (arguments.empty()) return answer;

  CLI::App app("l8static", "l8static");
  RawOptions raw;
  DeclareOptions(app, raw);
  // The vector form of parse takes its arguments from the back, so they must be handed over in
  // reverse order.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what());
  }
  // Tested before the values, so --help beside --confidence 7 still shows the help, and --help
  // wins over --version. A line CLI11 cannot parse has already been refused.
  if (raw.help) return Stop(0, kHelp, "");
  if (raw.version) return Stop(0, std::string("l8static ") + kVersion + "\n", "");

  // A reference into the answer, so everything set below, the batch answers included, is already
  // in what is returned.
  RunOptions& options = answer.options;
  options.json_path = raw.json;
  options.html_path = raw.html;
  options.effects_svg_path = raw.svg;
  // The JSON on standard output, by any of its names, is alone there.
  options.quiet = raw.quiet || DescriptorOfPath(raw.json) == 1;
  if (raw.confidence_opt->count() > 0) {
    std::optional<double> c = Confidence(raw.confidence);
    if (!c) return ValueError("--confidence", raw.confidence, "the confidence lies strictly between 0 and 1");
    options.statistics.confidence = *c;
  }
  if (raw.runs_opt->count() > 0) {
    std::optional<int> r = ConfirmationRuns(raw.runs);
    if (!r) return ValueError("--confirmation-runs", raw.runs, "a whole number from 1 up");
    options.statistics.confirmation_runs = *r;
  }

  if (raw.parfile_opt->count() == 0) {
    // Without a PARFILE the dialogue asks for these itself, so such an option is refused, not
    // silently ignored. If several are given, the message names the first in this list.
    for (const CLI::Option* batch_only : {raw.data_opt, raw.sn_opt, raw.graphics_opt,
                                          raw.nominal_opt, raw.try_opt}) {
      if (batch_only->count() > 0) {
        return UsageError(batch_only->get_name() + " is an answer of a batch run: give the PARFILE");
      }
    }
    return answer;
  }
  // This comes before the level checks, so a --try without --nominal gets this message even when
  // its levels are wrong too.
  if (raw.try_opt->count() > 0 && raw.nominal_opt->count() == 0) {
    return UsageError("--try needs --nominal: a trial set is predicted against the nominal set");
  }
  if (std::optional<CommandLineAnswer> error = ReadBatchAnswers(raw, &options)) return *error;
  return answer;
}

}  // namespace l8
