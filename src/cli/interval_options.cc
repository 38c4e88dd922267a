// The interval options read from their texts.
#include "cli/interval_options.h"

#include <charconv>

#include "analysis/interval_defaults.h"
#include "cli/command_line_stops.h"

namespace l8 {
namespace {

// The confidence: a decimal number strictly between 0 and 1.
std::optional<double> Confidence(const std::string& value) {
  double c = 0;
  const char* end = value.data() + value.size();
  // from_chars ignores the locale, so the decimal sign is a point everywhere; it takes no leading
  // blank or plus sign.
  auto [ptr, ec] = std::from_chars(value.data(), end, c);
  // The range is written as a negated "inside" test so that "nan", which from_chars reads, is
  // refused too. In "0.95x" the reading stops before the x, and `ptr != end` refuses it.
  if (ec != std::errc() || ptr != end || !(c > 0 && c < 1)) return std::nullopt;
  return c;
}

// The confirmation runs: a whole number from 1 to kMaxConfirmationRuns.
std::optional<int> ConfirmationRuns(const std::string& value) {
  int r = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, r);
  // "2.5" stops at the point, "-3" is read but lies below 1, and a number too large for int sets
  // `ec`.
  if (ec != std::errc() || ptr != end || r < 1 || r > kMaxConfirmationRuns) return std::nullopt;
  return r;
}

}  // namespace

Status ReadIntervalOptions(const std::optional<std::string>& confidence,
                           const std::optional<std::string>& runs, StatisticsOptions* options) {
  // Both values go into a copy that is stored only at the end: with confidence 0.9 and runs 0, the
  // refusal of the runs leaves the caller's confidence as it was.
  StatisticsOptions read = *options;
  if (confidence) {
    std::optional<double> c = Confidence(*confidence);
    if (!c) {
      return ValueError("--confidence", *confidence,
                        "the confidence lies strictly between 0 and 1");
    }
    read.confidence = *c;
  }
  if (runs) {
    std::optional<int> r = ConfirmationRuns(*runs);
    if (!r) {
      return ValueError("--confirmation-runs", *runs,
                        "a whole number from 1 to " + std::to_string(kMaxConfirmationRuns));
    }
    read.confirmation_runs = *r;
  }
  *options = read;
  return Status::Ok();
}

}  // namespace l8
