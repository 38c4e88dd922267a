// Fixed-decimal text of a number that came as a decimal: the page's tables
// print every value with a fixed count of decimals per column, rounded from
// the shortest decimal text that reads back as the value (the text the
// results document holds), never from the binary value itself.
#pragma once

#include <string>

namespace l8 {

// `value` with exactly `decimals` (0 to 17) digits after the point, rounded
// half away from zero from its shortest round-trip decimal text: -3.9577472
// gives "-3.958" with 3, 2.0625 gives "2.063", 0.0005 gives "0.001", 1e-7
// gives "0.000". A leading "-" only when a digit other than 0 is shown.
// Returns "" for a value that is not finite.
std::string FixedDecimals(double value, int decimals);

// The count of decimals of the shortest round-trip decimal text of `value`
// in plain form (1.57 gives 2, 200 gives 0, 1e-7 gives 7); 0 when not finite.
int ShortestDecimals(double value);

}  // namespace l8
