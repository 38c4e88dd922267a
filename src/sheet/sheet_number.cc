// The number grammar of the sheet, checked by hand and converted by
// std::from_chars (which alone never reads "inf", hex or a locale's comma),
// a plain decimal of a few digits converted at once.
#include "sheet/sheet_number.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace l8 {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the digits from *at; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t* at) {
  const std::size_t start = *at;
  while (*at < text.size() && IsDigit(text[*at])) ++*at;
  return *at - start;
}

// True when all of `text` follows the grammar, with `point` as the decimal
// separator.
bool FollowsGrammar(std::string_view text, char point) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t whole = SkipDigits(text, &at);
  if (at < text.size() && text[at] == point) {
    ++at;
    if (SkipDigits(text, &at) == 0) return false;
  } else if (whole == 0) {
    return false;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (SkipDigits(text, &at) == 0) return false;
  }
  return at == text.size();
}

// The exact powers of ten of a double, 10^0 to 10^22.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain decimal, [+-]digits[.digits] or [+-].digits with at most 15
// digits, read to its nearest double at once: its digits make an integer
// below 2^53 and its fraction a power of ten of at most 10^15, both exact
// doubles, so that one division, rounded to nearest as every operation is,
// gives the nearest double to the decimal, as std::from_chars does. False,
// leaving *value as it was, for any other text.
bool ReadPlainDecimal(std::string_view text, double* value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  std::uint64_t digits = 0;
  int count = 0, fraction = 0;
  for (; p != end && IsDigit(*p); ++p, ++count) digits = digits * 10 + static_cast<unsigned>(*p - '0');
  if (p != end && *p == '.') {
    for (++p; p != end && IsDigit(*p); ++p, ++fraction) {
      digits = digits * 10 + static_cast<unsigned>(*p - '0');
    }
    if (fraction == 0) return false;
  }
  count += fraction;
  if (p != end || count == 0 || count > 15) return false;
  const double magnitude = static_cast<double>(digits) / kExactPowersOfTen[fraction];
  *value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

SheetNumber ReadSheetNumber(std::string_view text) {
  SheetNumber number;
  if (ReadPlainDecimal(text, &number.value)) {
    number.kind = SheetNumberKind::kNumber;
    return number;
  }
  if (!FollowsGrammar(text, '.')) {
    if (FollowsGrammar(text, ',')) number.kind = SheetNumberKind::kDecimalComma;
    return number;
  }
  // from_chars takes no plus sign.
  if (text[0] == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number.value);
  if (error != std::errc() || end != text.data() + text.size()) {
    number.kind = SheetNumberKind::kOutOfRange;
    number.value = 0;
    return number;
  }
  number.kind = SheetNumberKind::kNumber;
  return number;
}

}  // namespace l8
