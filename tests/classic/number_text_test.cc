// Number text, formatted numbers and conversions, checked against exact texts.
#include "classic/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace l8 {
namespace {

TEST(SingleTextTest, ExamplesOfTheTextRules) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, " 0"},
      {-1.0f, "-1"},
      {0.5f, " .5"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {3.14159265f, " 3.141593"},
      {12.5f, " 12.5"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {10000000.0f, " 1E+07"},
      {0.0123f, " .0123"},
      {1E-07f, " .0000001"},
      {1.5E-07f, " 1.5E-07"},
      {-0.000123f, "-.000123"},
      {12.3f, " 12.3"},
      {2.1f, " 2.1"},
      {0.9f, " .9"},
      {100.0f, " 100"},
      {9999999.5f, " 1E+07"},  // a carry adds a digit
      {-1.0E-20f, "-1E-20"},
      {3.0E+38f, " 3E+38"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SingleText(c.value), c.text) << "value " << c.value;
  }
}

// A value's 7 significant digits, halves away from zero, from its exact
// decimal expansion (glibc writes every digit of a double): the digits
// without trailing zeros and the power of ten of the first.
std::pair<std::string, int> ExactSevenDigits(float value) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "%.150e", std::fabs(static_cast<double>(value)));
  std::string digits;
  const char* p = buf;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits.push_back(*p);
  }
  int exponent = std::atoi(p + 1);
  const bool up = digits[7] >= '5';
  digits.resize(7);
  for (int i = 6; up && i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      break;
    }
    digits[i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  while (digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

// The digits and the power of ten of the first digit of a number text, in
// plain ("12.5", ".00125") or exponent ("1.25E-08") form.
std::pair<std::string, int> DigitsOfText(const std::string& text) {
  const std::size_t letter = text.find('E');
  const std::string mantissa = text.substr(1, letter == std::string::npos ? std::string::npos
                                                                           : letter - 1);
  int exponent = letter == std::string::npos ? 0 : std::atoi(text.c_str() + letter + 1);
  std::size_t point = mantissa.find('.');
  if (point == std::string::npos) point = mantissa.size();
  std::string digits;
  int first = 0;  // power of ten of the first significant digit
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (mantissa[i] == '.' || (digits.empty() && mantissa[i] == '0')) continue;
    if (digits.empty()) {
      first = static_cast<int>(point) - static_cast<int>(i) - (i < point ? 1 : 0);
    }
    digits.push_back(mantissa[i]);
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return {digits, first + exponent};
}

TEST(SingleTextTest, SevenDigitsAreTheExactValueRoundedOverTheWholeRange) {
  // Values of every size (random bit patterns), whole numbers, and the
  // halves between seven-digit integers, where only the exact value decides.
  std::vector<float> values;
  std::uint32_t state = 12345;
  for (int i = 0; i < 40000; ++i) {
    state = state * 1664525u + 1013904223u;
    float value;
    std::memcpy(&value, &state, sizeof value);
    if (std::isfinite(value) && value != 0) values.push_back(value);
  }
  for (int n = 1000000; n < 1000000 + 2000; ++n) values.push_back(static_cast<float>(n) + 0.5f);
  for (int n = 8388000; n < 8388607; ++n) values.push_back(static_cast<float>(n) + 0.5f);
  // Whole numbers, which take a way of their own.
  for (int n = 1; n < 3000; ++n) values.push_back(static_cast<float>(n * 7));
  for (float whole : {10.f, 1e6f, 9999999.f, 1e7f, 16777216.f, -40.f, -9999999.f}) {
    values.push_back(whole);
  }
  values.push_back(9999999.5f);
  values.push_back(std::numeric_limits<float>::max());
  values.push_back(std::numeric_limits<float>::min());
  values.push_back(std::numeric_limits<float>::denorm_min());
  for (float value : values) {
    const std::string text = SingleText(value);
    ASSERT_EQ(text[0], value < 0 ? '-' : ' ') << text;
    ASSERT_EQ(DigitsOfText(text), ExactSevenDigits(value))
        << text << " for " << std::hexfloat << value;
  }
}

TEST(SingleTextTest, HalvesRoundAwayFromZeroOnTheExactValue) {
  // 0.125 and 2.5 are exact; 8 significant digits force a half at digit 8.
  EXPECT_EQ(SingleText(1234567.5f), " 1234568");
  EXPECT_EQ(SingleText(1234568.5f), " 1234569");  // printf would give ...568
  EXPECT_EQ(SingleText(-1234568.5f), "-1234569");
}

TEST(DoubleTextTest, ShortestDecimalRoundedTo16Digits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.0, " 0"},
      {12.3457, " 12.3457"},
      {76147.0 / 1000000.0, " .076147"},
      {-0.003, "-.003"},
      {2.0, " 2"},
      {0.1, " .1"},
      {1.0 / 3.0, " .3333333333333333"},
      {2.0 / 3.0, " .6666666666666666"},
      {1e16, " 1D+16"},
      {1234567890123456.0, " 1234567890123456"},
      {4999.99987376, " 4999.99987376"},
      {1.5e-17, " 1.5D-17"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DoubleText(c.value), c.text) << "value " << c.value;
  }
}

TEST(FormatUsingTest, ExamplesOfTheTextRules) {
  struct Case {
    const char* format;
    float value;
    const char* field;
  } cases[] = {
      {"#####.##", 12.345f, "   12.35"},
      {"#####.##", -0.5f, "   -0.50"},
      {"#####.##", 0.0f, "    0.00"},
      {"#####.##", 0.125f, "    0.13"},
      {"#####.##", -1234.5f, "-1234.50"},
      {"#####.##", 123456.7f, "%123456.70"},
      {"#####.##", 100000.0f, "%100000.00"},
      {"##.#######", 0.0123456789f, " 0.0123457"},
      {"##.#######", 1.5f, " 1.5000000"},
      {"##.#######", 12.3f, "12.3000002"},
      {"#######.##", 2.5f, "      2.50"},
      {"#######.##", 1234567.89f, "1234567.88"},
      {"#####.##", 99999.999f, "%100000.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatUsing(c.format, c.value), c.field)
        << c.format << " of " << c.value;
  }
}

// Infinity and NaN get a short word in every text form; under
// _GLIBCXX_ASSERTIONS the digit scans used to read past the string.
TEST(NumberTextTest, ValuesThatAreNotFiniteGiveAWord) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float value;
    const char* text;      // SingleText and DoubleText
    const char* formatted; // FormatUsing, any format
  } cases[] = {
      {inf, " INF", "%INF"},
      {-inf, "-INF", "%-INF"},
      {nan, " NAN", "%NAN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SingleText(c.value), c.text);
    EXPECT_EQ(NumberItemText(c.value), std::string(c.text) + " ");
    EXPECT_EQ(DoubleText(static_cast<double>(c.value)), c.text);
    for (const char* format : {"#####.##", "#######.##", "##.#######"}) {
      EXPECT_EQ(FormatUsing(format, c.value), c.formatted) << c.text << " " << format;
    }
  }
}

TEST(ConversionTest, RoundsHalvesToEvenAndChecks16Bits) {
  int16_t v = 0;
  EXPECT_TRUE(ToInt16(2.5, &v));
  EXPECT_EQ(v, 2);
  EXPECT_TRUE(ToInt16(3.5, &v));
  EXPECT_EQ(v, 4);
  EXPECT_TRUE(ToInt16(-32768.4, &v));
  EXPECT_EQ(v, -32768);
  EXPECT_FALSE(ToInt16(32767.5, &v));
  EXPECT_FALSE(ToInt16(1e300 * 1e300, &v));
  EXPECT_EQ(IntegerText(-7), "-7");
  EXPECT_EQ(IntegerText(0), " 0");
  EXPECT_EQ(LeftText("ABC", 5), "ABC");
  EXPECT_EQ(RightText("ABCDEF", 2), "EF");
}

}  // namespace
}  // namespace l8
