// Small input files shared by several tests.
#pragma once

#include <string>

namespace l8 {

// The plating study: five control factors and one two-level noise factor
// placed in column 6; lines end with CR LF.
std::string PlatingParameterFile();

// Roughness measurements: three observations per run, no ideal value,
// consistent with smaller-the-better.
std::string RoughnessMeasurementFile();

// A sheet of the L9 in its standard order: four three-level factors
// (Speed, Feed, Depth, Tool) and two observations a run; lines end with LF.
std::string L9MachiningSheet();

// A nominal study on the L8 with three readings a run: factors C ("Scale")
// and D ("Gain") scale the readings (they move the mean, not the S/N
// ratio), A ("Spread") and B ("Gap") set the spread, E ("Coat") does
// nothing; lines end with LF.
const char* ScaledL8Sheet();

}  // namespace l8
