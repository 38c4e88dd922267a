// GatherRunResults, part by part: the values of the classic records, then
// the engine's analysis of the run's S/N ratios with what the run adds to
// it.
#include "results/gather_results.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/array_analysis.h"
#include "classic/anova.h"
#include "classic/l8_array.h"
#include "classic/run_state.h"
#include "classic/settings_prediction.h"
#include "classic/sn_kind.h"
#include "doe/factor_letter.h"
#include "doe/l8_rows.h"
#include "doe/term.h"
#include "results/json_text.h"

namespace l8 {
namespace {

// The analysis after pooling and the optimum; in an aborted run, which
// never pooled, the analysis before pooling.
const AnovaResult& FinalAnalysis(const RunState& state) {
  return state.ABORTED ? state.before_pooling : state.pooled.analysis;
}

std::vector<int> LevelsOf(const LevelSet& levels, int nfact) {
  std::vector<int> out;
  for (int f = 1; f <= nfact; ++f) out.push_back(levels[f]);
  return out;
}

ResultsRunIdentity RunIdentity(const RunState& state) {
  ResultsRunIdentity run;
  run.date = state.RUNDATE;
  run.time = state.RUNTIME;
  run.basename = DocumentText(state.BASENAME);
  run.parameter_file = DocumentText(state.PARNAME);
  run.measurement_file = DocumentText(state.DATNAME);
  run.sn_type = state.SN_KIND;
  run.sn_name = DocumentText(SNNAME[state.SN_KIND]);
  run.graphics_mode = state.GRMODE;
  return run;
}

ResultsExperiment Experiment(const ExperimentDesign& d, const ObservationTable& obs) {
  ResultsExperiment e;
  for (int i = 1; i <= d.NFACT; ++i) {
    e.factors.push_back({DocumentText(d.FACTCHAR[i]), DocumentText(d.FACTNAME_WHOLE[i]), i,
                         {DocumentText(d.LEVNAME_WHOLE[i][1]), DocumentText(d.LEVNAME_WHOLE[i][2])}});
  }
  for (int j = 1; j <= d.NNOISE; ++j) {
    const int column = d.NOISECOL[j];
    NoiseFactor noise{DocumentText(d.NOISENAME_WHOLE[j]), column, {}};
    for (int k = 1; k <= d.NOISELEVELS[j] && k <= 3; ++k) {
      noise.levels.push_back(DocumentText(d.NOISELEVNAME_WHOLE[column][k]));
    }
    e.noise_factors.push_back(noise);
  }
  e.title = DocumentText(d.TITLE);
  e.characteristic = DocumentText(obs.QCNAME_WHOLE);
  e.units = DocumentText(obs.QCUNITS_WHOLE);
  e.observations_per_run = static_cast<int>(obs.NOBS);
  e.ideal = SingleNumber(obs.YIDEALIN);
  e.ideal_in_force = SingleNumber(obs.YIDEAL);
  return e;
}

std::vector<ResultsRunRow> Runs(const L8Array& l8, const ObservationTable& obs,
                                const AnovaResult& anova) {
  std::vector<ResultsRunRow> runs;
  for (int r = 1; r <= kRuns; ++r) {
    ResultsRunRow row;
    row.run = r;
    for (int c = 1; c <= kColumns; ++c) row.columns[c - 1] = static_cast<int>(l8.LEVNUM[r][c]);
    const std::vector<float>& values = obs.YMEASURED[r];
    for (std::size_t k = 1; k < values.size(); ++k) row.observations.push_back(SingleNumber(values[k]));
    row.mean = SingleNumber(ShownValue(obs.YIDEAL, obs.YMAX, anova.YMEAN[r]));
    row.sn_db = SingleNumber(anova.SN[r]);
    runs.push_back(row);
  }
  return runs;
}

std::vector<AnalysedFactor> Factors(const RunState& state) {
  const AnovaResult& a = FinalAnalysis(state);
  const PoolingDecision& pooling = state.pooled.decision;
  std::vector<AnalysedFactor> factors;
  for (int i = 1; i <= state.design.NFACT; ++i) {
    AnalysedFactor f;
    f.letter = DocumentText(state.design.FACTCHAR[i]);
    f.level_means_db = {SingleNumber(state.before_pooling.MEANFACT[i][1]),
                        SingleNumber(state.before_pooling.MEANFACT[i][2])};
    f.ss = SingleNumber(a.FACTSQ[i]);
    f.ms = SingleNumber(a.MEANSQFACT[i]);
    if (!state.ABORTED) {
      f.percent = a.PCTFACT[i];
      // The tables print an F ratio only when the error has a degree of freedom.
      if (a.DOFERR > 0) f.f_ratio = a.FRATIO[i];
      f.pooled = static_cast<bool>(pooling.POOLFLAG[i]);
      f.optimum_level = a.OPTLEV[i];
      f.sd_db = SingleNumber(pooling.SDFACT[i]);
    }
    factors.push_back(f);
  }
  return factors;
}

const char* AdditivityWord(Additivity verdict) {
  switch (verdict) {
    case Additivity::kExcellent: return "excellent";
    case Additivity::kPoor: return "poor";
    case Additivity::kFailure: return "failure";
  }
  return "";
}

// The verdict needs an error to weigh the factors against: with every
// column carrying a control factor it cannot be given (the reports still
// print their classic line).
ResultsAnova Anova(const AnovaResult& before) {
  ResultsAnova a;
  a.total_ss = SingleNumber(before.TOTSUMSQ);
  a.factor_ss = SingleNumber(before.TOTFACTSQ);
  a.error_ss = SingleNumber(std::fabs(before.ERRSQ));
  a.error_dof = before.DOFERR;
  a.error_ms = SingleNumber(before.MEANSQERR);
  a.error_percent = SingleNumber(ErrorPercent(before.ERRRATIO));
  if (before.DOFERR > 0) {
    a.additivity = AdditivityWord(JudgeAdditivity(before.ERRRATIO));
  } else {
    a.note = "every column of the array carries a control factor, so no degree of freedom is "
             "left for the error: the additivity of the main effects cannot be judged";
  }
  return a;
}

std::string ClassicPoolingRule(int nfact) {
  char limit[32];
  const std::to_chars_result end = std::to_chars(limit, limit + sizeof limit, 30.0f / nfact);
  return "A control factor is pooled into the error when its main-effect percentage "
         "(the whole number Table 4.6 prints) is below 5, or below 30 divided by the "
         "number of control factors (30 / " + std::to_string(nfact) + " = " +
         std::string(limit, end.ptr) + "); a pooled factor's level averages become the "
         "overall mean and its optimum level 0.";
}

ResultsSettings Settings(const RunState& state) {
  const int nfact = state.design.NFACT;
  ResultsSettings settings{LevelsOf(state.settings.nominal, nfact), {}};
  for (const SettingsPass& pass : state.settings.passes) {
    ResultsSettingsPass out{LevelsOf(pass.NEWSET, nfact), SingleNumber(pass.PREDNOM),
                            SingleNumber(pass.PREDNEW), std::nullopt};
    if (const auto& c = pass.characteristic) {
      out.characteristic = CharacteristicPrediction{
          SingleNumber(c->nominal), SingleNumber(c->predicted), SingleNumber(c->low),
          SingleNumber(c->high),    SingleNumber(c->improvement), SingleNumber(c->mean)};
    }
    settings.passes.push_back(out);
  }
  return settings;
}

// The values computed after the verdict: left empty in an aborted run.
void AfterTheVerdict(const RunState& state, bool settings_given, RunResults* out) {
  const AnovaResult& a = state.pooled.analysis;
  const PoolingDecision& pooling = state.pooled.decision;
  const int nfact = state.design.NFACT;
  out->sd_factor_db = SingleNumber(pooling.SDFACT[1]);
  out->pooled_error =
      PooledError{a.DOFERR, SingleNumber(pooling.POOLSQ), SingleNumber(a.MEANSQERR), pooling.POOLED};
  out->pooling_rule = ClassicPoolingRule(nfact);
  LevelSet optimum{};
  for (int i = 1; i <= nfact; ++i) optimum[i] = a.OPTLEV[i];
  out->optimum = ResultsOptimum{LevelsOf(optimum, nfact), DocumentText(a.OPTSETTING),
                                SingleNumber(a.NEFF), SingleNumber(a.SDPRED)};
  if (settings_given) out->settings = Settings(state);
}

// The L8 with the control factors in columns 1 to NFACT, the observations
// as measured. The factors carry the engine's own letters A, B, ...: the
// run's FACTCHAR may be any character, repeated or not a letter, so the
// record keeps the run's symbols beside the analysis.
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

// The engine's analysis of the run: with the run's pooling, optimum and
// settings passes, or in an aborted run the analysis before pooling alone.
Result<ArrayAnalysis> EngineAnalysis(const RunState& state,
                                              const StatisticsOptions& options) {
  const ExperimentDesign& design = state.design;
  const AnovaResult& anova = FinalAnalysis(state);
  ArrayAnalysisOptions o = EngineOptions(options);
  GivenRunValues given = GivenValues(design, anova.SN);
  if (!state.ABORTED) {
    const int nfact = design.NFACT;
    for (int f = 1; f <= nfact; ++f) {
      if (!state.pooled.decision.POOLFLAG[f]) continue;
      o.pooling.kind = PoolingRule::Kind::kList;
      o.pooling.terms.push_back(MainEffectTerm(f - 1));
    }
    for (const SettingsPass& pass : state.settings.passes) {
      o.predictions.emplace_back(pass.NEWSET.begin() + 1, pass.NEWSET.begin() + 1 + nfact);
    }
    given.optimum.assign(anova.OPTLEV.begin() + 1, anova.OPTLEV.begin() + 1 + nfact);
  }
  return AnalyseArrayWithEta(L8Experiment(design, state.observations), o, given);
}

bool Finite(const ArrayInterval& v) { return std::isfinite(v[0]) && std::isfinite(v[1]); }

// The ends of a dB interval in the characteristic's units, the smaller
// first; null without a translation.
std::optional<ArrayInterval> Translate(const RunState& state,
                                       const std::optional<ArrayInterval>& db) {
  if (!db) return std::nullopt;
  const float yideal = state.observations.YIDEAL, ymax = state.observations.YMAX;
  const std::optional<double> lo = CharacteristicFromSn(state.SN_KIND, yideal, ymax, (*db)[0]);
  const std::optional<double> hi = CharacteristicFromSn(state.SN_KIND, yideal, ymax, (*db)[1]);
  if (!lo || !hi) return std::nullopt;
  return ArrayInterval{std::min(*lo, *hi), std::max(*lo, *hi)};
}

// Leaves *interval null when an end is beyond the range of a double, adding
// its name to *dropped.
void DropUnbounded(const char* name, std::optional<ArrayInterval>* interval,
                   std::string* dropped) {
  if (!*interval || Finite(**interval)) return;
  interval->reset();
  *dropped += (dropped->empty() ? "the " : " and the ") + std::string(name);
}

// The prediction's intervals in the characteristic's units. An interval
// with an end beyond the range of a double (a confidence very close to 1
// with few error degrees of freedom) is left null, and the note names it.
ClassicPrediction TranslatedPrediction(const RunState& state, const ArrayPrediction& p) {
  ClassicPrediction c;
  c.confidence_interval = Translate(state, p.confidence_interval_db);
  c.prediction_interval = Translate(state, p.prediction_interval_db);
  std::string dropped;
  DropUnbounded("confidence interval in the characteristic's units", &c.confidence_interval,
                &dropped);
  DropUnbounded("prediction interval in the characteristic's units", &c.prediction_interval,
                &dropped);
  if (dropped.empty()) return c;
  const bool several = dropped.find(" and the ") != std::string::npos;
  c.note = dropped + (several ? " reach" : " reaches") +
           " beyond the range of a double (the confidence is too close to 1 for the error "
           "degrees of freedom), so " + (several ? "they are" : "it is") + " null";
  return c;
}

// What the run adds to the engine's analysis `a`.
ClassicStatistics ClassicAdditions(const RunState& state, const ArrayAnalysis& a) {
  ClassicStatistics c;
  for (int f = 1; f <= state.design.NFACT; ++f) c.letters.push_back(state.design.FACTCHAR[f]);
  if (state.ABORTED) return c;
  c.optimum = TranslatedPrediction(state, a.optimum);
  for (const ArrayPrediction& p : a.predictions) c.passes.push_back(TranslatedPrediction(state, p));
  return c;
}

}  // namespace

Status GatherRunResults(const RunState& state, const ResultsContext& context, RunResults* out) {
  Result<ArrayAnalysis> analysis = EngineAnalysis(state, context.statistics);
  if (!analysis.ok()) return Status::Error(analysis.status().message());
  RunResults r;
  r.aborted = state.ABORTED;
  r.program.version = context.version;
  r.run = RunIdentity(state);
  r.experiment = Experiment(state.design, state.observations);
  r.runs = Runs(state.l8, state.observations, FinalAnalysis(state));
  r.overall_mean_db = SingleNumber(FinalAnalysis(state).OVMEAN);
  r.factors = Factors(state);
  r.anova = Anova(state.before_pooling);
  if (!state.ABORTED) AfterTheVerdict(state, context.settings_given, &r);
  r.classic = ClassicAdditions(state, analysis.value());
  r.analysis = std::move(analysis.value());
  *out = std::move(r);
  return Status::Ok();
}

std::optional<double> CharacteristicFromSn(int sn_kind, float yideal, float ymax, double p) {
  const double d = std::pow(10.0, -p / 20.0);
  switch (sn_kind) {
    case kSmallerTheBetter:
      return yideal >= ymax ? std::fabs(yideal - d) : std::fabs(yideal + d);
    case kLargerTheBetter:
      return 1.0 / d;
    case kNominalTheBest:
      return d;
    case kMean:
      return std::pow(10.0, p / 10.0);
    default:
      return std::nullopt;
  }
}

}  // namespace l8
