// The cells of a sheet's records as views into its text.
#include "sheet/sheet_cells.h"

#include <cstdint>
#include <cstring>

#include "base/text_encoding.h"

namespace l8 {
namespace {

// How much text is read between two looks at the stop flag.
constexpr std::size_t kStopLookBytes = std::size_t{64} << 10;

std::string_view TrimmedCell(std::string_view cell) {
  while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
  while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.remove_suffix(1);
  return cell;
}

}  // namespace

SheetCells::SheetCells(std::string_view text, char separator, StopSignal* stop)
    : text_(text), separator_(separator), stop_(stop), next_look_(kStopLookBytes) {}

void SheetCells::SkipLine() {
  const std::size_t end = text_.find('\n');
  at_ = end == std::string_view::npos ? text_.size() : end + 1;
}

bool SheetCells::Stopped() {
  if (at_ < next_look_) return false;
  next_look_ = at_ + kStopLookBytes;
  stop_status_ = StopStatus(stop_);
  return !stop_status_.ok();
}

// An unquoted cell from here up to (not through) the separator or the line
// end after it; false for a CR that no LF follows.
bool SheetCells::Unquoted(std::string_view* cell) {
  const char* const begin = text_.data() + at_;
  const char* const end = text_.data() + text_.size();
  const char* p = begin;
  const char separator = separator_;
  while (p != end && *p != separator && *p != '\n' && *p != '\r') ++p;
  if (p != end && *p == '\r' && (p + 1 == end || p[1] != '\n')) return false;
  *cell = TrimmedCell(std::string_view(begin, static_cast<std::size_t>(p - begin)));
  at_ = static_cast<std::size_t>(p - text_.data());
  return true;
}

// A quoted cell from just after its opening quote, through the blanks after
// its closing quote; false for a doubled quote, a quote never closed or text
// after the closing quote.
bool SheetCells::Quoted(std::string_view* cell) {
  const std::size_t close = text_.find('"', at_);
  if (close == std::string_view::npos) return false;
  if (close + 1 < text_.size() && text_[close + 1] == '"') return false;
  *cell = TrimmedCell(text_.substr(at_, close - at_));
  at_ = close + 1;
  while (!AtEnd() && IsBlank(text_[at_])) ++at_;
  return AtEnd() || text_[at_] == separator_ || text_[at_] == '\n' ||
         (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n');
}

SheetRecordRead SheetCells::Next(std::vector<std::string_view>* cells) {
  cells->clear();
  while (true) {
    if (stop_ != nullptr && Stopped()) return SheetRecordRead::kStopped;
    std::size_t start = at_;
    while (start < text_.size() && IsBlank(text_[start])) ++start;
    std::string_view cell;
    if (start < text_.size() && text_[start] == '"') {
      at_ = start + 1;
      if (!Quoted(&cell)) return SheetRecordRead::kNotPlain;
    } else if (!Unquoted(&cell)) {
      return SheetRecordRead::kNotPlain;
    }
    cells->push_back(cell);
    if (AtEnd()) return SheetRecordRead::kRecord;
    const char end = text_[at_++];
    if (end == '\n') return SheetRecordRead::kRecord;
    if (end == '\r') {  // a CR is met here only before its LF
      ++at_;
      return SheetRecordRead::kRecord;
    }
  }
}

bool IsUtf8Text(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    if (end - p >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, p, sizeof word);
      if ((word & 0x8080808080808080u) == 0) {
        p += 8;
        continue;
      }
    }
    if ((static_cast<unsigned char>(*p) & 0x80) == 0) {
      ++p;
      continue;
    }
    const char* ascii = p;
    while (ascii != end && (static_cast<unsigned char>(*ascii) & 0x80) != 0) ++ascii;
    if (!IsValidUtf8(std::string_view(p, static_cast<std::size_t>(ascii - p)))) return false;
    p = ascii;
  }
  return true;
}

}  // namespace l8
