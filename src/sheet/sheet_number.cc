// The number grammar of the sheet, checked by hand and converted by
// std::from_chars (which alone never reads "inf", hex or a locale's comma).
#include "sheet/sheet_number.h"

#include <charconv>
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

}  // namespace

SheetNumber ReadSheetNumber(std::string_view text) {
  SheetNumber number;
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
