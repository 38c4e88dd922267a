// RESULTCELL and OBSCELL: a rounding and a form chosen by the size of the
// value, then padded and cut to a fixed width.
#include "classic/number_cells.h"

#include <cmath>

#include "classic/number_text.h"

namespace l8 {
namespace {

// x rounded to the decimals of `scale` (10000 or 1000000): the exact
// product of the single and the scale rounded, halves to even, then the
// quotient formed in double precision.
double RoundToScale(float x, double scale) {
  return RoundHalfEven(static_cast<double>(x) * scale) / scale;
}

std::string PadCut(const std::string& text, std::size_t pad, std::size_t cut) {
  return LeftText(text + std::string(pad, ' '), cut);
}

}  // namespace

std::string RESULTCELL(float x) {
  if (!std::isfinite(x)) return PadCut(SingleText(x), 6, 6);
  const float a = std::fabs(x);
  if (a > 1000000.0f) {
    float millions = x / 1000000.0f;
    return PadCut(SingleText(millions), 4, 4) + "E+06";
  }
  if (a > 0.1f) return PadCut(DoubleText(RoundToScale(x, 10000.0)), 8, 6);
  return PadCut(DoubleText(RoundToScale(x, 1000000.0)), 8, 6);
}

std::string OBSCELL(float x) {
  if (!std::isfinite(x)) return PadCut(SingleText(x), 8, 8);
  const float a = std::fabs(x);
  if (x == 0) return "0      ";
  if (a > 1000000.0f) {
    float thousands = std::floor(x / 1000.0f) * 1000.0f;
    return PadCut(SingleText(thousands), 5, 4);
  }
  if (a > 1.0f) return PadCut(DoubleText(RoundToScale(x, 10000.0)), 8, 8);
  if (a > 0.0001f) {
    float scaled = x * 1000000.0f;  // a single-precision product
    float cut = std::floor(scaled) / 1000000.0f;
    return PadCut(SingleText(cut), 8, 8);
  }
  if (a > 0.000001f) {
    double scaled = static_cast<double>(x) * 100000000.0;
    return LeftText(DoubleText(scaled), 5) + "E-8";
  }
  std::string text = SingleText(x);
  return LeftText(text, 4) + RightText(text, 4);
}

}  // namespace l8
