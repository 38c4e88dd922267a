// Records for the plot tests: a five-factor experiment (letters A to E) with
// its level averages, SDFACT and a pooling decision, built directly.
#pragma once

#include <string>

#include "classic/anova_result.h"
#include "classic/experiment_design.h"

namespace l8 {

struct PlotRecords {
  ExperimentDesign design;
  AnovaResult anova;
  PoolingDecision pooling;
};

// `nfact` factors with letters from 'A'; every level average at `ovmean`,
// SDFACT 0, nothing pooled.
inline PlotRecords FlatRecords(int nfact, float ovmean) {
  PlotRecords r;
  r.design.NFACT = nfact;
  for (int f = 1; f <= nfact; ++f) {
    r.design.FACTCHAR[f] = std::string(1, static_cast<char>('A' + f - 1));
    r.design.NLEVELS[f] = 2;
  }
  r.anova.OVMEAN = ovmean;
  for (int f = 1; f <= 7; ++f) {
    for (int l = 0; l <= 3; ++l) r.anova.MEANFACT[f][l] = ovmean;
  }
  return r;
}

// OVMEAN -20 dB; A goes from -18 to -22, B from -21 to -19, C from -20.5 to
// -19.5; D and E are pooled (both levels at OVMEAN); SDFACT 0.5 throughout.
// The range is -22.5 to -17.5, already symmetric.
inline PlotRecords FiveFactorRecords() {
  PlotRecords r = FlatRecords(5, -20.0f);
  const float levels[4][2] = {{0, 0}, {-18.0f, -22.0f}, {-21.0f, -19.0f}, {-20.5f, -19.5f}};
  for (int f = 1; f <= 3; ++f) {
    r.anova.MEANFACT[f][1] = levels[f][0];
    r.anova.MEANFACT[f][2] = levels[f][1];
  }
  for (int f = 1; f <= 5; ++f) r.pooling.SDFACT[f] = 0.5f;
  r.pooling.POOLFLAG[4] = true;
  r.pooling.POOLFLAG[5] = true;
  r.pooling.POOLABLE = true;
  r.pooling.POOLED = true;
  r.pooling.NACTIVE = 3;
  return r;
}

}  // namespace l8
