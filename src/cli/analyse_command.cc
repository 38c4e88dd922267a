// The analyse command in the order a user would check it by hand: the sheet
// read, its array found, the output paths checked, the options matched
// against its factors, the analysis, then the outputs. Every failure is one
// line on standard error.
#include "cli/analyse_command.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "analysis/array_analysis.h"
#include "analysis/several_responses.h"
#include "base/text_encoding.h"
#include "cli/analyse_request.h"
#include "cli/output_paths.h"
#include "cli/output_preflight.h"
#include "cli/watched_stop.h"
#include "doe/catalogue.h"
#include "page/array_page.h"
#include "page/array_svgs.h"
#include "platform/output_set.h"
#include "platform/output_target.h"
#include "results/analysis_json.h"
#include "results/analysis_summary.h"
#include "sheet/array_identity.h"
#include "sheet/confirmation_sheet.h"
#include "sheet/sheet_reader.h"

namespace l8 {
namespace {

// The bytes of the sheet, read once for every response.
Status ReadSheetBytes(const AnalyseRequest& request, FileSystem& inputs, StopSignal& stop,
                      std::string* bytes) {
  std::string reason;
  if (!inputs.ReadFile(request.sheet, bytes, &reason, {kMaxSheetFile, &stop})) {
    L8_RETURN_IF_ERROR(StopStatus(&stop));
    return Status::Error("l8static: cannot open the sheet " + request.sheet + ": " + reason);
  }
  return Status::Ok();
}

// The response `response` of the sheet's bytes read and placed in the
// catalogue.
Result<ArrayExperiment> ReadExperiment(const AnalyseRequest& request, std::string_view bytes,
                                       const std::string& response,
                                       const std::vector<std::string>& others, StopSignal& stop) {
  SheetOptions options;
  options.stop = &stop;
  options.ignored_columns = request.ignored;
  options.response = response;
  options.other_responses = others;
  options.separator = request.delimiter;
  Result<ArrayExperiment> read = ReadSheet(bytes, options);
  if (!read.ok() && read.status().code() == Status::Code::kStopped) return read.status();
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
                                       const ArrayAnalysisOptions& options,
                                       const std::string& prefix = "") {
  std::vector<std::string> names = {prefix + "effects-sn.svg", prefix + "effects-mean.svg"};
  for (const auto& [a, b] : options.interactions) {
    names.push_back(prefix + "interaction-" + experiment.factors[static_cast<std::size_t>(a)].letter + "-" +
                    experiment.factors[static_cast<std::size_t>(b)].letter + ".svg");
  }
  return names;
}

// A file of the --plots folder: the folder's path as typed, then the name.
std::string PlotPath(const std::string& folder, const std::string& name) {
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Whether an output goes to standard output, which then holds no summary.
bool AnyOnStandardOutput(const AnalyseRequest& request) {
  for (const std::string* path : {&request.json, &request.html, &request.effects_svg}) {
    if (!path->empty() && DescriptorOfPath(*path) == 1) return true;
  }
  return false;
}

// Every output path checked before anything is written: none onto the
// sheet or onto another output, each one writable, and standard output,
// when the summary goes there, not onto the sheet either. The --plots
// folder is made when missing, so that its files can be checked.
Status CheckOutputs(const AnalyseRequest& request, const std::vector<std::string>& plot_files,
                    FileSystem& inputs, OutputFiles& outputs) {
  std::vector<NamedFile> guarded = {{"the sheet", request.sheet}};
  if (!request.confirm.empty()) guarded.push_back({"the confirmation sheet", request.confirm});
  if (!request.quiet && !AnyOnStandardOutput(request)) {
    L8_RETURN_IF_ERROR(CheckPrintedOutput(outputs, inputs, guarded));
  }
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

// What the command computed, for its outputs: one analysis per response
// (one alone without several), the compromise and the confirmation sets.
struct AnalyseResults {
  bool several = false;          // --response given more than once
  AnalysisSource source;         // the shared texts (alone: the response's too)
  std::vector<AnalysisSource> sources;  // per response
  std::vector<ResponseAnalysis> responses;
  std::optional<CombinedAnalysis> combined;
  std::optional<std::vector<ConfirmationSet>> confirmations;
};

// The XML declaration that heads each SVG file of its own.
constexpr const char* kSvgDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The plots of --plots, each its own SVG file, in the order of
// PlotFileNames: those of each response in turn. The stop is looked at
// before each response's plots (their size does not grow with the
// observations).
Status AddPlots(const AnalyseRequest& request, const std::vector<std::string>& plot_files,
                const AnalyseResults& results, StopSignal* stop, OutputSet* set) {
  std::vector<std::string> svgs;
  for (std::size_t i = 0; i < results.responses.size(); ++i) {
    L8_RETURN_IF_ERROR(StopStatus(stop));
    const AnalysisSource& source = results.sources[i];
    const ArrayExperiment& experiment = results.responses[i].experiment;
    const ArrayAnalysis& analysis = results.responses[i].analysis;
    svgs.push_back(ArrayEffectsSvg(source, experiment, analysis));
    svgs.push_back(ArrayMeanEffectsSvg(source, experiment, analysis));
    for (std::string& svg : ArrayInteractionSvgs(source, experiment, analysis)) {
      svgs.push_back(std::move(svg));
    }
  }
  for (std::size_t i = 0; i < plot_files.size() && i < svgs.size(); ++i) {
    set->AddText(PlotPath(request.plots, plot_files[i]), kSvgDeclaration + svgs[i]);
  }
  return Status::Ok();
}

// The results document streamed into `sink`; Status::Stopped once `stop`
// has arrived.
Status WriteAnalysisDocument(const AnalyseResults& results, TextSink& sink, StopSignal* stop) {
  const ResponseAnalysis& first = results.responses[0];
  if (results.several) {
    return WriteSeveralAnalysisJson(results.source, results.sources, results.responses,
                                    results.combined, results.confirmations, sink, stop);
  }
  return WriteAnalysisJson(results.source, first.experiment, first.analysis,
                           results.confirmations ? &*results.confirmations : nullptr, sink, stop);
}

Result<std::string> AnalysisPageText(const AnalyseResults& results, StopSignal* stop) {
  const ResponseAnalysis& first = results.responses[0];
  if (!results.several && !results.confirmations) {
    return RenderArrayPage(results.source, first.experiment, first.analysis, stop);
  }
  std::vector<ArrayPageResponse> groups;
  for (std::size_t i = 0; i < results.responses.size(); ++i) {
    groups.push_back({results.responses[i].name, results.sources[i],
                      &results.responses[i].experiment, &results.responses[i].analysis});
  }
  return RenderSeveralArrayPage(results.source, groups, results.several,
                                results.combined ? &*results.combined : nullptr,
                                results.confirmations ? &*results.confirmations : nullptr, stop);
}

// The outputs asked for, in the order --json, --html, --effects-svg, --plots,
// put into place together or not at all; with several responses
// --effects-svg is the first response's plot. The document is streamed into
// its file; each output is made looking at the run's stop (a stopped one
// is never put into place: the set looks at the same stop).
Status WriteOutputs(const AnalyseRequest& request, const std::vector<std::string>& plot_files,
                    OutputFiles& outputs, StopSignal& stop, const AnalyseResults& results) {
  OutputSet set;
  if (!request.json.empty()) {
    set.Add(request.json, [&results, &stop](TextSink& sink) {
      (void)WriteAnalysisDocument(results, sink, &stop);
    });
  }
  if (!request.html.empty()) {
    set.Add(request.html, [&results, &stop](TextSink& sink) {
      const Result<std::string> page = AnalysisPageText(results, &stop);
      if (page.ok()) sink.Append(page.value());
    });
  }
  if (!request.effects_svg.empty()) {
    set.Add(request.effects_svg, [&results](TextSink& sink) {
      sink.Append(kSvgDeclaration);
      sink.Append(ArrayEffectsSvg(results.sources[0], results.responses[0].experiment,
                                  results.responses[0].analysis));
    });
  }
  if (!request.plots.empty()) L8_RETURN_IF_ERROR(AddPlots(request, plot_files, results, &stop, &set));
  if (set.empty()) return Status::Ok();
  return outputs.Commit(set);
}

// The names of the responses, in --response order.
std::vector<std::string> ResponseNames(const AnalyseRequest& request) {
  if (request.responses.empty()) return {request.response};
  std::vector<std::string> names;
  for (const ResponseChoice& choice : request.responses) names.push_back(choice.name);
  return names;
}

// The confirmation sheet read against the experiment and each response's
// runs made from its rows; `stop` looked at while it is read.
Result<std::vector<ConfirmationSet>> Confirm(const AnalyseRequest& request, FileSystem& inputs,
                                             const std::vector<ResponseAnalysis>& responses,
                                             StopSignal* stop) {
  std::string bytes;
  std::string reason;
  if (!inputs.ReadFile(request.confirm, &bytes, &reason, {kMaxInputFile, stop})) {
    L8_RETURN_IF_ERROR(StopStatus(stop));
    return Status::Error("l8static: cannot open the confirmation sheet " + request.confirm + ": " +
                         reason);
  }
  std::vector<std::string> names;
  std::vector<int> counts;
  for (const ResponseAnalysis& response : responses) {
    names.push_back(response.name);
    counts.push_back(static_cast<int>(response.experiment.response_names.size()));
  }
  Result<std::vector<ConfirmationRow>> read = ReadConfirmationSheet(
      bytes, responses[0].experiment, names, counts, request.delimiter, stop);
  if (!read.ok() && read.status().code() == Status::Code::kStopped) return read.status();
  if (!read.ok()) return read.status().Prefixed("l8static: " + request.confirm + ": ");
  const std::vector<std::vector<ArrayRun>> runs = ConfirmationRuns(read.value(), responses.size());
  Result<std::vector<ConfirmationSet>> sets = CheckConfirmations(responses, runs);
  if (!sets.ok()) return sets.status().Prefixed("l8static: " + request.confirm + ": ");
  return sets;
}

// The analyses: each response alone (its experiment moved into the
// results), the compromise, the confirmations; `stop` ends them.
Result<AnalyseResults> Analyse(const AnalyseRequest& request, FileSystem& inputs,
                               StopSignal& stop, const std::string& version,
                               const std::vector<std::string>& names,
                               std::vector<ArrayExperiment>& experiments,
                               const std::vector<Result<ArrayAnalysisOptions>>& matched) {
  AnalyseResults results;
  results.several = !request.responses.empty();
  results.source = SourceOf(request, version);
  std::vector<double> weights;
  for (std::size_t i = 0; i < names.size(); ++i) {
    L8_ASSIGN_OR_RETURN(const ArrayAnalysisOptions options, matched[i]);
    L8_ASSIGN_OR_RETURN(ArrayAnalysis analysis, AnalyseArray(experiments[i], options, &stop));
    results.responses.push_back({names[i], std::move(experiments[i]), std::move(analysis)});
    AnalysisSource source = results.source;
    if (results.several) {
      source.characteristic = InputTextToUtf8(request.responses[i].characteristic);
      source.units = InputTextToUtf8(request.responses[i].units);
      source.response = InputTextToUtf8(names[i]);
      weights.push_back(request.responses[i].weight);
    }
    results.sources.push_back(source);
  }
  if (results.several && request.combine) {
    Result<CombinedAnalysis> combined = CombineResponses(
        results.responses, weights, request.zeta, results.responses[0].analysis.options, &stop);
    if (!combined.ok()) return combined.status().Prefixed("l8static: " + request.sheet + ": ");
    results.combined = std::move(combined).value();
  }
  if (!request.confirm.empty()) {
    L8_ASSIGN_OR_RETURN(results.confirmations, Confirm(request, inputs, results.responses, &stop));
  }
  return results;
}

// The summary: each response's, headed by its name with several, then the
// compromise and the confirmation sets.
std::string SummaryText(const AnalyseRequest& request, const AnalyseResults& results) {
  std::string text;
  for (const ResponseAnalysis& response : results.responses) {
    if (results.several) text += (text.empty() ? "" : "\n") + ("response " + response.name + ":\n");
    text += AnalysisSummaryText(request.sheet, response.experiment, response.analysis);
  }
  if (results.combined) text += "\n" + CombinedSummaryText(*results.combined);
  if (results.confirmations) {
    text += "\n" + ConfirmationsSummaryText(*results.confirmations);
  }
  return text;
}

// The experiment of each response, in --response order, from one reading
// of the sheet's bytes, which are let go once read.
Result<std::vector<ArrayExperiment>> ReadExperiments(const AnalyseRequest& request,
                                                     FileSystem& inputs,
                                                     const std::vector<std::string>& names,
                                                     StopSignal& stop) {
  std::string bytes;
  L8_RETURN_IF_ERROR(ReadSheetBytes(request, inputs, stop, &bytes));
  std::vector<ArrayExperiment> experiments;
  for (const std::string& name : names) {
    std::vector<std::string> others;
    for (const std::string& other : names) {
      if (other != name) others.push_back(other);
    }
    L8_ASSIGN_OR_RETURN(ArrayExperiment experiment,
                        ReadExperiment(request, bytes, name, others, stop));
    experiments.push_back(std::move(experiment));
  }
  return experiments;
}

Result<CommandOutput> AnalyseCommand(const AnalyseRequest& request, FileSystem& inputs,
                                     OutputFiles& outputs, const std::string& version) {
  const std::vector<std::string> names = ResponseNames(request);
  WatchedStop stop(outputs);
  L8_ASSIGN_OR_RETURN(std::vector<ArrayExperiment> experiments,
                      ReadExperiments(request, inputs, names, stop));
  // The files of --plots are known once the interactions are matched; when
  // they do not match, that refusal follows the check of the others.
  std::vector<Result<ArrayAnalysisOptions>> matched;
  std::vector<std::string> plot_files;
  for (std::size_t i = 0; i < names.size(); ++i) {
    matched.push_back(request.responses.empty()
                          ? AnalysisOptionsFor(request, experiments[i])
                          : AnalysisOptionsFor(request, experiments[i], request.responses[i]));
    const ArrayAnalysisOptions options = matched[i].ok() ? matched[i].value() : ArrayAnalysisOptions();
    for (std::string& file : PlotFileNames(experiments[i], options,
                                           request.responses.empty() ? "" : names[i] + "-")) {
      plot_files.push_back(std::move(file));
    }
  }
  L8_RETURN_IF_ERROR(CheckOutputs(request, plot_files, inputs, outputs));
  L8_ASSIGN_OR_RETURN(const AnalyseResults results,
                      Analyse(request, inputs, stop, version, names, experiments, matched));
  L8_RETURN_IF_ERROR(WriteOutputs(request, plot_files, outputs, stop, results));
  CommandOutput output;
  if (!request.quiet && !AnyOnStandardOutput(request)) output.out = SummaryText(request, results);
  if (request.require_confirmed && results.confirmations &&
      AnyNotConfirmed(*results.confirmations)) {
    output.ending = Status::Unconfirmed(
        "l8static: a confirmation set is not confirmed (--require-confirmed)");
  }
  return output;
}

}  // namespace

Result<CommandOutput> RunAnalyse(const AnalyseRequest& request, FileSystem& inputs,
                                 OutputFiles& outputs, const std::string& version) {
  try {
    return AnalyseCommand(request, inputs, outputs, version);
  } catch (const std::bad_alloc&) {
    return Status::Data("l8static: not enough memory to analyse " + request.sheet);
  }
}

}  // namespace l8
