// The L9 sheet of many readings, its rows in the array's standard order.
#include "support/large_sheet.h"

namespace l8 {

std::string L9Sheet(int readings) {
  static constexpr int kRows[9][4] = {{1, 1, 1, 1}, {1, 2, 2, 2}, {1, 3, 3, 3},
                                      {2, 1, 2, 3}, {2, 2, 3, 1}, {2, 3, 1, 2},
                                      {3, 1, 3, 2}, {3, 2, 1, 3}, {3, 3, 2, 1}};
  std::string sheet = "A,B,C,D";
  for (int k = 1; k <= readings; ++k) sheet += ",y" + std::to_string(k);
  sheet += "\n";
  for (int r = 0; r < 9; ++r) {
    for (int f = 0; f < 4; ++f) sheet += (f ? "," : "") + std::to_string(kRows[r][f]);
    for (int k = 0; k < readings; ++k) {
      sheet += "," + std::to_string(10 + (r * 7 + k * 3) % 50) + "." + std::to_string(k % 10);
    }
    sheet += "\n";
  }
  return sheet;
}

}  // namespace l8
