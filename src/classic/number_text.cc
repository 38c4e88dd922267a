// Number text, formatted numbers and conversions.
#include "classic/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace l8 {
namespace {

// A magnitude as decimal digits: value = 0.d1d2d3... x 10^point, that is the
// first digit stands for 10^(point - 1).
struct Decimal {
  std::string digits;  // no leading zeros; empty for zero
  int point = 0;
};

// Exact decimal expansion of a finite non-negative double. Every double has
// a terminating decimal expansion; glibc prints it exactly.
Decimal ExactDecimal(double magnitude) {
  Decimal d;
  if (magnitude == 0) return d;
  char buf[1200];
  std::snprintf(buf, sizeof buf, "%.800e", magnitude);
  const char* p = buf;
  std::string digits;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  }
  int exponent = std::atoi(p + 1);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  d.point = exponent + 1;
  return d;
}

// Rounds to at most `count` significant digits, a following digit of 5 or
// more rounding up; drops trailing zeros afterwards.
void RoundSignificant(Decimal* d, std::size_t count) {
  if (d->digits.size() > count) {
    bool up = d->digits[count] >= '5';
    d->digits.resize(count);
    if (up) {
      int i = static_cast<int>(count) - 1;
      while (i >= 0 && d->digits[i] == '9') {
        d->digits[i] = '0';
        --i;
      }
      if (i < 0) {
        d->digits.insert(d->digits.begin(), '1');
        d->digits.pop_back();
        d->point += 1;
      } else {
        d->digits[i] += 1;
      }
    }
  }
  while (!d->digits.empty() && d->digits.back() == '0') d->digits.pop_back();
}

// Plain or exponent form of a rounded magnitude with `limit` digits, after
// the sign position `sign` (a blank or "-"). Built in one string: the
// reports hold hundreds of these.
std::string Render(const Decimal& d, int limit, char exponent_letter, char sign) {
  std::string out(1, sign);
  if (d.digits.empty()) return out + '0';
  const int n = static_cast<int>(d.digits.size());
  const int e = d.point - n;  // magnitude = D x 10^e
  out.reserve(static_cast<std::size_t>(n) + 8);
  if (std::abs(e) <= limit && e + n <= limit) {
    if (e + n <= 0) {
      out += '.';
      out.append(static_cast<std::size_t>(-(e + n)), '0');
      out += d.digits;
    } else if (e >= 0) {
      out += d.digits;
      out.append(static_cast<std::size_t>(e), '0');
    } else {
      out.append(d.digits, 0, static_cast<std::size_t>(e + n));
      out += '.';
      out.append(d.digits, static_cast<std::size_t>(e + n));
    }
    return out;
  }
  out += d.digits[0];
  if (n > 1) {
    out += '.';
    out.append(d.digits, 1);
  }
  const int x = e + n - 1;
  out += exponent_letter;
  out += x < 0 ? '-' : '+';
  // At least two digits of the exponent.
  const int magnitude = std::abs(x);
  if (magnitude < 10) out += '0';
  char buf[8];
  const auto written = std::to_chars(buf, buf + sizeof buf, magnitude);
  out.append(buf, written.ptr);
  return out;
}

}  // namespace

std::string IntegerText(int value) {
  std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  return (value < 0 ? "-" : " ") + digits;
}

namespace {

// True when the ten digits after a rounding position lie within one unit of
// their last digit of a half: only then can digits that were themselves
// rounded decide the rounding differently from the exact value.
bool NearHalf(std::string_view tail) {
  return tail == "4999999999" || tail == "5000000000" || tail == "5000000001";
}

// The magnitude rounded to 7 significant digits, halves away from zero, from
// its exact decimal value. 17 correctly rounded digits settle the rounding
// unless they lie next to a half; then the full expansion decides.
Decimal SingleDigits(double magnitude) {
  Decimal d;
  if (magnitude == 0) return d;
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, magnitude,
                              std::chars_format::scientific, 16);
  *result.ptr = '\0';
  // "d.dddddddddddddddde+XX": the 17 digits without the point.
  char digits[17];
  std::size_t count = 0;
  const char* p = buf;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9' && count < sizeof digits) digits[count++] = *p;
  }
  if (NearHalf(std::string_view(digits, count).substr(7, 10))) {
    d = ExactDecimal(magnitude);
  } else {
    // Rounding to 7 digits reads the eighth alone; keeping eight digits
    // keeps the text within the string's own storage.
    d.digits.assign(digits, count < 8 ? count : 8);
    d.point = std::atoi(p + 1) + 1;
  }
  RoundSignificant(&d, 7);
  return d;
}

__extension__ typedef unsigned __int128 Wide;

// 10^0 to 10^38, the powers of ten a 128-bit integer holds.
struct WidePowersOfTen {
  Wide value[39];
  constexpr WidePowersOfTen() : value() {
    value[0] = 1;
    for (int i = 1; i < 39; ++i) value[i] = value[i - 1] * 10;
  }
};
constexpr WidePowersOfTen kWideTens;

// The digits of a whole number of at most seven digits, without trailing
// zeros, into *d with the point after its last digit.
void WholeDigits(std::uint32_t value, Decimal* d) {
  char digits[8];
  int count = 0;
  for (std::uint32_t rest = value; rest > 0; rest /= 10) ++count;
  for (int i = count - 1; i >= 0; --i, value /= 10) {
    digits[i] = static_cast<char>('0' + value % 10);
  }
  d->point = count;
  while (count > 0 && digits[count - 1] == '0') --count;
  d->digits.assign(digits, static_cast<std::size_t>(count));
}

// The 7 digits of SingleDigits computed in integers, without the text:
// magnitude = m x 2^e exactly, scaled by a power of ten to a quotient of
// seven digits whose remainder against the divisor settles the half.
// Both stay below 2^127 while |e| <= 96 (about 1E-22 to 1E+36); outside
// that range it returns false and the written-out digits decide.
bool SingleDigitsInIntegers(float magnitude, Decimal* d) {
  // A whole number below 10^7 is its own rounding (levels, counts, codes).
  if (magnitude < 1e7f && magnitude == std::floor(magnitude)) {
    WholeDigits(static_cast<std::uint32_t>(magnitude), d);
    return true;
  }
  int e2 = 0;
  const float fraction = std::frexp(magnitude, &e2);
  const auto m = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
  const int e = e2 - 24;
  if (e < -96 || e > 96) return false;
  constexpr std::uint32_t kLow = 1000000, kHigh = 10000000;
  // 10^x <= magnitude < 10^(x+1): the estimate is corrected below.
  int x = static_cast<int>(std::floor(std::log10(static_cast<double>(magnitude))));
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = 6 - x;  // quotient = magnitude x 10^scale
    if (scale > 38 || scale < -38) return false;
    Wide num = m, den = 1;
    if (e >= 0) {
      num <<= e;
    } else {
      den <<= -e;
    }
    if (scale >= 0) {
      num *= kWideTens.value[scale];
    } else {
      den *= kWideTens.value[-scale];
    }
    Wide quotient = num / den;
    const Wide remainder = num - quotient * den;
    if (quotient < kLow || quotient >= kHigh) {
      x += quotient < kLow ? -1 : 1;
      continue;
    }
    // Halves away from zero: up when the remainder is at least half.
    if (2 * remainder >= den) ++quotient;
    if (quotient == kHigh) {
      quotient = kLow;
      ++x;
    }
    WholeDigits(static_cast<std::uint32_t>(quotient), d);
    d->point = x + 1;
    return true;
  }
  return false;
}

// The text of a value that is not finite, with its sign position: "INF"
// or "NAN" after a blank, "-INF" for minus infinity.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return " NAN";
  return value < 0 ? "-INF" : " INF";
}

}  // namespace

std::string SingleText(float value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d;
  if (value != 0 && !SingleDigitsInIntegers(std::fabs(value), &d)) {
    d = SingleDigits(std::fabs(static_cast<double>(value)));
  }
  return Render(d, 7, 'E', value < 0 ? '-' : ' ');
}

std::string NumberItemText(float value) { return SingleText(value) + " "; }

std::string BareNumberText(float value) {
  std::string text = SingleText(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string DoubleText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d;
  double magnitude = std::fabs(value);
  if (magnitude != 0) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, magnitude,
                                std::chars_format::scientific);
    *result.ptr = '\0';
    const char* p = buf;
    for (; *p != 'e'; ++p) {
      if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    }
    d.point = std::atoi(p + 1) + 1;
    RoundSignificant(&d, 16);
  }
  return Render(d, 16, 'D', value < 0 ? '-' : ' ');
}

namespace {

// The digits of a finite magnitude rounded to `after` decimals, halves away
// from zero, taken from its exact value: the whole part and the decimals,
// without the point. Ten digits beyond the decimals, correctly rounded,
// settle the rounding unless they lie next to a half; then the full
// expansion decides.
std::string RoundedFixedDigits(double magnitude, int after) {
  char buf[1200];
  auto result = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed,
                              after + 10);
  std::string text(buf, result.ptr);
  if (NearHalf(std::string_view(text).substr(text.find('.') + 1 + after, 10))) {
    std::snprintf(buf, sizeof buf, "%.400f", magnitude);
    text = buf;
  }
  const std::size_t point = text.find('.');
  const std::string frac = text.substr(point + 1);
  std::string digits = text.substr(0, point) + frac.substr(0, after);
  if (frac[after] >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') {
      digits[i] = '0';
      --i;
    }
    if (i < 0) {
      digits.insert(digits.begin(), '1');
    } else {
      digits[i] += 1;
    }
  }
  return digits;
}

}  // namespace

std::string FormatUsing(std::string_view format, float value) {
  const std::size_t dot = format.find('.');
  const int before = static_cast<int>(dot == std::string_view::npos ? format.size() : dot);
  const int after = dot == std::string_view::npos
                        ? 0
                        : static_cast<int>(format.size() - dot - 1);
  const bool negative = value < 0;
  if (!std::isfinite(value)) return "%" + SingleText(value).substr(negative ? 0 : 1);
  const std::string digits = RoundedFixedDigits(std::fabs(static_cast<double>(value)), after);
  std::string int_part = digits.substr(0, digits.size() - after);
  const std::string dec_part = digits.substr(digits.size() - after);
  const std::size_t nz = int_part.find_first_not_of('0');
  int_part = nz == std::string::npos ? "" : int_part.substr(nz);
  const int i = static_cast<int>(int_part.size());
  const int need = i + (negative ? 1 : 0);
  std::string out;
  if (need <= before) {
    int blanks = before - need;
    const bool lead_zero = (i == 0 && need < before);
    if (lead_zero) --blanks;
    out.assign(blanks, ' ');
    if (negative) out.push_back('-');
    out += lead_zero ? "0" : int_part;
  } else if (need - before <= 4) {
    out = "%";
    if (negative) out.push_back('-');
    out += int_part;
  } else {
    // Far too wide for the format: the value in exponent form after "%".
    const std::string text_form = SingleText(value);
    return "%" + (negative ? text_form : text_form.substr(1));
  }
  if (after > 0 || dot != std::string_view::npos) out += "." + dec_part;
  return out;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

bool ToInt16(double value, int16_t* out) {
  if (!std::isfinite(value)) return false;
  double r = RoundHalfEven(value);
  if (r < -32768.0 || r > 32767.0) return false;
  *out = static_cast<int16_t>(r);
  return true;
}

std::string LeftText(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, n));
}

std::string RightText(std::string_view text, std::size_t n) {
  if (text.size() <= n) return std::string(text);
  return std::string(text.substr(text.size() - n));
}

}  // namespace l8
