// `l8static analyse SHEET.csv`: reads an analysis sheet, finds which
// catalogue array it is, analyses it as the options ask, and writes the
// results document (--json) and the summary for people.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/interval_defaults.h"
#include "base/result.h"
#include "cli/command_output.h"
#include "platform/file_system.h"
#include "platform/output_files.h"

namespace l8 {

// One response of several (--response given more than once), with what
// its keyed options (NAME=VALUE) say of it.
struct ResponseChoice {
  std::string name;                  // what heads its columns
  std::string sn;                    // its S/N word: after the colon, else --sn's
  std::optional<double> ideal;       // --ideal NAME=V
  std::optional<double> target;      // --target NAME=T
  std::optional<double> resolution;  // --resolution NAME=H
  std::string characteristic;        // --characteristic NAME=TEXT; default the name
  std::string units;                 // --units NAME=TEXT; empty for none
  double weight = 1;                 // --weight NAME=W, before the division by the sum
};

// The options of the command as typed (the command line checks their
// form; what they name is checked against the sheet here).
struct AnalyseRequest {
  std::string sheet;                      // the sheet's path, as given
  std::string sn = "smaller";             // the --sn word, digit or long form
  std::optional<double> ideal;            // --ideal
  std::optional<double> target;           // --target
  std::optional<double> resolution;       // --resolution
  std::vector<std::string> interactions;  // --interaction, e.g. "A*B"
  std::string pool = "percent";           // --pool: percent, half, none or a list
  std::vector<std::string> predictions;   // --predict, one set each
  std::vector<std::string> ignored;       // --ignore: notes columns
  std::string response = "y";             // --response: what heads the response columns
  std::optional<char> delimiter;          // --delimiter: ',', ';' or '\t'; none: found
  double confidence = kDefaultConfidence;  // --confidence
  int confirmation_runs = kDefaultConfirmationRuns;  // --confirmation-runs
  std::string json;                       // --json path, "-" or empty for none
  std::string html;                       // --html path, "-" or empty for none
  std::string effects_svg;                // --effects-svg path, "-" or empty for none
  std::string plots;                      // --plots folder; empty for none
  std::optional<std::string> title;       // --title; none: the sheet's file name
  std::string characteristic = "y";       // --characteristic
  std::string units;                      // --units; empty for none
  bool quiet = false;                     // -q: no summary
  // With several --response: one choice each, in order; empty with one.
  std::vector<ResponseChoice> responses;
  bool combine = true;                    // --combine grey (default) or none
  double zeta = 0.5;                      // --zeta: 0 < zeta <= 1
  std::string confirm;                    // --confirm: the confirmation sheet; empty for none
  bool require_confirmed = false;         // --require-confirmed: status 3 for a set not confirmed
};

// Runs the command. The sheet is read through `inputs` and the outputs (the
// document, the page, the effects plot) written through `outputs` (both
// relative to the start folder). Every output path is checked before the
// first is written: none may name the sheet, the confirmation sheet or
// another output, and each must be writable; a descriptor output ("-",
// /dev/fd/N) and standard output, when the summary goes there, may not be
// open on the sheet or the confirmation sheet either. With several
// responses each is read and analysed alone (its columns only), then
// combined by grey relational analysis unless `combine` is false; with
// `confirm` the confirmation sheet is read and each set of rows checked.
// Gives the summary for standard output, left out with `quiet` or when an
// output goes to standard output. Fails with one line: a data error for a
// sheet that cannot be analysed (status 1), a usage error for an option
// that names what the sheet does not have, an output error for an output
// that cannot be written, an error for a sheet that cannot be opened
// (status 2 each). With --require-confirmed and a confirmation set not
// confirmed, the output carries Status::Unconfirmed (status 3) once every
// output is written. A stop signal that arrives while the
// sheet is read, analysed or the outputs are written ends it as
// Status::Stopped. When memory runs out it ends as a data error (status 1):
// "l8static: not enough memory to analyse SHEET".
Result<CommandOutput> RunAnalyse(const AnalyseRequest& request, FileSystem& inputs,
                                 OutputFiles& outputs, const std::string& version);

}  // namespace l8
