// The end of a normal or aborted run: the results record and the files
// drawn from it.
#include <utility>

#include "analysis/companion_statistics.h"
#include "install_settings.h"
#include "report/results_json.h"
#include "run/page_outputs.h"
#include "run/run_phases.h"

namespace l8 {

ResultsRecords ResultsRecordsOf(const RunState& state, const RunOptions& options) {
  ResultsRecords r;
  r.aborted = state.ABORTED;
  r.version = kVersion;
  r.RUNDATE = state.RUNDATE;
  r.RUNTIME = state.RUNTIME;
  r.BASENAME = state.BASENAME;
  r.PARNAME = state.PARNAME;
  r.DATNAME = state.DATNAME;
  r.SN_KIND = state.SN_KIND;
  r.GRMODE = state.GRMODE;
  r.design = &state.design;
  r.l8 = &state.l8;
  r.observations = &state.observations;
  r.before_pooling = &state.anova_before_pooling;
  r.anova = &state.anova;
  r.pooling = &state.pooling;
  // A batch run without --nominal answers the nominal line with zeros only
  // to get through the dialogue: it has no settings to show.
  const bool batch_without_nominal = options.batch && !options.batch->nominal;
  r.settings_given = state.NOMINAL_GIVEN && !batch_without_nominal;
  r.NOMSET = state.NOMSET;
  r.passes = state.settings_passes;
  return r;
}

Status BuildResults(const RunState& state, const RunOptions& options, RunResults* results) {
  std::vector<LevelSet> passes;
  for (const SettingsPass& pass : state.settings_passes) passes.push_back(pass.NEWSET);
  CompanionStatistics statistics;
  if (state.ABORTED) {
    L8_RETURN_IF_ERROR(ComputeAbortedRunStatistics(state.design, state.observations, state.anova,
                                                   options.statistics, &statistics));
  } else {
    L8_RETURN_IF_ERROR(ComputeCompanionStatistics(
        state.design, state.observations, state.SN_KIND, state.anova, state.pooling,
        passes, options.statistics, &statistics));
  }
  ResultsRecords records = ResultsRecordsOf(state, options);
  records.statistics = std::move(statistics);
  *results = GatherRunResults(records);
  return Status::Ok();
}

Status WriteRunOutputs(const RunState& state, const RunOptions& options, OutputFiles& outputs) {
  const bool wanted = !options.json_path.empty() || !options.html_path.empty() ||
                      !options.effects_svg_path.empty();
  if (!wanted) return Status::Ok();
  // The document of a large experiment takes a while to build: a stop
  // signal that has arrived ends the run before, and again after it.
  outputs.ThrowIfStopped();
  RunResults results;
  L8_RETURN_IF_ERROR(BuildResults(state, options, &results));
  outputs.ThrowIfStopped();
  if (!options.json_path.empty()) {
    L8_RETURN_IF_ERROR(outputs.Write(options.json_path, ResultsJsonText(results)));
  }
  return WritePageOutputs(results, options, outputs);
}

}  // namespace l8
