// The local clock, and the fixed clock of SOURCE_DATE_EPOCH.
#include "platform/clock.h"

#include <charconv>
#include <ctime>
#include <string>

namespace l8 {
namespace {

// The fields of a broken-down time that a reading keeps.
ClockReading ReadingOf(const std::tm& time) {
  ClockReading r;
  // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  r.year = time.tm_year + 1900;
  r.month = time.tm_mon + 1;
  r.day = time.tm_mday;
  r.hour = time.tm_hour;
  r.minute = time.tm_min;
  return r;
}

}  // namespace

ClockReading SystemClock::Now() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // Converts by the time zone of the system; the _r form fills our own struct rather than a shared
  // static one.
  localtime_r(&now, &local);
  return ReadingOf(local);
}

ClockReading UtcReading(int64_t seconds) {
  const std::time_t moment = static_cast<std::time_t>(seconds);
  std::tm utc{};
  // UTC, not local time, so that the same number of seconds gives the same reading in any time
  // zone.
  gmtime_r(&moment, &utc);
  return ReadingOf(utc);
}

std::optional<int64_t> ParseSourceDateEpoch(std::string_view text) {
  // Checked first because from_chars would accept a minus sign and stop quietly at trailing
  // letters, as in "12x".
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int64_t seconds = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // Catches digits that overflow int64_t as well as a value past the limit; the limit itself is
  // accepted.
  if (error != std::errc() || seconds > kLastEpochSecond) return std::nullopt;
  return seconds;
}

std::unique_ptr<Clock> RunClock(const char* source_date_epoch, std::string* error) {
  // An empty variable counts as unset. *error is written only when null is returned.
  if (source_date_epoch == nullptr || *source_date_epoch == '\0') {
    return std::make_unique<SystemClock>();
  }
  std::optional<int64_t> seconds = ParseSourceDateEpoch(source_date_epoch);
  if (!seconds) {
    const std::string_view text(source_date_epoch);
    // Digits alone are a number of seconds, only too large for a date.
    const bool digits = text.find_first_not_of("0123456789") == std::string_view::npos;
    *error = std::string("l8static: SOURCE_DATE_EPOCH ") + source_date_epoch +
             (digits ? ": beyond the last second the run date can show, " +
                           std::to_string(kLastEpochSecond) + " (9999-12-31 23:59:59 UTC)"
                     : std::string(": not a number of seconds since 1970-01-01 00:00 UTC"));
    return nullptr;
  }
  return std::make_unique<FixedClock>(UtcReading(*seconds));
}

}  // namespace l8
