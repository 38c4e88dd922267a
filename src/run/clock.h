// Clock: today's date and the time of day. Abstract so that a test run has a
// fixed date in its report headers.
#pragma once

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

}  // namespace l8
