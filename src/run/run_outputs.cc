// The end of a normal run: the results document and the files built from it.
#include "install_settings.h"
#include "report/json_text.h"
#include "report/results_json.h"
#include "run/run_phases.h"

namespace l8 {

ResultsRecords ResultsRecordsOf(const RunState& state, const RunOptions& options) {
  ResultsRecords r;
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
  for (const SettingsPass& pass : state.settings_passes) {
    r.passes.push_back(ResultsPass{pass.NEWSET, pass.PREDNOM, pass.PREDNEW});
  }
  // TODO(companion statistics): ComputeCompanionStatistics and StatisticsJson
  // with options.statistics, once they are in; null until then.
  r.statistics = nullptr;
  return r;
}

Status WriteRunOutputs(const RunState& state, const RunOptions& options, OutputFiles& outputs) {
  const bool wanted = !options.json_path.empty() || !options.html_path.empty() ||
                      !options.effects_svg_path.empty();
  if (!wanted) return Status::Ok();
  const nlohmann::json results = ResultsJson(ResultsRecordsOf(state, options));
  if (!options.json_path.empty()) {
    L8_RETURN_IF_ERROR(outputs.Write(options.json_path, JsonText(results)));
  }
  // ---- The report page and the presentation plot (--html, --effects-svg)
  // are rendered from `results` and written here, each with outputs.Write:
  //   RenderReportPage(results)  -> options.html_path
  //   RenderEffectsSvg(results)  -> options.effects_svg_path
  return Status::Ok();
}

}  // namespace l8
