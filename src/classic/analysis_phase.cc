// The analysis phase of a run, after the S/N pass: level averages and
// analysis of variance with the additivity verdict, pooling of error, the F
// ratios, Table 4.6, the optimum levels, Table 4.9, the optimum lines and
// the prediction band.
#include "classic/anova.h"
#include "classic/optimum.h"
#include "classic/pooling.h"
#include "base/number_text.h"
#include "classic/analysis_log.h"
#include "classic/anova_tables.h"
#include "classic/run_phases.h"

namespace l8 {

namespace {

// Level averages, the analysis of variance and the verdict. A too-high
// error shows its lines, waits for a key and ends the run with a fatal stop,
// marking the run aborted with the analysis as it stood for the outputs.
Status AnalyseVariance(RunState& state, ConsoleSession& console, OutputStream& log) {
  AnovaResult& anova = state.anova;
  const int nfact = state.design.NFACT;
  OutputStream& out = console.out();

  L8_RETURN_IF_ERROR(ComputeLevelAverages(state.design, &anova));
  log.Line(" ");
  out.Line(" ");
  WriteLevelAverageLines(nfact, anova, log);
  out.Line(" ");
  WriteOverallAverageLine(anova, out);
  log.Line(" ");
  WriteOverallAverageLine(anova, log);

  L8_RETURN_IF_ERROR(ComputeVarianceAnalysis(nfact, &anova));
  WriteErrorFigures(anova, out);
  const Additivity verdict = JudgeAdditivity(anova.ERRRATIO);
  WriteVerdictBlock(verdict, ErrorPercent(anova.ERRRATIO), out);
  if (verdict == Additivity::kFailure) {
    out.Line(" program is going to be aborted as error is TOO HIGH");
    out.Line(" TYPE <CR> OR <ENTER> ");
    console.Pause(0);
    state.ABORTED = true;
    state.anova_before_pooling = anova;
    return Status::FatalStop({}, "the error of the analysis of variance is " +
                                     BareNumberText(ErrorPercent(anova.ERRRATIO)) +
                                     "%, too high to go on: additivity fails");
  }
  out.Line(" TYPE <SPACEBAR> TO PROCEED");
  console.Pause(0);
  return ComputeContributions(nfact, &anova);
}

// Pooling of error with its lines on the console and in the pooling log.
void PoolSmallEffects(RunState& state, ConsoleSession& console, OutputStream& pooling_log) {
  const int nfact = state.design.NFACT;
  PoolErrors(nfact, &state.anova, &state.pooling);
  for (int i = 1; i <= nfact; ++i) {
    if (!state.pooling.POOLFLAG[i]) continue;
    console.Pause(2);
    WritePooledFactorLine(state.design, state.anova, i, console.out());
    WritePooledFactorLine(state.design, state.anova, i, pooling_log);
  }
  WritePoolingSummary(state.anova, state.pooling, console.out(), pooling_log);
}

}  // namespace

Status RunAnalysisPhase(RunState& state, ConsoleSession& console, ReportSet& reports) {
  OutputStream& log = reports.Channel(7);
  L8_RETURN_IF_ERROR(AnalyseVariance(state, console, log));
  state.anova_before_pooling = state.anova;
  PoolSmallEffects(state, console, reports.Channel(8));
  L8_RETURN_IF_ERROR(ComputeFRatios(state.design.NFACT, &state.anova));

  OutputStream& table46 = reports.Channel(6);
  WriteTable46Body(state.design, state.FACTLABEL, state.anova, state.pooling, table46);
  WriteTable46Closing(state.anova, state.pooling, table46);

  ChooseOptimumLevels(state.design.NFACT, state.pooling, &state.anova);
  OutputStream& table49 = reports.Channel(9);
  WriteTable49Body(state.design, state.FACTLABEL, state.anova, state.pooling, table49);
  WriteTable49Closing(table49);

  state.anova.OPTSETTING = OptimumSettingText(state.design, state.anova);
  L8_RETURN_IF_ERROR(ComputePredictionError(state.pooling, &state.anova));
  WriteOptimumLineTable49(state.design, state.anova, state.pooling, table49);
  WriteOptimumLineRunLog(state.design, state.anova, log);
  WritePredictionBand(state.anova, console.out(), table49, log);
  return Status::Ok();
}

}  // namespace l8
