// The number rule, the file-item reader and keyboard answer splitting.
#include "classic/input_items.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "classic/number_text.h"

namespace l8 {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// True when an item as written is one number and nothing else. Blanks after
// the number may stand inside quotes; blanks before it make the number rule
// read 0, so they make the item no number.
bool ReadsAsOneNumber(std::string_view written) {
  while (!written.empty() && IsBlank(written.back())) written.remove_suffix(1);
  double unused;
  return !written.empty() && ScanNumber(written, &unused) == written.size();
}

}  // namespace

// Returns the number of characters taken, which callers compare with the item's length to tell a
// pure number from one with text after it. "12a" gives 2 and the value 12.
std::size_t ScanNumber(std::string_view text, double* value) {
  *value = 0;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Digits on both sides of the point share one count, so "5." and ".5" are numbers while "+" and
  // "." are not.
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  std::string number(text.substr(0, i));
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' ||
                          text[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t exp_start = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    // An exponent letter without digits is taken but adds nothing: "5E" has length 2 and value 5.
    // The letter is always rewritten as "e" because strtod does not know "D", so "1D3" is
    // converted as "1e3".
    if (j > exp_start) {
      number += "e";
      number += text.substr(i + 1, j - i - 1);
    }
    i = j;
  }
  // The text is now a plain decimal literal, so strtod reads nothing else
  // (no hexadecimal, no "inf" or "nan").
  *value = std::strtod(number.c_str(), nullptr);
  return i;
}

void ItemCursor::SkipBlanks() {
  while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
}

bool ItemCursor::AtLineEnd() const {
  return !AtEnd() && (text_[pos_] == '\r' || text_[pos_] == '\n');
}

// At most one separator goes. In "5," followed by a line end, the comma closes the 5 and the line
// end stays, so the next read returns an empty item.
void ItemCursor::ConsumeItemEnd() {
  if (!AtEnd() && text_[pos_] == ',') {
    ++pos_;
  } else {
    ConsumeLineEnd();
  }
}

bool ItemCursor::ConsumeLineEnd() {
  if (AtEnd()) return false;
  if (text_[pos_] == '\r') {
    ++pos_;
    // Both characters must go together, or the LF left behind would read as an empty item.
    if (!AtEnd() && text_[pos_] == '\n') ++pos_;
    return true;
  }
  if (text_[pos_] == '\n') {
    ++pos_;
    return true;
  }
  return false;
}

Status ItemCursor::EndedBefore(std::string_view what) const {
  if (what.empty()) return Status::Error(kPastEndOfFile);
  return Status::Error((name_.empty() ? std::string("the input file") : name_) +
                       " ended before " + std::string(what));
}

Status ItemCursor::OutOfRange(std::string_view what, std::string_view written) const {
  if (what.empty()) return Status::Error(kOverflow);
  return Status::Error((name_.empty() ? std::string("the input file") : name_) + ": " +
                       std::string(what) + " is out of range: \"" + std::string(written) +
                       "\"");
}

Status ItemCursor::NextText(std::string* out, std::string_view what) {
  ThrowIfStopped(stop_);
  return TextItem(out, what);
}

Status ItemCursor::TextItem(std::string* out, std::string_view what) {
  if (AtEnd()) return EndedBefore(what);
  SkipBlanks();
  // Set after the blanks and before any quote, since LineOfLastItem counts up to this position.
  item_start_ = pos_;
  out->clear();
  // Blanks alone at the end of the text still make one empty item. The read after it is the one
  // that fails.
  if (AtEnd()) return Status::Ok();
  if (text_[pos_] == '"') {
    std::size_t close = text_.find('"', pos_ + 1);
    // A quote that is never closed takes the whole rest of the text, line ends included.
    if (close == std::string::npos) {
      *out = text_.substr(pos_ + 1);
      pos_ = text_.size();
      return Status::Ok();
    }
    *out = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    SkipBlanks();
    // Nothing but blanks and one separator is skipped after the closing quote, so in "a"b the b
    // becomes the next item.
    ConsumeItemEnd();
    return Status::Ok();
  }
  std::size_t start = pos_;
  // The item ends at a comma or a line end; strcspn finds them, and stops
  // at a NUL byte too, which is part of the item.
  for (;;) {
    // The terminator of c_str() bounds the search. A stop at pos_ == size is the real end, while a
    // NUL before that is stepped over and the search goes on.
    pos_ += std::strcspn(text_.c_str() + pos_, ",\r\n");
    if (AtEnd() || text_[pos_] != '\0') break;
    ++pos_;
  }
  std::string_view item(text_.data() + start, pos_ - start);
  while (!item.empty() && IsBlank(item.back())) item.remove_suffix(1);
  out->assign(item);  // keeps the storage the caller's string already has
  ConsumeItemEnd();
  return Status::Ok();
}

// Reads one item for all the number methods: the characters go to *written and the value to
// *value, with no range check. Each caller applies its own limit.
Status ItemCursor::NextNumberItem(double* value, std::string* written, std::string_view what) {
  ThrowIfStopped(stop_);
  if (AtEnd()) return EndedBefore(what);
  SkipBlanks();
  item_start_ = pos_;
  *value = 0;
  written->clear();
  if (AtEnd()) return Status::Ok();
  if (text_[pos_] == '"') {
    // TextItem is used rather than NextText so that the stop signal is looked at once per item.
    L8_RETURN_IF_ERROR(TextItem(written, what));
    ScanNumber(*written, value);
    return Status::Ok();
  }
  std::size_t start = pos_;
  // A blank ends the item too, so "1 2,3" yields 1, 2 and 3.
  while (!AtEnd() && text_[pos_] != ',' && !AtLineEnd() && !IsBlank(text_[pos_])) {
    ++pos_;
  }
  written->assign(text_, start, pos_ - start);
  ScanNumber(*written, value);
  // Blanks go before the separator is looked for. Without this, "1 ,2" would give an extra empty
  // item between the two numbers.
  SkipBlanks();
  ConsumeItemEnd();
  return Status::Ok();
}

Status ItemCursor::NextSingle(float* out, std::string_view what) {
  std::string written;
  bool is_number = false;
  return NextStrictSingle(out, &written, &is_number, what);
}

Status ItemCursor::NextStrictSingle(float* out, std::string* written, bool* is_number,
                                    std::string_view what) {
  double value;
  L8_RETURN_IF_ERROR(NextNumberItem(&value, written, what));
  // The range is checked while the value is still a double, because converting one beyond the
  // float range is undefined. 1E39 fails on FLT_MAX, and 1E999, which strtod turns into infinity,
  // fails on isfinite. On failure *out and *is_number are left as they were, but the cursor has
  // already passed the item.
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
    return OutOfRange(what, *written);
  }
  *is_number = ReadsAsOneNumber(*written);
  *out = static_cast<float>(value);
  return Status::Ok();
}

Status ItemCursor::NextNumberText(std::string* written, bool* is_number,
                                  std::string_view what) {
  double unused;
  L8_RETURN_IF_ERROR(NextNumberItem(&unused, written, what));
  *is_number = ReadsAsOneNumber(*written);
  return Status::Ok();
}

std::size_t ItemCursor::LineOfLastItem() {
  // Resumes where the previous call stopped, so no character is counted twice. In "5", CR LF, "7"
  // the second item starts at position 3: the CR adds one, the LF after it adds none, and the
  // answer is 2.
  for (; counted_to_ < item_start_; ++counted_to_) {
    const char c = text_[counted_to_];
    // The LF of a CR LF ends no second line.
    if (c == '\r' || (c == '\n' && (counted_to_ == 0 || text_[counted_to_ - 1] != '\r'))) {
      ++line_;
    }
  }
  return line_;
}

Status ItemCursor::NextInteger(int16_t* out, std::string_view what) {
  double value;
  std::string written;
  L8_RETURN_IF_ERROR(NextNumberItem(&value, &written, what));
  if (!ToInt16(value, out)) return OutOfRange(what, written);
  return Status::Ok();
}

namespace {

struct AnswerItem {
  std::string text;
  bool quoted = false;
};

// Splits a typed line at the commas that stand outside quotes. Returns
// false when a quoted item is followed by anything but blanks and a comma.
bool SplitItems(std::string_view line, std::vector<AnswerItem>* items) {
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    AnswerItem item;
    if (pos < line.size() && line[pos] == '"') {
      std::size_t close = line.find('"', pos + 1);
      // An unclosed quote runs to the end of the typed line.
      if (close == std::string_view::npos) close = line.size();
      item.text = std::string(line.substr(pos + 1, close - pos - 1));
      item.quoted = true;
      pos = close < line.size() ? close + 1 : close;
      while (pos < line.size() && IsBlank(line[pos])) ++pos;
      if (pos < line.size() && line[pos] != ',') return false;
    } else {
      std::size_t comma = line.find(',', pos);
      if (comma == std::string_view::npos) comma = line.size();
      item.text = std::string(TrimBlanks(line.substr(pos, comma - pos)));
      pos = comma;
    }
    items->push_back(std::move(item));
    // The end is tested before the comma is skipped, so "1," gives two items, the second empty,
    // and an empty line gives one empty item.
    if (pos >= line.size()) return true;
    ++pos;  // the comma
  }
}

}  // namespace

AnswerCheck SplitWholeNumbers(std::string_view line, int count,
                              std::vector<int16_t>* values) {
  std::vector<AnswerItem> items;
  if (!SplitItems(line, &items)) return AnswerCheck::kRedo;
  if (static_cast<int>(items.size()) != count) return AnswerCheck::kRedo;
  // Values are gathered aside, so a refused answer leaves *values unchanged.
  std::vector<int16_t> result;
  for (const AnswerItem& item : items) {
    // Quotes refuse the answer even around digits.
    if (item.quoted) return AnswerCheck::kRedo;
    int16_t v = 0;
    if (!item.text.empty()) {
      double value;
      if (ScanNumber(item.text, &value) != item.text.size()) {
        return AnswerCheck::kRedo;
      }
      // The first item at fault decides the outcome: "40000,x" is an overflow, "x,40000" a redo.
      if (!ToInt16(value, &v)) return AnswerCheck::kOverflow;
    }
    result.push_back(v);
  }
  *values = std::move(result);
  return AnswerCheck::kAccepted;
}

AnswerCheck SplitText(std::string_view line, std::string* text) {
  std::vector<AnswerItem> items;
  // An empty line passes as one empty text, and "a,b" in quotes is one item.
  if (!SplitItems(line, &items) || items.size() != 1) return AnswerCheck::kRedo;
  *text = items[0].text;
  return AnswerCheck::kAccepted;
}

}  // namespace l8
