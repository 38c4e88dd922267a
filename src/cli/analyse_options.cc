// The options of `l8static analyse` (or `analyze`), read with CLI11, their
// form checked, and its help.
#include "cli/analyse_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "analysis/array_analysis_options.h"
#include "base/message_text.h"
#include "cli/command_line_stops.h"
#include "cli/command_parse.h"
#include "cli/interval_options.h"
#include "cli/response_options.h"
#include "platform/output_target.h"
#include "sheet/column_headers.h"

namespace l8 {
namespace {

// Turns the words after `l8static analyse` into an AnalyseRequest, or into the help text or a
// one-line usage error. The options are first declared to CLI11, which stores the typed texts in
// one RawAnalyseOptions, and after a clean parse that struct is checked step by step. The response
// options are read before the numbers, because the numbers depend on whether several responses
// were asked for. The first check that fails ends the reading with its status. The sheet itself is
// not opened here, so names of factors, levels and columns pass unchecked.
constexpr const char* kAnalyseHelp =
    "l8static analyse - analyse the runs of an experiment on any orthogonal array\n"
    "\n"
    "Usage: l8static analyse SHEET.csv [--sn TYPE] [--ideal V] [--target T]\n"
    "         [--resolution H] [--interaction A*B ...]\n"
    "         [--pool percent|half|up|up=ALPHA|none|LIST]\n"
    "         [--predict LEVELS ...] [--ignore COLUMN ...]\n"
    "         [--response NAME[:TYPE] ...] [--combine grey|none] [--zeta Z]\n"
    "         [--weight NAME=W ...] [--confirm FILE] [--require-confirmed]\n"
    "         [--delimiter ,|;|tab] [--confidence C] [--confirmation-runs R]\n"
    "         [--json FILE|-] [--html FILE|-] [--effects-svg FILE|-] [--plots DIR]\n"
    "         [--title TEXT] [--characteristic NAME] [--units TEXT] [-q]\n"
    "(also 'l8static analyze').\n"
    "\n"
    "SHEET.csv is a run sheet as 'l8static design' writes it, with the measured\n"
    "values in its y1, y2, ... columns (an empty cell is a missing value); its\n"
    "cells may be separated by commas, semicolons (then 4,75 for 4.75) or tabs.\n"
    "  --sn TYPE               what each run is summed up by (default smaller):\n"
    "                          smaller, larger, nominal, mean, inverse-mean\n"
    "                          (the classic five, also 1 to 5 and their long\n"
    "                          forms), nominal-variance (-10 log10 s^2), raw (the\n"
    "                          run mean, larger is better), raw-smaller (the run\n"
    "                          mean, smaller is better)\n"
    "  --ideal V               every observation y is taken as |y - V|\n"
    "  --target T              two-step optimisation (nominal or\n"
    "                          nominal-variance): the factors that move the mean\n"
    "                          without the S/N ratio, set together to bring it\n"
    "                          nearest T\n"
    "  --resolution H          the gauge's resolution (nominal or\n"
    "                          nominal-variance): a run's variance is taken as at\n"
    "                          least H^2/12\n"
    "  --interaction A*B       an interaction in the model (repeatable)\n"
    "  --pool RULE             percent (default: below 5 % or below 30 % / terms,\n"
    "                          unless p <= 0.05 before pooling), half (smallest\n"
    "                          mean squares up to half the degrees of freedom),\n"
    "                          up or up=ALPHA (the smallest mean square while its\n"
    "                          p-value exceeds ALPHA, default 0.1), none, or a\n"
    "                          list of terms: B,D,A*C\n"
    "  --predict LEVELS        a prediction: a level number per factor (0 leaves\n"
    "                          one out), as 1,3,0,2, or NAME=LEVEL pairs, as\n"
    "                          Speed=high,Feed=#2 (a level text, or #K for the\n"
    "                          K-th level; repeatable)\n"
    "  --ignore COLUMN         a notes column that is not a factor (repeatable)\n"
    "  --response NAME         what heads the response columns (default y): NAME,\n"
    "                          or NAME and digits, as Ra1, Ra 1, Ra_1, Ra.1, Ra-1;\n"
    "                          NAME:TYPE gives its own S/N type. Repeatable: each\n"
    "                          response is analysed alone, and --ideal, --target,\n"
    "                          --resolution, --characteristic and --units then\n"
    "                          take NAME=VALUE\n"
    "  --combine grey|none     with several responses, the compromise optimum by\n"
    "                          grey relational analysis of their S/N values\n"
    "                          (default grey), or none\n"
    "  --zeta Z                the distinguishing coefficient, 0 < Z <= 1\n"
    "                          (default 0.5)\n"
    "  --weight NAME=W         a response's weight in the grade, W > 0 (default 1;\n"
    "                          the weights are divided by their sum)\n"
    "  --confirm FILE          a sheet of confirmation runs, headed as SHEET.csv:\n"
    "                          each set of rows at the same levels is checked\n"
    "                          against the prediction interval\n"
    "  --require-confirmed     end with status 3 when a set is not confirmed\n"
    "  --delimiter SEP         the cells' separator: , or ; or tab (default: found\n"
    "                          from the header row, or from a sep= first line)\n"
    "  --confidence C          of the t intervals, 0 < C < 1 (default 0.95)\n"
    "  --confirmation-runs R   runs the prediction interval is for (default 4)\n"
    "  --json FILE             the results document (- for standard output,\n"
    "                          which leaves out the summary)\n"
    "  --html FILE             the report page: one self-contained HTML file\n"
    "  --effects-svg FILE      the effects plot alone, an SVG file\n"
    "                          (one output at most on -; none may name the sheet\n"
    "                          or another output)\n"
    "  --plots DIR             every plot of the page as its own SVG file in DIR\n"
    "                          (created when missing): effects-sn.svg,\n"
    "                          effects-mean.svg, interaction-A-B.svg, ...\n"
    "  --title TEXT            the page's title (default: the sheet's file name)\n"
    "  --characteristic NAME   what was measured (default y)\n"
    "  --units TEXT            its units (default none)\n"
    "  -q, --quiet             no summary\n"
    "\n"
    "Exit status: 0 when analysed, 1 when the sheet cannot be analysed as asked,\n"
    "2 for a usage error or an output that cannot be written, 3 with\n"
    "--require-confirmed when a confirmation set is not confirmed (once every\n"
    "output is written); any status but 0 comes with one line on standard error\n"
    "saying why.\n";

// The option texts of `analyse` as CLI11 hands them over.
struct RawAnalyseOptions {
  // Options that need no conversion are stored by CLI11 straight into this request, so its member
  // defaults stand for options that are not given. The other texts are kept apart until their form
  // is checked.
  AnalyseRequest request;
  // Numbers stay text at first, so that a refusal can quote what was typed and the conversion
  // follows the rules of this program and not those of CLI11.
  std::string confidence, runs, title, delimiter;
  ResponseOptionTexts texts;  // --response and the options that name one
  bool help = false;
  // These handles belong to the CLI::App, so they may be used only while it lives and only after
  // DeclareAnalyseCommand has set them. Their count() tells an option that was given from one left
  // at its default, which the stored value alone cannot: an empty --json path and no --json both
  // leave an empty string.
  CLI::Option *combine_opt, *zeta_opt, *confirm_opt;
  CLI::Option *sheet_opt, *ideal_opt, *target_opt, *resolution_opt, *confidence_opt, *runs_opt, *json_opt,
      *html_opt, *svg_opt, *title_opt, *delimiter_opt;
};

// Binds each option to a field of `raw` by reference, so nothing is stored until the parse runs.
// `raw` must therefore stay at the same address and outlive that parse.
void DeclareAnalyseCommand(CLI::App& app, RawAnalyseOptions& raw) {
  CLI::App* analyse = app.add_subcommand("analyse", "analyse the runs of an experiment");
  analyse->alias("analyze");
  // Removes the help flag that CLI11 would handle itself. The plain flag declared next can then
  // take the names -h and --help and merely set `raw.help`, which leaves the answer to
  // ReadAnalyseCommand.
  analyse->set_help_flag();
  analyse->add_flag("-h,--help", raw.help);
  AnalyseRequest& request = raw.request;
  // A name without dashes makes this a positional argument, so the sheet may stand before, between
  // or after the options.
  raw.sheet_opt = analyse->add_option("SHEET", request.sheet);
  analyse->add_option("--sn", request.sn);
  // A vector option of CLI11 would go on taking the words that follow it. With extra arguments
  // off, each occurrence takes one value: in `--ideal 5 SHEET.csv` the 5 is the ideal and
  // SHEET.csv is still left for the positional. The other vector options below need this for the
  // same reason.
  raw.ideal_opt = analyse->add_option("--ideal", raw.texts.ideal)->allow_extra_args(false);
  raw.target_opt = analyse->add_option("--target", raw.texts.target)->allow_extra_args(false);
  raw.resolution_opt = analyse->add_option("--resolution", raw.texts.resolution)->allow_extra_args(false);
  analyse->add_option("--interaction", request.interactions)->allow_extra_args(false);
  analyse->add_option("--pool", request.pool);
  analyse->add_option("--predict", request.predictions)->allow_extra_args(false);
  analyse->add_option("--ignore", request.ignored)->allow_extra_args(false);
  analyse->add_option("--response", raw.texts.responses)->allow_extra_args(false);
  raw.combine_opt = analyse->add_option("--combine", raw.texts.combine);
  raw.zeta_opt = analyse->add_option("--zeta", raw.texts.zeta);
  analyse->add_option("--weight", raw.texts.weights)->allow_extra_args(false);
  raw.confirm_opt = analyse->add_option("--confirm", request.confirm);
  analyse->add_flag("--require-confirmed", request.require_confirmed);
  raw.delimiter_opt = analyse->add_option("--delimiter", raw.delimiter);
  analyse->add_option("--plots", request.plots);
  raw.confidence_opt = analyse->add_option("--confidence", raw.confidence);
  raw.runs_opt = analyse->add_option("--confirmation-runs", raw.runs);
  raw.json_opt = analyse->add_option("--json", request.json);
  raw.html_opt = analyse->add_option("--html", request.html);
  raw.svg_opt = analyse->add_option("--effects-svg", request.effects_svg);
  raw.title_opt = analyse->add_option("--title", raw.title);
  analyse->add_option("--characteristic", raw.texts.characteristic)->allow_extra_args(false);
  analyse->add_option("--units", raw.texts.units)->allow_extra_args(false);
  analyse->add_flag("-q,--quiet", request.quiet);
}

// A finite decimal number, or none.
std::optional<double> FiniteNumber(const std::string& value) {
  // from_chars ignores the locale and takes neither leading blanks nor a plus sign. The end check
  // refuses a text read only in part: "4,75" stops at the comma and gives none, as "4.75x" stops
  // at the x. "1e999" fails as out of range, and "inf" and "nan", which do parse, are turned away
  // by isfinite.
  double x = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, x);
  if (ec != std::errc() || ptr != end || !std::isfinite(x)) return std::nullopt;
  return x;
}

// The numbers of `analyse`, taken into the request when every one is.
Status ReadAnalyseNumbers(RawAnalyseOptions& raw) {
  // Must run after ReadResponseOptions, since it looks at `request.responses` to decide whether
  // the single-response fields are to be filled.
  AnalyseRequest& request = raw.request;
  // Each option is paired with its name for messages and with the texts collected for it, so that
  // one loop can treat all three.
  const std::pair<CLI::Option*, std::pair<const char*, std::vector<std::string>*>> numbers[] = {
      {raw.ideal_opt, {"--ideal", &raw.texts.ideal}},
      {raw.target_opt, {"--target", &raw.texts.target}},
      {raw.resolution_opt, {"--resolution", &raw.texts.resolution}}};
  for (const auto& [option, named] : numbers) {
    // With several responses the ideal, target and resolution are typed as NAME=VALUE and belong
    // to the separate choices, so reading "Ra=5" as a bare number here would refuse a valid
    // command line.
    if (option->count() == 0 || !request.responses.empty()) continue;
    // front() is sound because a count above zero means that CLI11 has stored at least one text.
    const std::string& text = named.second->front();
    const std::optional<double> x = FiniteNumber(text);
    // Once the number is known to be good, the option's handle selects the request field that
    // receives it, with resolution as the remaining case.
    if (!x) return ValueError(named.first, text, "not a decimal number");
    (option == raw.ideal_opt     ? request.ideal
     : option == raw.target_opt ? request.target
                                : request.resolution) = *x;
  }
  // Starts from the values already in the request, which are the defaults, and passes a text only
  // for an option that was given. The results are copied back after the check has succeeded, so a
  // refused number leaves both request fields as they were.
  StatisticsOptions intervals{request.confidence, request.confirmation_runs};
  L8_RETURN_IF_ERROR(ReadIntervalOptions(
      raw.confidence_opt->count() > 0 ? std::optional(raw.confidence) : std::nullopt,
      raw.runs_opt->count() > 0 ? std::optional(raw.runs) : std::nullopt, &intervals));
  request.confidence = intervals.confidence;
  request.confirmation_runs = intervals.confirmation_runs;
  return Status::Ok();
}

// The output paths of `analyse`: none empty, at most one on standard
// output.
Status ReadAnalyseOutputs(const RawAnalyseOptions& raw) {
  const AnalyseRequest& request = raw.request;
  // The order of this table is the order in which a clash is reported. The --plots folder is not
  // part of it, as it names a directory and cannot go to standard output.
  const std::pair<CLI::Option*, const std::string*> outputs[] = {
      {raw.json_opt, &request.json}, {raw.html_opt, &request.html},
      {raw.svg_opt, &request.effects_svg}};
  std::vector<std::string> on_stdout;
  for (const auto& [option, path] : outputs) {
    // An empty path means "no such output" later on. That is right for an option not given, but
    // `--json ""` would silently write nothing, so the empty path is refused only when the option
    // was typed.
    if (option->count() == 0) continue;
    if (path->empty()) return UsageLine(option->get_name() + " needs a value");
    // Compares the descriptor that the path stands for, and not the text "-", so that another
    // spelling of standard output counts as well. Descriptor 1 is standard output.
    if (DescriptorOfPath(*path) == 1) on_stdout.push_back(option->get_name());
  }
  // Names the first two on standard output. With all three there, the message speaks of --json and
  // --html, and --effects-svg comes up once one of these is changed.
  if (on_stdout.size() > 1) {
    return UsageLine(on_stdout[0] + " and " + on_stdout[1] +
                     " are both '-': only one output can go to standard output");
  }
  return Status::Ok();
}

// How the sheet is read: the response name and the separator.
Status ReadSheetChoices(RawAnalyseOptions& raw) {
  AnalyseRequest& request = raw.request;
  // Refuses blanks as well as the empty text, since a name of spaces or tabs could not be told
  // from an empty heading. The default "y" passes, so the check needs no count.
  if (request.response.find_first_not_of(" \t") == std::string::npos) {
    return UsageLine("--response needs a value");
  }
  // The headers of the sheet's own columns are kept from being taken for measurements, which would
  // make run numbers look like observations.
  if (IsReservedHeader(request.response)) {
    return UsageLine("--response " + MessageText(request.response) +
                     ": run and order head the sheet's own columns, not responses");
  }
  // Without the option `request.delimiter` stays unset, which asks for the separator to be found
  // from the sheet. It must not be given a default here.
  if (raw.delimiter_opt->count() > 0) {
    const std::string& d = raw.delimiter;
    // A tab may be typed as the word or as the character itself, and both become '\t'.
    if (d != "," && d != ";" && d != "tab" && d != "\t") {
      return UsageLine("--delimiter " + MessageText(d) + ": give , or ; or tab");
    }
    // The check above leaves four texts, so whatever is neither a comma nor a semicolon is one of
    // the two spellings of tab.
    request.delimiter = d == "," ? ',' : d == ";" ? ';' : '\t';
  }
  return Status::Ok();
}

Result<CommandLine> ReadAnalyseCommand(RawAnalyseOptions& raw) {
  // Comes before every check, so that `analyse --help` is answered even without a SHEET or with a
  // faulty value beside it.
  if (raw.help) return Answered(kAnalyseHelp);
  AnalyseRequest& request = raw.request;
  // The counts are handed on as plain flags, because the response options are read from
  // `raw.texts` without the CLI11 handles.
  raw.texts.combine_given = raw.combine_opt->count() > 0;
  raw.texts.zeta_given = raw.zeta_opt->count() > 0;
  // Comes first among the checks because the steps below rely on what it puts into the request:
  // the list of responses decides how ReadAnalyseNumbers behaves.
  L8_RETURN_IF_ERROR(ReadResponseOptions(raw.texts, &request));
  // The count covers a missing argument and the second test covers an empty one, as `analyse ""`
  // would give.
  if (raw.sheet_opt->count() == 0 || request.sheet.empty()) {
    return UsageLine("analyse: give the SHEET to analyse");
  }
  // Only the form is tested here and the parsed type is dropped. The request keeps the word, which
  // AnalysisOptionsFor parses again when the sheet is known.
  if (!ParseArraySnType(request.sn)) {
    return ValueError("--sn", request.sn, "an S/N type: smaller, larger, nominal, mean, inverse-mean, "
                                          "nominal-variance, raw or raw-smaller");
  }
  L8_RETURN_IF_ERROR(ReadAnalyseOutputs(raw));
  if (request.characteristic.find_first_not_of(" \t") == std::string::npos) {
    return UsageLine("--characteristic: the name is empty");
  }
  // The title is set only when typed, so an unset title goes on meaning the sheet's file name. An
  // empty text typed by the user stays distinct from that.
  if (raw.title_opt->count() > 0) request.title = raw.title;
  for (const std::string& column : request.ignored) {
    if (column.find_first_not_of(" \t") == std::string::npos) {
      return UsageLine("--ignore needs a value");
    }
  }
  L8_RETURN_IF_ERROR(ReadSheetChoices(raw));
  L8_RETURN_IF_ERROR(ReadAnalyseNumbers(raw));
  CommandLine line;
  // Moves the request out of `raw`, so this has to be the last use of it.
  line.analyse = std::move(request);
  return line;
}

}  // namespace

// `program` and `raw` live in this one scope because each refers to the other: the app writes into
// the struct, and the struct holds handles owned by the app. Both are needed until
// ReadAnalyseCommand returns, and the request it gives back holds no reference to either.
Result<CommandLine> ReadAnalyseOptions(const std::vector<std::string>& arguments) {
  CLI::App program("l8static", "l8static");
  RawAnalyseOptions raw;
  DeclareAnalyseCommand(program, raw);
  // The texts in `raw` are read only when the parse has given no refusal, since a parse that stops
  // midway may have stored just some of them.
  if (const std::optional<std::string> refusal = ParseAsCommand(program, arguments, {"--units", "--title"})) {
    // Every refusal of analyse is one line.
    return UsageLine(*refusal);
  }
  return ReadAnalyseCommand(raw);
}

}  // namespace l8
