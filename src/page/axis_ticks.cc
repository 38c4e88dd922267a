// RoundTicks: the 1-2-2.5-5 rule.
#include "page/axis_ticks.h"

#include <algorithm>
#include <cmath>

#include "base/fixed_decimals.h"

namespace l8 {

std::vector<std::string> AxisTicks::Labels() const {
  std::vector<std::string> labels;
  for (double v : values) labels.push_back(FixedDecimals(v, decimals));
  return labels;
}

AxisTicks RoundTicks(double low, double high, int target) {
  if (!std::isfinite(low) || !std::isfinite(high)) low = 0, high = 1;
  if (low > high) std::swap(low, high);
  if (high - low < 1e-9 * std::max(1.0, std::fabs(low))) low -= 1, high += 1;
  target = std::max(target, 2);
  const double raw = (high - low) / target;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double multiples[] = {1, 2, 2.5, 5, 10};
  double multiple = 10;
  for (double m : multiples) {
    if (m * magnitude >= raw * (1 - 1e-9)) {
      multiple = m;
      break;
    }
  }
  AxisTicks ticks;
  ticks.step = multiple * magnitude;
  const double first = std::floor(low / ticks.step + 1e-9);
  const double last = std::ceil(high / ticks.step - 1e-9);
  ticks.low = first * ticks.step;
  ticks.high = last * ticks.step;
  const int digits = static_cast<int>(-std::floor(std::log10(ticks.step) + 1e-9));
  ticks.decimals = std::max(0, digits + (multiple == 2.5 ? 1 : 0));
  // Each tick from its index, so that no error accumulates; a whole
  // multiple of a power of ten reads back from its decimal text exactly.
  for (double k = first; k <= last; ++k) {
    ticks.values.push_back(std::stod(FixedDecimals(k * ticks.step, ticks.decimals)));
  }
  return ticks;
}

}  // namespace l8
