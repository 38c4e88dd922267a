// The end of a normal or aborted run: the results document and the files
// built from it.
#include "cli/run_outputs.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classic/file_names.h"
#include "classic/run_sequence.h"
#include "cli/classic_sheet.h"
#include "cli/output_preflight.h"
#include "cli/page_outputs.h"
#include "install_settings.h"
#include "platform/output_set.h"
#include "results/results_json.h"

namespace l8 {

namespace {

// The input files a batch run names on its command line, in its working
// folder: the parameter file and the measurement file (--data, or the
// default name the run takes).
std::vector<NamedFile> BatchInputs(const RunOptions& options, FileSystem& files) {
  const BatchAnswers& batch = *options.batch;
  std::vector<NamedFile> inputs = {
      {"the parameter file", batch.parameter_file, batch.parameter_path}};
  if (!batch.measurement_file.empty()) {
    const std::string& name =
        batch.measurement_path.empty() ? batch.measurement_file : batch.measurement_path;
    inputs.push_back({"the measurement file", name, batch.measurement_file});
    return inputs;
  }
  // The default is BASENAME.DAT, or BASENAME.dat when only that exists.
  const std::string basename = BatchBaseName(batch.parameter_file);
  const std::string upper = basename + ".DAT";
  const std::string lower = basename + ".dat";
  const std::string name = !files.Exists(upper) && files.Exists(lower) ? lower : upper;
  const std::string& folder = options.folder;
  const std::string shown =
      folder.empty() ? "" : folder + (folder.back() == '/' ? "" : "/") + name;
  inputs.push_back({"the measurement file", name, shown});
  return inputs;
}

}  // namespace

OutputPaths OutputPathsOf(const RunOptions& options) {
  OutputPaths paths;
  paths.json = options.json_path;
  paths.html = options.html_path;
  paths.effects_svg = options.effects_svg_path;
  paths.sheet = options.sheet_path;
  return paths;
}

Status BuildResults(const RunState& state, const RunOptions& options,
                    const StatisticsOptions& statistics_options, RunResults* results) {
  // A batch run without --nominal answers the nominal line with zeros only
  // to get through the dialogue: it has no settings to show.
  const bool batch_without_nominal = options.batch && !options.batch->nominal;
  ResultsContext context;
  context.version = kVersion;
  context.settings_given = state.settings.nominal_given && !batch_without_nominal;
  context.statistics = statistics_options;
  return GatherRunResults(state, context, results);
}

Status ResultOutputs::Check(const RunState& state, FileSystem& files,
                           const std::vector<NamedFile>& guarded) {
  // A factor the sheet could not name is refused before any file is looked
  // at: no path would make that sheet readable.
  if (!options_.sheet_path.empty()) {
    if (std::optional<std::string> problem = ClassicSheetProblem(state.design)) {
      return Status::Error("l8static: --sheet " + options_.sheet_path + ": " + *problem);
    }
  }
  // The transcript of a batch run is on standard output; so it may not be a
  // report either (the inputs were looked at before the first line).
  if (options_.batch && !options_.quiet) {
    L8_RETURN_IF_ERROR(CheckPrintedOutput(outputs_, files, guarded));
  }
  return CheckOutputPaths(OutputPathsOf(options_), outputs_, files, guarded);
}

Status ResultOutputs::Write(const RunState& state) {
  const bool wanted = !options_.json_path.empty() || !options_.html_path.empty() ||
                      !options_.effects_svg_path.empty();
  OutputSet set;
  RunResults results;
  if (wanted) {
    // The document of a large experiment takes a while to build: a stop
    // signal that has arrived ends the run before, and again after it.
    L8_RETURN_IF_ERROR(outputs_.CheckStop());
    L8_RETURN_IF_ERROR(BuildResults(state, options_, statistics_, &results));
    L8_RETURN_IF_ERROR(outputs_.CheckStop());
    if (!options_.json_path.empty()) {
      set.Add(options_.json_path,
              [&results](TextSink& sink) { sink.Append(ResultsJsonText(results)); });
    }
    AddPageOutputs(results, OutputPathsOf(options_), &set);
  }
  // The sheet, from the records alone, so that it is written whatever the
  // results document needs.
  if (!options_.sheet_path.empty()) {
    set.Add(options_.sheet_path, [&state](TextSink& sink) {
      sink.Append(ClassicSheetText(state.design, state.observations));
    });
  }
  if (set.empty()) return Status::Ok();
  return outputs_.Commit(set);
}

int RunProgram(Console& console, FileSystem& files, Clock& clock, const RunOptions& options,
               OutputFiles& outputs) {
  return RunProgram(console, files, clock, options, StatisticsOptions(), outputs,
                    TraceSwitch(kTraceSetting));
}

int RunProgram(Console& console, FileSystem& files, Clock& clock, const RunOptions& options,
               OutputFiles& outputs, bool trace) {
  return RunProgram(console, files, clock, options, StatisticsOptions(), outputs, trace);
}

int RunProgram(Console& console, FileSystem& files, Clock& clock, const RunOptions& options,
               const StatisticsOptions& statistics, OutputFiles& outputs) {
  return RunProgram(console, files, clock, options, statistics, outputs,
                    TraceSwitch(kTraceSetting));
}

int RunProgram(Console& console, FileSystem& files, Clock& clock, const RunOptions& options,
               const StatisticsOptions& statistics, OutputFiles& outputs, bool trace) {
  // A batch run prints its transcript from the first line: standard output
  // open on one of its inputs would be changed before any check of the run.
  if (options.batch && !options.quiet) {
    const Status printed = CheckPrintedOutput(outputs, files, BatchInputs(options, files));
    if (!printed.ok()) {
      console.ErrorLine(printed.lines().front());
      return printed.exit_status();
    }
  }
  ResultOutputs end_outputs(options, statistics, outputs);
  return RunProgram(console, files, clock, options, &end_outputs, trace);
}

}  // namespace l8
