// Clock: today's date and the time of day. Abstract so that a test run has a
// fixed date in its report headers, and so that SOURCE_DATE_EPOCH can fix
// the date and time of a run (two runs of the same inputs then give
// byte-identical reports).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace l8 {

struct ClockReading {
  int year = 1995;  // four digits
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to 31
  int hour = 0;     // 0 to 23
  int minute = 0;   // 0 to 59
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual ClockReading Now() = 0;
};

// The local clock of the machine.
class SystemClock : public Clock {
 public:
  ClockReading Now() override;
};

// A clock that always reads the same moment.
class FixedClock : public Clock {
 public:
  explicit FixedClock(ClockReading reading) : reading_(reading) {}
  ClockReading Now() override { return reading_; }

 private:
  ClockReading reading_;
};

// The UTC date and time `seconds` after 1970-01-01 00:00 UTC.
// REQUIRES: 0 <= seconds <= kLastEpochSecond.
ClockReading UtcReading(int64_t seconds);
inline constexpr int64_t kLastEpochSecond = 253402300799;  // 9999-12-31 23:59:59 UTC

// A SOURCE_DATE_EPOCH value: decimal digits only, 0 to kLastEpochSecond.
// Nothing for any other text.
std::optional<int64_t> ParseSourceDateEpoch(std::string_view text);

// The clock of a run: the system clock, or, when `source_date_epoch` (the
// environment variable's value, or null) is set and not empty, a clock fixed
// at that moment in UTC. Returns null and sets *error to one line when the
// value is not a number of seconds.
std::unique_ptr<Clock> RunClock(const char* source_date_epoch, std::string* error);

}  // namespace l8
