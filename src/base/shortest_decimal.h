// The shortest decimal text of a double: the exact number text of the
// results document, which a reader reads back to the very same double.
#pragma once

#include <string>

namespace l8 {

// The shortest decimal text that reads back (round to nearest) to exactly
// `value`: "0.1", "100", "-2.5", "1e+21", "5e-324"; the form (plain or
// exponent) is the shorter one, as std::to_chars chooses it. A value that is
// not finite gives "inf", "-inf" or "nan".
std::string ShortestDecimal(double value);

}  // namespace l8
