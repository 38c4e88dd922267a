// The lines of the observations and the one odd line among them.
#include "classic/value_lines.h"

namespace l8 {
namespace {

constexpr std::size_t kRunLines = 8;

std::string Values(long long count) {
  return std::to_string(count) + (count == 1 ? " value" : " values");
}

}  // namespace

std::string DescribeOddLine(const OddLine& odd) {
  return "line " + std::to_string(odd.line) + " holds " + Values(odd.holds) +
         ", but experiment " + std::to_string(odd.run) + " takes " + std::to_string(odd.takes);
}

void ValueLines::Add(std::size_t line) {
  if (beyond_eight_) return;
  if (lines_.empty() || lines_.back().line != line) {
    // A ninth line rules out one run a line: nothing more is kept.
    if (lines_.size() == kRunLines) {
      beyond_eight_ = true;
      return;
    }
    lines_.push_back({line, 0});
  }
  ++lines_.back().values;
}

std::optional<OddLine> ValueLines::FindOddLine(long long takes) const {
  if (beyond_eight_ || lines_.size() != kRunLines) return std::nullopt;
  std::optional<OddLine> odd;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].values == takes) continue;
    if (odd) return std::nullopt;
    odd = OddLine{lines_[i].line, static_cast<int>(i + 1), lines_[i].values, takes};
  }
  return odd;
}

}  // namespace l8
