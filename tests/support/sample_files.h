// Small input files shared by the whole-run tests.
#pragma once

#include <string>

namespace l8 {

// The plating study: five control factors and one two-level noise factor
// placed in column 6; lines end with CR LF.
std::string PlatingParameterFile();

// Roughness measurements: three observations per run, no ideal value,
// consistent with smaller-the-better.
std::string RoughnessMeasurementFile();

}  // namespace l8
