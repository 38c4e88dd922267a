// The settings block and the translated prediction of the settings
// dialogue, written to the console and to the run log on channel 7.
#pragma once

#include <cstdint>
#include <string>

#include "classic/observation_table.h"
#include "classic/output_stream.h"
#include "classic/settings_translation.h"

namespace l8 {

// The unit of fractional variations (two leading blanks).
inline constexpr const char* RATIOUNITS = "  stdev/u RATIO";

// The seven lines of the settings block: "", " *******", " ",
// " NOMINAL = (" + nominal + ")", " OPTIMUM = (" + optimum + ")",
// " NEW SETTINGS = (" + trial + ")", "". The dialogue writes it to the
// console and then to channel 7.
void WriteSettingsBlock(OutputStream& out, const std::string& nominal,
                        const std::string& optimum, const std::string& trial);

// Writes the comparison of the nominal and the trial settings for S/N type
// `sn_kind` from the translated `values`: seven lines on `console` and seven
// on `runlog` for types 1, 2 and 4, six each for type 3; nothing for any
// other type. The lines name the characteristic by QCNAME and its units by
// QCUNITS (RATIOUNITS for fractional variations); a smaller-the-better run
// whose ideal lies below the data (IdealAtOrAboveData false) calls the
// improvement NOMINAL-OPTIMUM. Computes nothing: every value comes finished.
void WriteSettingsPrediction(const ObservationTable& obs, int16_t sn_kind,
                             const CharacteristicValues& values, OutputStream& console,
                             OutputStream& runlog);

}  // namespace l8
