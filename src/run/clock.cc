// The local clock.
#include "run/clock.h"

#include <ctime>

namespace l8 {

// Reads the system time as local time; tm counts years from 1900 and months from 0, hence the
// offsets.
ClockReading SystemClock::Now() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  ClockReading r;
  r.year = local.tm_year + 1900;
  r.month = local.tm_mon + 1;
  r.day = local.tm_mday;
  r.hour = local.tm_hour;
  r.minute = local.tm_min;
  return r;
}

}  // namespace l8
