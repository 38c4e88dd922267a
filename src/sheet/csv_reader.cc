// RFC 4180 records from text, one field at a time.
#include "sheet/csv_reader.h"

#include <utility>

namespace l8 {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A cursor over the text that reads one record at a time and counts lines.
class CsvCursor {
 public:
  explicit CsvCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  int line() const { return line_; }

  // Reads the record that starts here, through its line end. Returns false
  // with *error set when the text is refused.
  bool ReadRecord(int row, std::vector<std::string>* fields, std::string* error) {
    while (true) {
      std::string field;
      const int cell = static_cast<int>(fields->size()) + 1;
      if (!ReadField(row, cell, &field, error)) return false;
      fields->push_back(std::move(field));
      if (AtEnd()) return true;
      const char end = text_[at_++];
      if (end == '\n') {
        ++line_;
        return true;
      }
      if (end == '\r') {  // ReadField stops at a CR only when LF follows
        ++at_;
        ++line_;
        return true;
      }
      // end is the comma that starts the next field
    }
  }

 private:
  // Reads one field up to (not through) the comma or line end after it.
  bool ReadField(int row, int cell, std::string* field, std::string* error) {
    std::size_t start = at_;
    while (start < text_.size() && IsBlank(text_[start])) ++start;
    if (start < text_.size() && text_[start] == '"') {
      at_ = start + 1;
      return ReadQuoted(row, cell, field, error);
    }
    for (; !AtEnd(); ++at_) {
      const char c = text_[at_];
      if (c == ',' || c == '\n') break;
      if (c == '\r') {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '\n') break;
        *error = "row " + std::to_string(row) + ": a carriage return without a line feed on line " +
                 std::to_string(line_) + "; lines must end in LF or CR LF";
        return false;
      }
      *field += c;
    }
    return true;
  }

  // Reads a quoted field from just after its opening quote.
  bool ReadQuoted(int row, int cell, std::string* field, std::string* error) {
    const int opened_on = line_;
    while (true) {
      if (AtEnd()) {
        *error = "row " + std::to_string(row) + ": cell " + std::to_string(cell) +
                 " opens a quote on line " + std::to_string(opened_on) + " that is never closed";
        return false;
      }
      const char c = text_[at_++];
      if (c == '"') {
        if (at_ < text_.size() && text_[at_] == '"') {
          *field += '"';
          ++at_;
          continue;
        }
        break;
      }
      if (c == '\n') ++line_;
      *field += c;
    }
    while (!AtEnd() && IsBlank(text_[at_])) ++at_;
    if (AtEnd() || text_[at_] == ',' || text_[at_] == '\n' ||
        (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')) {
      return true;
    }
    *error = "row " + std::to_string(row) + ": cell " + std::to_string(cell) +
             " has text after its closing quote; a quoted cell must end at its quote";
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

}  // namespace

CsvReading ReadCsv(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  CsvReading reading;
  CsvCursor cursor(text);
  while (!cursor.AtEnd()) {
    CsvRecord record;
    record.row = static_cast<int>(reading.records.size()) + 1;
    record.line = cursor.line();
    if (!cursor.ReadRecord(record.row, &record.fields, &reading.error)) {
      reading.records.clear();
      return reading;
    }
    reading.records.push_back(std::move(record));
  }
  return reading;
}

}  // namespace l8
