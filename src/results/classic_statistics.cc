// The classic run handed to the analysis engine: the L8 experiment, its
// S/N ratios, pooling, optimum and settings passes.
#include "results/classic_statistics.h"

#include <string>
#include <utility>

#include "analysis/array_analysis.h"
#include "classic/sn_kind.h"
#include "doe/factor_letter.h"
#include "doe/l8_rows.h"
#include "results/statistics_from_analysis.h"

namespace l8 {
namespace {

// The L8 with the control factors in columns 1 to NFACT, the observations
// as measured. The factors carry the engine's own letters: the run's
// FACTCHAR may be any character, repeated or not a letter, so the record
// takes the letters back from the design.
ArrayExperiment L8Experiment(const ExperimentDesign& design, const ObservationTable& observations) {
  ArrayExperiment e;
  for (int f = 1; f <= design.NFACT; ++f) {
    e.factors.push_back({FactorLetter(f - 1), design.FACTNAME_WHOLE[f],
                         {design.LEVNAME_WHOLE[f][1], design.LEVNAME_WHOLE[f][2]}, f});
  }
  const int nobs = static_cast<int>(observations.NOBS);
  for (int r = 1; r <= kRuns; ++r) {
    ArrayRun run;
    run.run = r;
    for (int f = 1; f <= design.NFACT; ++f) run.levels.push_back(L8Level(r, f));
    const std::vector<float>& y = observations.YMEASURED[r];
    for (int k = 1; k <= nobs && k < static_cast<int>(y.size()); ++k) {
      run.observations.push_back(static_cast<double>(y[k]));
    }
    e.runs.push_back(std::move(run));
  }
  e.array_name = "L8";
  return e;
}

// The S/N ratios as eta and the columns without a control factor, whose
// sums of squares form the error before pooling.
GivenRunValues GivenValues(const ExperimentDesign& design, const std::array<float, 9>& sn) {
  GivenRunValues given;
  for (int r = 1; r <= kRuns; ++r) given.eta.push_back(static_cast<double>(sn[r]));
  for (int c = design.NFACT + 1; c <= kColumns; ++c) {
    std::vector<int> column;
    for (int r = 1; r <= kRuns; ++r) column.push_back(L8Level(r, c));
    given.free_columns.push_back(std::move(column));
  }
  return given;
}

ArrayAnalysisOptions EngineOptions(const StatisticsOptions& options) {
  ArrayAnalysisOptions o;
  o.confidence = options.confidence;
  o.confirmation_runs = options.confirmation_runs;
  o.pooling.kind = PoolingRule::Kind::kNone;
  return o;
}

// The engine's analysis turned into *out, or its error line.
Status Record(const Result<ArrayAnalysis>& analysis, const ClassicStatisticsContext& c,
              CompanionStatistics* out) {
  if (!analysis.ok()) return Status::Error(analysis.status().message());
  *out = StatisticsFromAnalysis(analysis.value(), c);
  return Status::Ok();
}

ClassicStatisticsContext Context(const ExperimentDesign& design,
                                 const ObservationTable& observations, int sn_kind,
                                 const AnovaResult& anova) {
  ClassicStatisticsContext c;
  for (int f = 1; f <= design.NFACT; ++f) c.letters.push_back(design.FACTCHAR[f]);
  c.sn_kind = sn_kind;
  c.yideal = observations.YIDEAL;
  c.ymax = observations.YMAX;
  c.classic_band_db = anova.SDPRED;
  return c;
}

}  // namespace

Status ComputeCompanionStatistics(const ExperimentDesign& design,
                                  const ObservationTable& observations, int sn_kind,
                                  const AnovaResult& anova, const PoolingDecision& pooling,
                                  const std::vector<LevelSet>& passes,
                                  const StatisticsOptions& options, CompanionStatistics* out) {
  const int nfact = design.NFACT;
  ArrayAnalysisOptions o = EngineOptions(options);
  for (int f = 1; f <= nfact; ++f) {
    if (!pooling.POOLFLAG[f]) continue;
    o.pooling.kind = PoolingRule::Kind::kList;
    o.pooling.terms.push_back(MainEffectTerm(f - 1));
  }
  for (const LevelSet& set : passes) {
    o.predictions.emplace_back(set.begin() + 1, set.begin() + 1 + nfact);
  }
  GivenRunValues given = GivenValues(design, anova.SN);
  given.optimum.assign(anova.OPTLEV.begin() + 1, anova.OPTLEV.begin() + 1 + nfact);
  ClassicStatisticsContext c = Context(design, observations, sn_kind, anova);
  return Record(AnalyseArrayWithEta(L8Experiment(design, observations), o, given), c, out);
}

Status ComputeAbortedRunStatistics(const ExperimentDesign& design,
                                   const ObservationTable& observations,
                                   const AnovaResult& anova, const StatisticsOptions& options,
                                   CompanionStatistics* out) {
  ClassicStatisticsContext c = Context(design, observations, kSmallerTheBetter, anova);
  c.aborted = true;
  return Record(AnalyseArrayWithEta(L8Experiment(design, observations), EngineOptions(options),
                                    GivenValues(design, anova.SN)),
                c, out);
}

}  // namespace l8
