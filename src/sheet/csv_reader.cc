// RFC 4180 records from text, one field at a time.
#include "sheet/csv_reader.h"

#include <utility>

namespace l8 {
namespace {

// A cursor over the text that reads one record at a time and counts lines.
class CsvCursor {
 public:
  CsvCursor(std::string_view text, char separator) : text_(text), separator_(separator) {}

  // Skips the first line, through its LF.
  void SkipLine() {
    const std::size_t end = text_.find('\n');
    at_ = end == std::string_view::npos ? text_.size() : end + 1;
    ++line_;
  }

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
      // end is the separator that starts the next field
    }
  }

 private:
  // A blank around a quoted field: a space, or a tab that separates no
  // fields.
  bool IsBlank(char c) const { return c == ' ' || (c == '\t' && separator_ != '\t'); }

  // Reads one field up to (not through) the separator or line end after it.
  bool ReadField(int row, int cell, std::string* field, std::string* error) {
    std::size_t start = at_;
    while (start < text_.size() && IsBlank(text_[start])) ++start;
    if (start < text_.size() && text_[start] == '"') {
      at_ = start + 1;
      return ReadQuoted(row, cell, field, error);
    }
    for (; !AtEnd(); ++at_) {
      const char c = text_[at_];
      if (c == separator_ || c == '\n') break;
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
    if (AtEnd() || text_[at_] == separator_ || text_[at_] == '\n' ||
        (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')) {
      return true;
    }
    *error = "row " + std::to_string(row) + ": cell " + std::to_string(cell) +
             " has text after its closing quote; a quoted cell must end at its quote";
    return false;
  }

  std::string_view text_;
  char separator_ = ',';
  std::size_t at_ = 0;
  int line_ = 1;
};

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  return text;
}

// The separator a first line `sep=X` names, or 0 when the first line is
// not one.
char SepLineSeparator(std::string_view text) {
  std::string_view line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() < 5 || (line.substr(0, 4) != "sep=" && line.substr(0, 4) != "SEP=")) return 0;
  const std::string_view named = line.substr(4);
  if (named == "," || named == ";" || named == "\t") return named[0];
  if (named == "\\t") return '\t';
  return 0;
}

}  // namespace

CsvDialect FindCsvDialect(std::string_view text) {
  text = WithoutByteOrderMark(text);
  if (const char named = SepLineSeparator(text)) return {named, true};
  bool quoted = false, semicolon = false, tab = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == ',') return {c == ',' ? ',' : semicolon ? ';' : tab ? '\t' : ',', false};
    semicolon = semicolon || c == ';';
    tab = tab || c == '\t';
  }
  return {semicolon ? ';' : tab ? '\t' : ',', false};
}

CsvReading ReadCsv(std::string_view text, char separator, bool skip_sep_line) {
  text = WithoutByteOrderMark(text);
  CsvReading reading;
  CsvCursor cursor(text, separator);
  if (skip_sep_line) cursor.SkipLine();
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
