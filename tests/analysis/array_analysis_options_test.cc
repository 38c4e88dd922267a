// The one table of the S/N types: the words and digits each is named by,
// the word it is written with, and its number on the classic menu.
#include "analysis/array_analysis_options.h"

#include <gtest/gtest.h>

#include <optional>

namespace l8 {
namespace {

TEST(ArrayAnalysisOptionsTest, EachSnTypeByItsNamesAndMenuNumber) {
  using T = ArraySnType;
  const struct {
    const char* text;
    std::optional<ArraySnType> type;  // none: not an S/N type
  } kNames[] = {
      {"smaller", T::kSmaller},
      {"Smaller-The-Better", T::kSmaller},
      {"1", T::kSmaller},
      {"LARGER", T::kLarger},
      {"larger-the-better", T::kLarger},
      {"2", T::kLarger},
      {"nominal", T::kNominal},
      {"nominal-the-best", T::kNominal},
      {"3", T::kNominal},
      {"Mean", T::kMean},
      {"4", T::kMean},
      {"inverse-mean", T::kInverseMean},
      {"5", T::kInverseMean},
      {"nominal-variance", T::kNominalVariance},
      {"raw", T::kRaw},
      {"Raw-Smaller", T::kRawSmaller},
      {"0", std::nullopt},
      {"6", std::nullopt},
      {"01", std::nullopt},
      {"smaller-the-best", std::nullopt},
      {"mean-the-best", std::nullopt},
      {"raw-larger", std::nullopt},
      {" smaller", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : kNames) EXPECT_EQ(ParseArraySnType(c.text), c.type) << '"' << c.text << '"';

  const struct {
    ArraySnType type;
    const char* word;
    int menu_number;  // 0: not on the classic menu
  } kTypes[] = {
      {T::kSmaller, "smaller", 1},           {T::kLarger, "larger", 2},
      {T::kNominal, "nominal", 3},           {T::kMean, "mean", 4},
      {T::kInverseMean, "inverse-mean", 5},  {T::kNominalVariance, "nominal-variance", 0},
      {T::kRaw, "raw", 0},                   {T::kRawSmaller, "raw-smaller", 0},
  };
  for (const auto& c : kTypes) {
    EXPECT_STREQ(ArraySnTypeWord(c.type), c.word);
    EXPECT_EQ(ParseArraySnType(c.word), c.type) << c.word;
    EXPECT_EQ(ArraySnTypeMenuNumber(c.type), c.menu_number) << c.word;
  }
}

}  // namespace
}  // namespace l8
