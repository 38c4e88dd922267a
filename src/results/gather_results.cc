// GatherRunResults, part by part.
#include "results/gather_results.h"

#include <charconv>
#include <cmath>

#include "classic/anova.h"
#include "results/json_text.h"

namespace l8 {
namespace {

std::vector<int> LevelsOf(const LevelSet& levels, int nfact) {
  std::vector<int> out;
  for (int f = 1; f <= nfact; ++f) out.push_back(levels[f]);
  return out;
}

ResultsRunIdentity RunIdentity(const ResultsRecords& r) {
  ResultsRunIdentity run;
  run.date = r.RUNDATE;
  run.time = r.RUNTIME;
  run.basename = DocumentText(r.BASENAME);
  run.parameter_file = DocumentText(r.PARNAME);
  run.measurement_file = DocumentText(r.DATNAME);
  run.sn_type = r.SN_KIND;
  run.sn_name = DocumentText(SNNAME[r.SN_KIND]);
  run.graphics_mode = r.GRMODE;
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

std::vector<AnalysedFactor> Factors(const ResultsRecords& r) {
  const AnovaResult& a = *r.anova;
  std::vector<AnalysedFactor> factors;
  for (int i = 1; i <= r.design->NFACT; ++i) {
    AnalysedFactor f;
    f.letter = DocumentText(r.design->FACTCHAR[i]);
    f.level_means_db = {SingleNumber(r.before_pooling->MEANFACT[i][1]),
                        SingleNumber(r.before_pooling->MEANFACT[i][2])};
    f.ss = SingleNumber(a.FACTSQ[i]);
    f.ms = SingleNumber(a.MEANSQFACT[i]);
    if (!r.aborted) {
      f.percent = a.PCTFACT[i];
      // The tables print an F ratio only when the error has a degree of freedom.
      if (a.DOFERR > 0) f.f_ratio = a.FRATIO[i];
      f.pooled = static_cast<bool>(r.pooling->POOLFLAG[i]);
      f.optimum_level = a.OPTLEV[i];
      f.sd_db = SingleNumber(r.pooling->SDFACT[i]);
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

std::string PoolingRule(int nfact) {
  char limit[32];
  const std::to_chars_result end = std::to_chars(limit, limit + sizeof limit, 30.0f / nfact);
  return "A control factor is pooled into the error when its main-effect percentage "
         "(the whole number Table 4.6 prints) is below 5, or below 30 divided by the "
         "number of control factors (30 / " + std::to_string(nfact) + " = " +
         std::string(limit, end.ptr) + "); a pooled factor's level averages become the "
         "overall mean and its optimum level 0.";
}

ResultsSettings Settings(const ResultsRecords& r) {
  const int nfact = r.design->NFACT;
  ResultsSettings settings{LevelsOf(r.NOMSET, nfact), {}};
  for (const SettingsPass& pass : r.passes) {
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
void AfterTheVerdict(const ResultsRecords& r, RunResults* out) {
  const AnovaResult& a = *r.anova;
  const int nfact = r.design->NFACT;
  out->sd_factor_db = SingleNumber(r.pooling->SDFACT[1]);
  out->pooled_error = PooledError{a.DOFERR, SingleNumber(r.pooling->POOLSQ),
                                  SingleNumber(a.MEANSQERR), r.pooling->POOLED};
  out->pooling_rule = PoolingRule(nfact);
  LevelSet optimum{};
  for (int i = 1; i <= nfact; ++i) optimum[i] = a.OPTLEV[i];
  out->optimum = ResultsOptimum{LevelsOf(optimum, nfact), DocumentText(a.OPTSETTING),
                                SingleNumber(a.NEFF), SingleNumber(a.SDPRED)};
  if (r.settings_given) out->settings = Settings(r);
}

}  // namespace

RunResults GatherRunResults(const ResultsRecords& r) {
  RunResults out;
  out.aborted = r.aborted;
  out.program.version = r.version;
  out.run = RunIdentity(r);
  out.experiment = Experiment(*r.design, *r.observations);
  out.runs = Runs(*r.l8, *r.observations, *r.anova);
  out.overall_mean_db = SingleNumber(r.anova->OVMEAN);
  out.factors = Factors(r);
  out.anova = Anova(*r.before_pooling);
  if (!r.aborted) AfterTheVerdict(r, &out);
  out.statistics = r.statistics;
  return out;
}

}  // namespace l8
