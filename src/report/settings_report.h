// The settings block and the translated prediction of the settings
// dialogue, written to the console and to the run log on channel 7.
#pragma once

#include <cstdint>
#include <string>

#include "base/output_stream.h"
#include "base/status.h"

namespace l8 {

// The unit of fractional variations (two leading blanks).
inline constexpr const char* RATIOUNITS = "  stdev/u RATIO";

// The seven lines of the settings block: "", " *******", " ",
// " NOMINAL = (" + nominal + ")", " OPTIMUM = (" + optimum + ")",
// " NEW SETTINGS = (" + trial + ")", "". The dialogue writes it to the
// console and then to channel 7.
void WriteSettingsBlock(OutputStream& out, const std::string& nominal,
                        const std::string& optimum, const std::string& trial);

// Turns the predicted S/N ratios of the nominal (PREDNOM) and the trial set
// (PREDNEW) back into the quality characteristic for S/N type `sn_kind`
// and writes the comparison: seven lines on `console` and seven on
// `runlog` (six each for type 3). Type 1 takes the ideal-above form when
// YIDEAL >= YMAX and the ideal-below form otherwise (the measurement check
// leaves no ideal value strictly inside the data). Types 5 and others write
// nothing. The range brackets the trial value by the band ratio SDPREDRATIO.
// Every value is computed before a line is written; a zero divisor or a
// value that is not finite ends with an error naming it and nothing written.
Status ReportSettingsPrediction(OutputStream& console, OutputStream& runlog,
                                int16_t sn_kind, float YIDEAL, float YMAX, float YMIN,
                                float PREDNOM, float PREDNEW, float OVMEAN,
                                const std::string& QCNAME, const std::string& QCUNITS,
                                const std::string& ratio_units, float SDPREDRATIO);

}  // namespace l8
