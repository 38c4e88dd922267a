// Column keeping, TAB, print zones and the console width rules.
#include "report/output_stream.h"

#include "report/number_text.h"

namespace l8 {

namespace {
constexpr int kZoneWidth = 14;
}

void OutputStream::Raw(std::string_view text) {
  if (width_ == 0) {
    sink_->Put(text);
    column_ += static_cast<int>(text.size());
    return;
  }
  // Physical wrap: the line end is written only when a character would
  // stand beyond the last column, so a line that fills all 80 columns and
  // then ends gives a single line end.
  while (!text.empty()) {
    if (column_ >= width_) {
      sink_->EndLine();
      column_ = 0;
    }
    std::size_t room = static_cast<std::size_t>(width_ - column_);
    std::string_view part = text.substr(0, room);
    sink_->Put(part);
    column_ += static_cast<int>(part.size());
    text.remove_prefix(part.size());
  }
}

void OutputStream::Item(std::string_view text) {
  if (width_ > 0 && column_ != 0 &&
      static_cast<int>(text.size()) > width_ - column_) {
    EndLine();
  }
  Raw(text);
}

OutputStream& OutputStream::Text(std::string_view text) {
  Item(text);
  return *this;
}

OutputStream& OutputStream::Number(float value) {
  Item(SingleText(value) + " ");
  return *this;
}

OutputStream& OutputStream::Integer(int value) {
  Item(IntegerText(value) + " ");
  return *this;
}

OutputStream& OutputStream::DoubleNumber(double value) {
  Item(DoubleText(value) + " ");
  return *this;
}

OutputStream& OutputStream::Using(std::string_view format, float value) {
  Item(FormatUsing(format, value));
  return *this;
}

OutputStream& OutputStream::Tab(int n) {
  int target = n < 1 ? 0 : n - 1;
  if (width_ > 0) target %= width_;
  if (column_ > target) EndLine();
  if (column_ < target) Raw(std::string(target - column_, ' '));
  return *this;
}

OutputStream& OutputStream::Zone() {
  int next = (column_ / kZoneWidth + 1) * kZoneWidth;
  if (width_ > 0 && width_ - next < kZoneWidth) {
    EndLine();
    return *this;
  }
  Raw(std::string(next - column_, ' '));
  return *this;
}

OutputStream& OutputStream::EndLine() {
  sink_->EndLine();
  column_ = 0;
  return *this;
}

}  // namespace l8
