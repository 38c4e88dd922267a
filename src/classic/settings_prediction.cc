// PredictSettings and the settings text.
#include "classic/settings_prediction.h"

#include <cassert>

#include "classic/number_text.h"

namespace l8 {

float PredictSettings(const AnovaResult& anova, int nfact, const LevelSet& levels) {
  assert(nfact >= 1 && nfact <= 7);
  const float ovmean = anova.OVMEAN;
  float p = 0;
  for (int f = 1; f <= nfact; ++f) {
    assert(levels[f] >= 0 && levels[f] <= 3);
    const float effect = anova.MEANFACT[f][levels[f]] - ovmean;
    // The first term is added to OVMEAN, every later one to the running sum.
    p = f == 1 ? effect + ovmean : p + effect;
  }
  return p;
}

std::string SettingsText(const ExperimentDesign& design, int nfact, const LevelSet& levels) {
  std::string text;
  for (int f = 1; f <= nfact; ++f) {
    text += design.FACTCHAR[f];
    text += RightText(IntegerText(levels[f]), 1);
    text += ' ';
  }
  return text;
}

}  // namespace l8
