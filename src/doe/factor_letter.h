// Factor letters: the names A, B, ... Z, AA, AB, ... AZ, BA, ... that the
// factors of a sheet get from left to right.
#pragma once

#include <string>

namespace l8 {

// The letter of the factor at 0-based `index` (0 gives "A", 25 "Z", 26
// "AA", 701 "ZZ", 702 "AAA"). REQUIRES: index >= 0.
std::string FactorLetter(int index);

}  // namespace l8
