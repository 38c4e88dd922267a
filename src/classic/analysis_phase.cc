// The analysis phases of a run, after the S/N pass: the variance phase
// (level averages and analysis of variance with the additivity verdict) and
// the pooling phase (pooling of error into a new analysis, the F ratios,
// Table 4.6, the optimum levels, Table 4.9, the optimum lines and the
// prediction band).
#include <array>
#include <string>

#include "classic/analysis_log.h"
#include "classic/anova.h"
#include "classic/anova_tables.h"
#include "classic/number_text.h"
#include "classic/optimum.h"
#include "classic/pooling.h"
#include "classic/run_phases.h"

namespace l8 {

namespace {

// The verdict on the analysis: a too-high error shows its lines, waits for
// a key and makes the fatal stop that ends the run; else the prompt to go
// on and its key wait.
Status JudgeTheError(const AnovaResult& analysis, ConsoleSession& console) {
  OutputStream& out = console.out();
  const Additivity verdict = JudgeAdditivity(analysis.ERRRATIO);
  WriteVerdictBlock(verdict, ErrorPercent(analysis.ERRRATIO), out);
  if (verdict == Additivity::kFailure) {
    out.Line(" program is going to be aborted as error is TOO HIGH");
    out.Line(" TYPE <CR> OR <ENTER> ");
    console.Pause(0);
    return Status::FatalStop({}, "the error of the analysis of variance is " +
                                     BareNumberText(ErrorPercent(analysis.ERRRATIO)) +
                                     "%, too high to go on: additivity fails");
  }
  out.Line(" TYPE <SPACEBAR> TO PROCEED");
  console.Pause(0);
  return Status::Ok();
}

// Pooling of error with its lines on the console and in the pooling log.
PooledAnalysis PoolSmallEffects(const ExperimentDesign& design, const AnovaResult& before_pooling,
                                ConsoleSession& console, OutputStream& pooling_log) {
  const int nfact = design.NFACT;
  PooledAnalysis pooled = PoolErrors(nfact, before_pooling);
  for (int i = 1; i <= nfact; ++i) {
    if (!pooled.decision.POOLFLAG[i]) continue;
    console.Pause(2);
    WritePooledFactorLine(design, pooled.analysis, i, console.out());
    WritePooledFactorLine(design, pooled.analysis, i, pooling_log);
  }
  WritePoolingSummary(pooled.analysis, pooled.decision, console.out(), pooling_log);
  return pooled;
}

}  // namespace

Result<VarianceVerdict> RunVariancePhase(const ExperimentDesign& design,
                                          const AnovaResult& sn_ratios,
                                          ConsoleSession& console, ReportSet& reports) {
  VarianceVerdict made{sn_ratios, Status::Ok()};
  AnovaResult& analysis = made.analysis;
  const int nfact = design.NFACT;
  OutputStream& out = console.out();
  OutputStream& log = reports.Channel(7);

  L8_RETURN_IF_ERROR(ComputeLevelAverages(design, &analysis));
  log.Line(" ");
  out.Line(" ");
  WriteLevelAverageLines(nfact, analysis, log);
  out.Line(" ");
  WriteOverallAverageLine(analysis, out);
  log.Line(" ");
  WriteOverallAverageLine(analysis, log);

  L8_RETURN_IF_ERROR(ComputeVarianceAnalysis(nfact, &analysis));
  WriteErrorFigures(analysis, out);
  made.verdict = JudgeTheError(analysis, console);
  if (!made.verdict.ok()) return made;
  L8_RETURN_IF_ERROR(ComputeContributions(nfact, &analysis));
  return made;
}

Result<PooledAnalysis> RunPoolingPhase(const ExperimentDesign& design,
                                       const AnovaResult& before_pooling,
                                       ConsoleSession& console, ReportSet& reports) {
  const int nfact = design.NFACT;
  PooledAnalysis pooled = PoolSmallEffects(design, before_pooling, console, reports.Channel(8));
  AnovaResult& analysis = pooled.analysis;
  const PoolingDecision& decision = pooled.decision;
  L8_RETURN_IF_ERROR(ComputeFRatios(nfact, &analysis));

  const std::array<std::string, 8> labels = BuildFactorLabels(design);
  OutputStream& table46 = reports.Channel(6);
  WriteTable46Body(design, labels, analysis, decision, table46);
  WriteTable46Closing(analysis, decision, table46);

  ChooseOptimumLevels(nfact, decision, &analysis);
  OutputStream& table49 = reports.Channel(9);
  WriteTable49Body(design, labels, analysis, decision, table49);
  WriteTable49Closing(table49);

  analysis.OPTSETTING = OptimumSettingText(design, analysis);
  L8_RETURN_IF_ERROR(ComputePredictionError(decision, &analysis));
  WriteOptimumLineTable49(design, analysis, decision, table49);
  WriteOptimumLineRunLog(design, analysis, reports.Channel(7));
  WritePredictionBand(analysis, console.out(), table49, reports.Channel(7));
  return pooled;
}

}  // namespace l8
