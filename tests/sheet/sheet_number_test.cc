// The number grammar of the sheet's observations.
#include "sheet/sheet_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace l8 {
namespace {

// Reads texts with ReadSheetNumber and checks kind and value, first on a table of accepted and
// refused spellings, then against std::from_chars. A number may have a sign, start with its point
// and carry an exponent, but a point or an e must be followed by a digit. The second test compares
// bits, since short decimals take a path of their own that must round to the same double.
TEST(SheetNumberTest, ReadsTheGrammarAndNothingElse) {
  using Kind = SheetNumberKind;
  const struct {
    std::string text;
    Kind kind;
    // Stays 0 for the kinds that are not numbers, and the loop checks that too.
    double value;
  } kSheetNumbers[] = {
      {"0", Kind::kNumber, 0},
      {"12", Kind::kNumber, 12},
      {"+12", Kind::kNumber, 12},
      {"-12.25", Kind::kNumber, -12.25},
      {".5", Kind::kNumber, 0.5},
      {"-.5", Kind::kNumber, -0.5},
      {"+.5e1", Kind::kNumber, 5},
      {"1e3", Kind::kNumber, 1000},
      {"1.5E-2", Kind::kNumber, 0.015},
      {"2e+2", Kind::kNumber, 200},
      {"007", Kind::kNumber, 7},
      {"0.1", Kind::kNumber, 0.1},
      {"1,5", Kind::kDecimalComma, 0},
      {"-,5", Kind::kDecimalComma, 0},
      {"1,5e3", Kind::kDecimalComma, 0},
      {"1e999", Kind::kOutOfRange, 0},
      {"-1e999", Kind::kOutOfRange, 0},
      {"1e-400", Kind::kOutOfRange, 0},
      {"", Kind::kNotANumber, 0},
      {"1.", Kind::kNotANumber, 0},
      {".", Kind::kNotANumber, 0},
      {"-", Kind::kNotANumber, 0},
      {"e5", Kind::kNotANumber, 0},
      {"1e", Kind::kNotANumber, 0},
      {"1e+", Kind::kNotANumber, 0},
      {"1.5.2", Kind::kNotANumber, 0},
      {"--1", Kind::kNotANumber, 0},
      {"+-1", Kind::kNotANumber, 0},
      {"1 000", Kind::kNotANumber, 0},
      {"1,000,000", Kind::kNotANumber, 0},
      {"0x10", Kind::kNotANumber, 0},
      {"inf", Kind::kNotANumber, 0},
      {"nan", Kind::kNotANumber, 0},
      {"1d3", Kind::kNotANumber, 0},
      {"12abc", Kind::kNotANumber, 0},
  };
  for (const auto& c : kSheetNumbers) {
    const SheetNumber number = ReadSheetNumber(c.text);
    EXPECT_EQ(number.kind, c.kind) << c.text;
    EXPECT_EQ(number.value, c.value) << c.text;
  }
}

// The double std::from_chars reads from a text of the grammar (without its
// plus sign, which from_chars does not take).
double FromChars(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double value = 0;
  // The error code is not looked at: a text from_chars refuses would leave 0 here, so callers pass
  // only texts of the grammar that are in range.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Plain decimals of up to 15 digits are converted without from_chars: the
// same double, bit for bit, on each side of the limits of that path and on
// every reading of one decimal from -999.9 to 999.9.
TEST(SheetNumberTest, PlainDecimalsAreTheDoublesFromCharsReads) {
  // Pairs straddle the limits: 123456789012345 has 15 digits and 1234567890123456 has 16.
  // 9007199254740993 is 2^53 + 1, which no double holds, so it has to be rounded.
  std::vector<std::string> texts = {
      "0", "-0", "+0", "-0.0", "0.000", ".0", "-.0", "1", "0.1", "0.2", "0.3", "-0.30",
      "123456789012345", "123456789012346", "9007199254740991", "9007199254740993",
      "1234567890123456", "0.123456789012345", "0.1234567890123456", "1.00000000000001",
      "99999999999999.9", "999999999999999.9", "0.000000000000001", "0.0000000000000001",
      "000000000000001", "0000000000000001.5", "4.35", "8.675309", "2.2250738585072014",
      "1.7976931348623157", "5e-324", "+.5", "-12.25", "12.3", "1e-100", "1e100"};
  for (int tenths = -9999; tenths <= 9999; ++tenths) {
    // The sign is taken off before padding and put back in front, so the zero lands after the
    // minus.
    const std::string digits = std::to_string(tenths < 0 ? -tenths : tenths);
    // At least two digits are needed, one for each side of the point: -5 becomes "5", then "05",
    // then "-0.5".
    const std::string padded = std::string(digits.size() < 2 ? 2 - digits.size() : 0, '0') + digits;
    texts.push_back((tenths < 0 ? "-" : "") + padded.substr(0, padded.size() - 1) + "." +
                    padded.substr(padded.size() - 1));
  }
  for (const std::string& text : texts) {
    const SheetNumber number = ReadSheetNumber(text);
    ASSERT_EQ(number.kind, SheetNumberKind::kNumber) << text;
    const double expected = FromChars(text);
    // Bytes are compared because == holds 0 and -0 equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&number.value, &expected, sizeof expected), 0)
        << text << ": " << number.value << " against " << expected;
  }
  // Checked without from_chars, so the sign of zero does not rest on the reference alone.
  EXPECT_TRUE(std::signbit(ReadSheetNumber("-0").value));
  EXPECT_TRUE(std::signbit(ReadSheetNumber("-0.0").value));
}

}  // namespace
}  // namespace l8
