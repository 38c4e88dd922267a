// The clocks: SOURCE_DATE_EPOCH read strictly and turned into a UTC moment.
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

// Each row hands its text to RunClock, which gives either a clock whose reading is compared field
// by field or null with an error line.
TEST(ClockTest, SourceDateEpochGivesTheUtcMoment) {
  struct Case {
    const char* text;
    bool valid;
    // For 814457100, 9426 whole days lead to 1995-10-23 and the 50700 seconds left are 14:05.
    ClockReading reading;
    // Twenty nines overflow 64 bits, yet must be reported as too late, not as something other than
    // a number.
    bool beyond = false;  // digits alone, past the last second a date can show
  } cases[] = {
      {"0", true, {1970, 1, 1, 0, 0}},
      {"814457100", true, {1995, 10, 23, 14, 5}},
      {"1798761599", true, {2026, 12, 31, 23, 59}},
      {"253402300799", true, {9999, 12, 31, 23, 59}},
      {"253402300800", false, {}, true},
      {"-1", false, {}},
      {"+5", false, {}},
      {"12 ", false, {}},
      {"1e9", false, {}},
      {"99999999999999999999", false, {}, true},
  };
  for (const Case& c : cases) {
    std::string error;
    std::unique_ptr<Clock> clock = RunClock(c.text, &error);
    // An assertion, not an expectation: a null clock in a valid row would otherwise be
    // dereferenced below.
    ASSERT_EQ(clock != nullptr, c.valid) << c.text;
    if (!c.valid) {
      const std::string why =
          c.beyond ? ": beyond the last second the run date can show, 253402300799 "
                     "(9999-12-31 23:59:59 UTC)"
                   : ": not a number of seconds since 1970-01-01 00:00 UTC";
      EXPECT_EQ(error, std::string("l8static: SOURCE_DATE_EPOCH ") + c.text + why);
      continue;
    }
    const ClockReading r = clock->Now();
    EXPECT_EQ(r.year, c.reading.year) << c.text;
    EXPECT_EQ(r.month, c.reading.month) << c.text;
    EXPECT_EQ(r.day, c.reading.day) << c.text;
    EXPECT_EQ(r.hour, c.reading.hour) << c.text;
    EXPECT_EQ(r.minute, c.reading.minute) << c.text;
  }
  // Unset or empty: the system clock.
  std::string error;
  // The temporary clock lives until the statement ends, so the raw pointer is still good when
  // compared.
  EXPECT_NE(dynamic_cast<SystemClock*>(RunClock(nullptr, &error).get()), nullptr);
  EXPECT_NE(dynamic_cast<SystemClock*>(RunClock("", &error).get()), nullptr);
}

}  // namespace
}  // namespace l8
