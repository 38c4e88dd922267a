// The letters of the factors, past Z.
#include "doe/factor_letter.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

TEST(FactorLetterTest, RunsLikeSpreadsheetColumns) {
  const struct {
    int index;
    std::string letter;
  } kLetters[] = {{0, "A"}, {1, "B"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {51, "AZ"},
                  {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
  for (const auto& c : kLetters) EXPECT_EQ(FactorLetter(c.index), c.letter) << c.index;
}

}  // namespace
}  // namespace l8
