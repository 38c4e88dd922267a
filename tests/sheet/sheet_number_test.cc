// The number grammar of the sheet's observations.
#include "sheet/sheet_number.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

TEST(SheetNumberTest, ReadsTheGrammarAndNothingElse) {
  using Kind = SheetNumberKind;
  const struct {
    std::string text;
    Kind kind;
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

}  // namespace
}  // namespace l8
