// Factor letters as bijective base-26 numerals, the way spreadsheets name
// their columns.
#include "doe/factor_letter.h"

#include <algorithm>

namespace l8 {

std::string FactorLetter(int index) {
  std::string letter;
  for (int n = index + 1; n > 0; n = (n - 1) / 26) letter += static_cast<char>('A' + (n - 1) % 26);
  std::reverse(letter.begin(), letter.end());
  return letter;
}

}  // namespace l8
