// The analyse command in the order a user would check it by hand: the sheet
// read, its array found, the output paths checked, the options matched
// against its factors, the analysis, then the outputs. Every failure is one
// line on standard error.
#include "cli/analyse_command.h"

#include <optional>
#include <string>
#include <utility>

#include "analysis/array_analysis.h"
#include "base/text_encoding.h"
#include "cli/analyse_request.h"
#include "cli/output_paths.h"
#include "cli/output_preflight.h"
#include "doe/catalogue.h"
#include "page/array_page.h"
#include "page/array_svgs.h"
#include "platform/output_target.h"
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

std::optional<CommandResult> FailedStatus(const Status& status, const std::string& path) {
  if (status.ok()) return std::nullopt;
  return Failed(2, status.lines().empty() ? "l8static: cannot write " + path : status.lines()[0]);
}

// Every output path checked before anything is written: none onto the
// sheet or onto another output, each one writable.
std::optional<CommandResult> CheckOutputs(const AnalyseRequest& request, FileSystem& inputs,
                                          OutputFiles& outputs) {
  OutputPaths paths;
  paths.json = request.json;
  paths.html = request.html;
  paths.effects_svg = request.effects_svg;
  const std::vector<NamedFile> guarded = {{"the sheet", request.sheet}};
  return FailedStatus(CheckOutputPaths(paths, outputs, inputs, guarded), "an output");
}

// The file name of a path, without its folders.
std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The texts the outputs are headed by; those typed on the command line are
// taken as UTF-8 when they are, else as Latin-1.
AnalysisSource SourceOf(const AnalyseRequest& request, const std::string& version) {
  AnalysisSource source;
  source.sheet = request.sheet;
  source.version = version;
  source.title = InputTextToUtf8(request.title.value_or(FileNameOf(request.sheet)));
  source.characteristic = InputTextToUtf8(request.characteristic);
  source.units = InputTextToUtf8(request.units);
  return source;
}

// The outputs asked for, in the order --json, --html, --effects-svg.
std::optional<CommandResult> WriteOutputs(const AnalyseRequest& request, OutputFiles& outputs,
                                          const AnalysisSource& source,
                                          const ArrayExperiment& experiment,
                                          const ArrayAnalysis& analysis) {
  if (!request.json.empty()) {
    const Status written =
        outputs.Write(request.json, AnalysisJsonText(source, experiment, analysis));
    if (auto failed = FailedStatus(written, request.json)) return failed;
  }
  if (!request.html.empty()) {
    const Status written =
        outputs.Write(request.html, RenderArrayPage(source, experiment, analysis));
    if (auto failed = FailedStatus(written, request.html)) return failed;
  }
  if (!request.effects_svg.empty()) {
    const std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
                            ArrayEffectsSvg(source, experiment, analysis);
    if (auto failed = FailedStatus(outputs.Write(request.effects_svg, svg), request.effects_svg)) {
      return failed;
    }
  }
  return std::nullopt;
}

bool AnyOnStandardOutput(const AnalyseRequest& request) {
  for (const std::string* path : {&request.json, &request.html, &request.effects_svg}) {
    if (!path->empty() && DescriptorOfPath(*path) == 1) return true;
  }
  return false;
}

}  // namespace

CommandResult RunAnalyse(const AnalyseRequest& request, FileSystem& inputs, OutputFiles& outputs,
                         const std::string& version) {
  ArrayExperiment experiment;
  if (std::optional<CommandResult> failed = ReadExperiment(request, inputs, &experiment)) {
    return *failed;
  }
  if (std::optional<CommandResult> failed = CheckOutputs(request, inputs, outputs)) return *failed;
  AnalysisOutcome<ArrayAnalysisOptions> options = AnalysisOptionsFor(request, experiment);
  if (!options.ok()) return Failed(options.error().exit_status(), options.error().line);
  AnalysisOutcome<ArrayAnalysis> analysis = AnalyseArray(experiment, options.value());
  if (!analysis.ok()) return Failed(analysis.error().exit_status(), analysis.error().line);
  const AnalysisSource source = SourceOf(request, version);
  if (auto failed = WriteOutputs(request, outputs, source, experiment, analysis.value())) {
    return *failed;
  }
  CommandResult result;
  if (!request.quiet && !AnyOnStandardOutput(request)) {
    result.out = AnalysisSummaryText(request.sheet, experiment, analysis.value());
  }
  return result;
}

}  // namespace l8
