// Number text: how a number becomes text in every console and report line,
// the numeric formats ("#####.##" and friends) and the conversions between
// number kinds.
//
// Non-finite input: every function here is safe on infinity and NaN. The
// number texts give " INF", "-INF" and " NAN" (sign position, then the
// word); a formatted number gives "%" and that text without its blank
// ("%INF", "%-INF", "%NAN"). No report shows them: the analysis stops with
// an error before a value that is not finite is written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace l8 {

// Number text of a 16-bit integer: sign position (blank or "-") and digits.
std::string IntegerText(int value);

// Number text of a single-precision value: sign position, then the exact
// decimal value rounded to 7 significant digits (halves away from zero),
// trailing zeros dropped, in plain form (".5", "12.5", "1234567") or
// exponent form ("1.234568E+07", "1.5E-07").
std::string SingleText(float value);

// A single-precision value printed as a number item: its number text and
// one blank (" 12.5 ", "-3 "), as OutputStream::Number writes it. For a
// line composed as one text.
std::string NumberItemText(float value);

// The number text of a single-precision value without the blank of its sign
// position ("12.5", ".9", "-3"), for a number inside a sentence.
std::string BareNumberText(float value);

// Number text of a double-precision value: starts from the shortest decimal
// that reads back as the same double, rounded to 16 significant digits when
// it has 17, then the plain or exponent rule with 16 digits and "D".
std::string DoubleText(double value);

// A formatted number by a numeric format of '#' positions with one '.', such
// as "#####.##": the exact value rounded to the decimals (halves away from
// zero), right-aligned in the field; "%" leads a value too wide for it.
std::string FormatUsing(std::string_view format, float value);

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
// Infinity and NaN come back unchanged.
double RoundHalfEven(double value);

// Converts to a 16-bit integer by RoundHalfEven. Returns false (and leaves
// *out alone) when the rounded value does not fit 16 bits or is not finite.
bool ToInt16(double value, int16_t* out);

// First n characters of a text (the whole text when it is shorter).
std::string LeftText(std::string_view text, std::size_t n);
// Last n characters of a text (the whole text when it is shorter).
std::string RightText(std::string_view text, std::size_t n);

}  // namespace l8
