// The additive prediction of the S/N ratio for a set of factor levels, and
// the factor-letter text of such a set. No I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "classic/anova_result.h"
#include "classic/experiment_design.h"

namespace l8 {

// One level number per control factor, index 1 to 7 (index 0 unused):
// 1 or 2 selects that level, 0 leaves the factor out of the prediction.
using LevelSet = std::array<int16_t, 8>;

// P = OVMEAN + the sum over f = 1 .. nfact of (MEANFACT(f, s_f) - OVMEAN),
// in single precision, accumulated in factor order starting from
// (MEANFACT(1, s_1) - OVMEAN) + OVMEAN. A level 0, or a factor pooled (all
// its level averages equal OVMEAN), adds nothing.
// REQUIRES: 1 <= nfact <= 7 and every levels[f] for f <= nfact in 0 .. 3.
float PredictSettings(const AnovaResult& anova, int nfact, const LevelSet& levels);

// The settings text: for f = 1 .. nfact, FACTCHAR(f), the last character of
// the number text of levels[f], and one blank ("A1 B2 C1 D2 E1 " for five
// factors). Only the last digit of a longer number shows.
std::string SettingsText(const ExperimentDesign& design, int nfact, const LevelSet& levels);

}  // namespace l8
