// The translation of a settings prediction back into the quality
// characteristic: from the predicted S/N ratios of the nominal and the trial
// settings to the values the settings dialogue shows, the predicted value of
// each set, the range around the trial value, the improvement and the
// characteristic at the overall mean. Pure computation in single precision;
// the report writers write the lines.
#pragma once

#include <cstdint>
#include <optional>

#include "base/status.h"
#include "classic/anova_result.h"
#include "classic/observation_table.h"
#include "classic/settings_prediction.h"

namespace l8 {

// The translated values of one settings pass, in the scale of the quality
// characteristic (for nominal-the-best: the fractional variation, the
// standard deviation over the mean).
struct CharacteristicValues {
  float nominal = 0;      // predicted value for the nominal settings, v(PREDNOM)
  float predicted = 0;    // predicted value for the trial settings, v(PREDNEW)
  float low = 0;          // range end from the trial value divided by the band ratio
  float high = 0;         // range end from the trial value times the band ratio
  float improvement = 0;  // trial against nominal: a difference, or for
                          // nominal-the-best the ratio nominal / trial
  float mean = 0;         // the characteristic at the overall mean, v(OVMEAN)
};

// One pass of the settings dialogue that predicted something (the pass that
// ends the dialogue is not kept).
struct SettingsPass {
  LevelSet NEWSET{};   // the levels typed on this pass
  float PREDNOM = 0;   // predicted S/N of the nominal set, dB
  float PREDNEW = 0;   // predicted S/N of NEWSET, dB
  // Both predictions translated into the quality characteristic, as the
  // dialogue shows them; empty for S/N type 5, which shows none.
  std::optional<CharacteristicValues> characteristic;
};

// True when the ideal value lies at or above every measured value, so the
// smaller-the-better deviations are taken below it (value = |YIDEAL - d|).
// Otherwise the ideal lies below the data (the measurement check leaves no
// ideal value strictly inside them) and value = |YIDEAL + d|.
inline bool IdealAtOrAboveData(const ObservationTable& obs) { return obs.YIDEAL >= obs.YMAX; }

// Translates PREDNOM and PREDNEW (dB) for S/N type `sn_kind` with the band
// ratio SDPREDRATIO and the overall mean OVMEAN of `anova`:
//   1 smaller-the-better: d(P) = 10^(-P/20), v = |YIDEAL -/+ d| (see
//     IdealAtOrAboveData), the range from d / R and d * R, improvement
//     d(PREDNOM) - d(PREDNEW), mean YIDEAL - d(OVMEAN) or d(OVMEAN) + YIDEAL;
//   2 larger-the-better: v(P) = 1 / 10^(-P/20), improvement v(new) - v(nom);
//   3 nominal-the-best: v(P) = 10^(-P/20), improvement v(nom) / v(new);
//   4 mean: v(P) = 10^(P/10), improvement v(new) - v(nom);
// types 2 to 4 take the range v(new) / R to v(new) * R. Type 5 and any other
// type give ok with *values empty. Fails, with *values empty, with an error
// line naming the value when a divisor is 0 or a value is not finite.
Status TranslateSettingsPrediction(int16_t sn_kind, const ObservationTable& obs,
                                   const AnovaResult& anova, float PREDNOM, float PREDNEW,
                                   std::optional<CharacteristicValues>* values);

}  // namespace l8
