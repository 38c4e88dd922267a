// Round tick values for a value axis: steps of 1, 2, 2.5 or 5 times a power
// of ten, and an axis range that starts and ends on a tick.
#pragma once

#include <string>
#include <vector>

namespace l8 {

struct AxisTicks {
  double low = 0;    // the first tick, at or below the lowest value
  double high = 1;   // the last tick, at or above the highest value
  double step = 1;   // distance between ticks
  int decimals = 0;  // decimals that show every tick exactly
  std::vector<double> values;  // low, low + step, ..., high
  // The tick values as texts with `decimals` decimals.
  std::vector<std::string> Labels() const;
};

// Ticks for values from `low` to `high` (either order), about `target`
// intervals (at least 2). An empty or zero-width range is widened to one
// unit on either side of its value; values that are not finite give the
// ticks of 0 to 1.
AxisTicks RoundTicks(double low, double high, int target);

}  // namespace l8
