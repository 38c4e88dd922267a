// The analyse command in the order a user would check it by hand: the sheet
// read, its array found, the options matched against its factors, the
// analysis, then the outputs. Every failure is one line on standard error.
#include "cli/analyse_command.h"

#include <optional>
#include <string>
#include <utility>

#include "analysis/array_analysis.h"
#include "cli/analyse_request.h"
#include "doe/catalogue.h"
#include "results/analysis_json.h"
#include "results/analysis_summary.h"
#include "sheet/array_identity.h"
#include "sheet/sheet_reader.h"

namespace l8 {
namespace {

CommandResult Failed(int status, const std::string& line) { return {status, "", line + "\n"}; }

// The sheet read and placed in the catalogue, or the failure.
std::optional<CommandResult> ReadExperiment(const AnalyseRequest& request, FileSystem& inputs,
                                            ArrayExperiment* experiment) {
  std::string bytes;
  std::string reason;
  if (!inputs.ReadFile(request.sheet, &bytes, &reason)) {
    return Failed(2, "l8static: cannot open the sheet " + request.sheet + ": " + reason);
  }
  SheetReading reading = ReadSheet(bytes, SheetOptions{request.ignored});
  if (!reading.ok()) {
    return Failed(reading.exit_status, "l8static: " + request.sheet + ": " + reading.error);
  }
  *experiment = std::move(reading.experiment);
  if (const std::optional<ArrayIdentity> identity = IdentifyArray(*experiment, Catalogue())) {
    ApplyArrayIdentity(*identity, experiment);
  }
  return std::nullopt;
}

std::optional<CommandResult> WriteDocument(const AnalyseRequest& request, FileSystem& inputs,
                                           OutputFiles& outputs, const std::string& text) {
  const std::string identity = outputs.Identity(request.json);
  if (!identity.empty() && identity == inputs.Identity(request.sheet)) {
    return Failed(2, "l8static: --json " + request.json + " would replace the sheet " +
                         request.sheet);
  }
  const Status written = outputs.Write(request.json, text);
  if (!written.ok()) {
    return Failed(2, written.lines().empty() ? "l8static: cannot write " + request.json
                                             : written.lines()[0]);
  }
  return std::nullopt;
}

}  // namespace

CommandResult RunAnalyse(const AnalyseRequest& request, FileSystem& inputs, OutputFiles& outputs,
                         const std::string& version) {
  ArrayExperiment experiment;
  if (std::optional<CommandResult> failed = ReadExperiment(request, inputs, &experiment)) {
    return *failed;
  }
  AnalysisOutcome<ArrayAnalysisOptions> options = AnalysisOptionsFor(request, experiment);
  if (!options.ok()) return Failed(options.error().exit_status(), options.error().line);
  AnalysisOutcome<ArrayAnalysis> analysis = AnalyseArray(experiment, options.value());
  if (!analysis.ok()) return Failed(analysis.error().exit_status(), analysis.error().line);
  if (!request.json.empty()) {
    const std::string text =
        AnalysisJsonText(AnalysisSource{request.sheet, version}, experiment, analysis.value());
    if (std::optional<CommandResult> failed = WriteDocument(request, inputs, outputs, text)) {
      return *failed;
    }
  }
  CommandResult result;
  if (!request.quiet && request.json != "-") {
    result.out = AnalysisSummaryText(request.sheet, experiment, analysis.value());
  }
  return result;
}

}  // namespace l8
