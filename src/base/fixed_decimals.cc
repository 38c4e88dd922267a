// FixedDecimals: decimal rounding of the shortest decimal text.
#include "base/fixed_decimals.h"

#include <charconv>
#include <cmath>

namespace l8 {
namespace {

// The shortest round-trip text of a finite value in plain (not exponent)
// form, e.g. "-3.9577472", "200", "0.0000001".
std::string ShortestPlain(double value) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string FixedDecimals(double value, int decimals) {
  if (!std::isfinite(value) || decimals < 0 || decimals > 17) return "";
  std::string text = ShortestPlain(value);
  const bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  const std::size_t point = text.find('.');
  std::string whole = point == std::string::npos ? text : text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  const bool round_up = fraction.size() > static_cast<std::size_t>(decimals) &&
                        fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
  // The digits as one number, so that a carry runs through the point.
  std::string digits = whole + fraction;
  if (round_up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  std::string out = digits.substr(0, digits.size() - decimals);
  if (decimals > 0) out += "." + digits.substr(digits.size() - decimals);
  if (negative && digits.find_first_not_of('0') != std::string::npos) out.insert(0, "-");
  return out;
}

int ShortestDecimals(double value) {
  if (!std::isfinite(value)) return 0;
  const std::string text = ShortestPlain(value);
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace l8
