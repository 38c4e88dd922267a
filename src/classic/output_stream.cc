// Column keeping, TAB, print zones and the console width rules.
#include "classic/output_stream.h"

#include "classic/number_text.h"

namespace l8 {

namespace {
constexpr int kZoneWidth = 14;

// Columns taken by a UTF-8 text: one per character.
int Utf8Width(std::string_view text) {
  int width = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
  }
  return width;
}

// The bytes of the first `columns` characters of a UTF-8 text.
std::size_t Utf8PrefixBytes(std::string_view text, int columns) {
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && columns-- == 0) break;
  }
  return i;
}

int Width(std::string_view text, bool utf8) {
  return utf8 ? Utf8Width(text) : static_cast<int>(text.size());
}

// Blanks to pad with, taken a slice at a time.
constexpr std::string_view kBlanks = "                                ";
}  // namespace

void OutputStream::Blanks(int count) {
  while (count > 0) {
    const std::string_view part = kBlanks.substr(0, static_cast<std::size_t>(count));
    Raw(part);
    count -= static_cast<int>(part.size());
  }
}

void OutputStream::Raw(std::string_view text, bool utf8) {
  if (width_ == 0) {
    sink_->Put(text);
    column_ += Width(text, utf8);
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
    if (utf8) room = Utf8PrefixBytes(text, width_ - column_);
    std::string_view part = text.substr(0, room);
    sink_->Put(part);
    column_ += Width(part, utf8);
    text.remove_prefix(part.size());
  }
}

void OutputStream::Item(std::string_view text, bool utf8) {
  if (width_ > 0 && column_ != 0 && Width(text, utf8) > width_ - column_) {
    EndLine();
  }
  Raw(text, utf8);
}

OutputStream& OutputStream::Text(std::string_view text) {
  Item(text);
  return *this;
}

OutputStream& OutputStream::Utf8Text(std::string_view text) {
  Item(text, true);
  return *this;
}

OutputStream& OutputStream::Number(float value) {
  Item(NumberItemText(value));
  return *this;
}

OutputStream& OutputStream::Integer(int value) {
  Item(IntegerText(value) + " ");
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
  if (column_ < target) Blanks(target - column_);
  return *this;
}

OutputStream& OutputStream::Zone() {
  int next = (column_ / kZoneWidth + 1) * kZoneWidth;
  if (width_ > 0 && width_ - next < kZoneWidth) {
    EndLine();
    return *this;
  }
  Blanks(next - column_);
  return *this;
}

OutputStream& OutputStream::EndLine() {
  sink_->EndLine();
  column_ = 0;
  return *this;
}

}  // namespace l8
