// ShortestDecimal through std::to_chars, which promises the shortest text
// that round-trips (unlike the printf family, which needs a precision).
#include "base/shortest_decimal.h"

#include <charconv>

namespace l8 {

std::string ShortestDecimal(double value) {
  char buf[32];  // the longest shortest form, "-2.2250738585072014e-308", has 24
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

}  // namespace l8
