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

// The sheet read and placed in the catalogue.
Result<ArrayExperiment> ReadExperiment(const AnalyseRequest& request, FileSystem& inputs) {
  std::string bytes;
  std::string reason;
  if (!inputs.ReadFile(request.sheet, &bytes, &reason)) {
    return Status::Error("l8static: cannot open the sheet " + request.sheet + ": " + reason);
  }
  SheetOptions options;
  options.ignored_columns = request.ignored;
  options.response = request.response;
  options.separator = request.delimiter;
  Result<ArrayExperiment> read = ReadSheet(bytes, options);
  if (!read.ok()) return read.status().Prefixed("l8static: " + request.sheet + ": ");
  ArrayExperiment experiment = std::move(read).value();
  if (const std::optional<ArrayIdentity> identity = IdentifyArray(experiment, Catalogue())) {
    ApplyArrayIdentity(*identity, &experiment);
  }
  return experiment;
}

// The files --plots writes in its folder, by file name: the S/N and the
// means' effects plots, then one per interaction of the model.
std::vector<std::string> PlotFileNames(const ArrayExperiment& experiment,
                                       const ArrayAnalysisOptions& options) {
  std::vector<std::string> names = {"effects-sn.svg", "effects-mean.svg"};
  for (const auto& [a, b] : options.interactions) {
    names.push_back("interaction-" + experiment.factors[static_cast<std::size_t>(a)].letter + "-" +
                    experiment.factors[static_cast<std::size_t>(b)].letter + ".svg");
  }
  return names;
}

// A file of the --plots folder: the folder's path as typed, then the name.
std::string PlotPath(const std::string& folder, const std::string& name) {
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Every output path checked before anything is written: none onto the
// sheet or onto another output, each one writable. The --plots folder is
// made when missing, so that its files can be checked.
Status CheckOutputs(const AnalyseRequest& request, const std::vector<std::string>& plot_files,
                    FileSystem& inputs, OutputFiles& outputs) {
  OutputPaths paths;
  paths.json = request.json;
  paths.html = request.html;
  paths.effects_svg = request.effects_svg;
  if (!request.plots.empty()) {
    if (request.plots == "-") {
      return Status::Usage("l8static: --plots -: the plots are files in a folder, not standard output");
    }
    L8_RETURN_IF_ERROR(outputs.MakeFolder(request.plots));
    for (const std::string& name : plot_files) {
      paths.plots.push_back(PlotPath(request.plots, name));
    }
  }
  const std::vector<NamedFile> guarded = {{"the sheet", request.sheet}};
  return CheckOutputPaths(paths, outputs, inputs, guarded);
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
  source.response = InputTextToUtf8(request.response);
  return source;
}

// The plots of --plots, each its own SVG file, in the order of
// PlotFileNames.
Status WritePlots(const AnalyseRequest& request, const std::vector<std::string>& plot_files,
                  OutputFiles& outputs, const AnalysisSource& source,
                  const ArrayExperiment& experiment, const ArrayAnalysis& analysis) {
  constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  std::vector<std::string> svgs = {ArrayEffectsSvg(source, experiment, analysis),
                                   ArrayMeanEffectsSvg(source, experiment, analysis)};
  for (std::string& svg : ArrayInteractionSvgs(source, experiment, analysis)) {
    svgs.push_back(std::move(svg));
  }
  for (std::size_t i = 0; i < plot_files.size() && i < svgs.size(); ++i) {
    L8_RETURN_IF_ERROR(outputs.Write(PlotPath(request.plots, plot_files[i]), kDeclaration + svgs[i]));
  }
  return Status::Ok();
}

// The outputs asked for, in the order --json, --html, --effects-svg, --plots.
Status WriteOutputs(const AnalyseRequest& request, const std::vector<std::string>& plot_files,
                    OutputFiles& outputs, const AnalysisSource& source,
                    const ArrayExperiment& experiment, const ArrayAnalysis& analysis) {
  if (!request.json.empty()) {
    L8_RETURN_IF_ERROR(outputs.Write(request.json, AnalysisJsonText(source, experiment, analysis)));
  }
  if (!request.html.empty()) {
    L8_RETURN_IF_ERROR(outputs.Write(request.html, RenderArrayPage(source, experiment, analysis)));
  }
  if (!request.effects_svg.empty()) {
    const std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
                            ArrayEffectsSvg(source, experiment, analysis);
    L8_RETURN_IF_ERROR(outputs.Write(request.effects_svg, svg));
  }
  if (!request.plots.empty()) {
    L8_RETURN_IF_ERROR(WritePlots(request, plot_files, outputs, source, experiment, analysis));
  }
  return Status::Ok();
}

bool AnyOnStandardOutput(const AnalyseRequest& request) {
  for (const std::string* path : {&request.json, &request.html, &request.effects_svg}) {
    if (!path->empty() && DescriptorOfPath(*path) == 1) return true;
  }
  return false;
}

}  // namespace

Result<CommandOutput> RunAnalyse(const AnalyseRequest& request, FileSystem& inputs,
                                 OutputFiles& outputs, const std::string& version) {
  L8_ASSIGN_OR_RETURN(const ArrayExperiment experiment, ReadExperiment(request, inputs));
  // The files of --plots are known once the interactions are matched; when
  // they do not match, that refusal follows the check of the others.
  const Result<ArrayAnalysisOptions> matched = AnalysisOptionsFor(request, experiment);
  const std::vector<std::string> plot_files =
      PlotFileNames(experiment, matched.ok() ? matched.value() : ArrayAnalysisOptions());
  L8_RETURN_IF_ERROR(CheckOutputs(request, plot_files, inputs, outputs));
  L8_ASSIGN_OR_RETURN(const ArrayAnalysisOptions options, matched);
  L8_ASSIGN_OR_RETURN(const ArrayAnalysis analysis, AnalyseArray(experiment, options));
  L8_RETURN_IF_ERROR(WriteOutputs(request, plot_files, outputs, SourceOf(request, version),
                                  experiment, analysis));
  CommandOutput output;
  if (!request.quiet && !AnyOnStandardOutput(request)) {
    output.out = AnalysisSummaryText(request.sheet, experiment, analysis);
  }
  return output;
}

}  // namespace l8
