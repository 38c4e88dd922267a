// The two fixed-width number cells of the report tables. A value that is
// not finite gives its number text (" INF", "-INF", " NAN") padded to the
// cell's usual width; the analysis stops before one reaches a report.
#pragma once

#include <string>

namespace l8 {

// Result cell for analysis results (S/N ratios, means, sums of squares):
// 6 characters, or 8 ("x.xE+06") for magnitudes above one million.
std::string RESULTCELL(float x);

// Observation cell for measured and predicted values of the quality
// characteristic: 7 characters for zero, 4 above one million, 8 otherwise.
std::string OBSCELL(float x);

}  // namespace l8
