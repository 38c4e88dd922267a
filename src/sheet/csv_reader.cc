// RFC 4180 records from text, one field at a time.
#include "sheet/csv_reader.h"

#include <utility>

#include "base/stop_signal.h"

namespace l8 {
namespace {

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

Status CsvReading::status() const {
  if (stop_signal != 0) return Status::Stopped(stop_signal);
  return error.empty() ? Status::Ok() : Status::Data(error);
}

CsvRecordReader::CsvRecordReader(std::string_view text, char separator, bool skip_sep_line,
                                 StopSignal* stop)
    : text_(WithoutByteOrderMark(text)), separator_(separator), stop_(stop) {
  if (!skip_sep_line) return;
  const std::size_t end = text_.find('\n');
  at_ = end == std::string_view::npos ? text_.size() : end + 1;
  ++line_;
}

Result<bool> CsvRecordReader::Next(CsvRecord* record) {
  L8_RETURN_IF_ERROR(StopStatus(stop_));
  if (AtEnd()) return false;
  record->row = ++row_;
  record->line = line_;
  record->fields.clear();
  if (!ReadRecord(&record->fields)) {
    if (!stop_status_.ok()) return stop_status_;
    return Status::Data(error_);
  }
  return true;
}

// Looks at the stop flag once 64 KiB more of the text are read; true (with
// stop_status_ set) when it is raised.
bool CsvRecordReader::Stopped() {
  next_look_ = at_ + (std::size_t{1} << 16);
  stop_status_ = StopStatus(stop_);
  return !stop_status_.ok();
}

// Reads the record that starts here, through its line end; false when the
// text is refused or the reading stopped.
bool CsvRecordReader::ReadRecord(std::vector<std::string>* fields) {
  while (true) {
    std::string field;
    if (!ReadField(static_cast<int>(fields->size()) + 1, &field)) return false;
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

// Reads one field up to (not through) the separator or line end after it.
bool CsvRecordReader::ReadField(int cell, std::string* field) {
  std::size_t start = at_;
  while (start < text_.size() && IsBlank(text_[start])) ++start;
  if (start < text_.size() && text_[start] == '"') {
    at_ = start + 1;
    return ReadQuoted(cell, field);
  }
  for (; !AtEnd(); ++at_) {
    if (at_ >= next_look_ && Stopped()) return false;
    const char c = text_[at_];
    if (c == separator_ || c == '\n') break;
    if (c == '\r') {
      if (at_ + 1 < text_.size() && text_[at_ + 1] == '\n') break;
      error_ = "row " + std::to_string(row_) + ": a carriage return without a line feed on line " +
               std::to_string(line_) + "; lines must end in LF or CR LF";
      return false;
    }
    *field += c;
  }
  return true;
}

// Reads a quoted field from just after its opening quote.
bool CsvRecordReader::ReadQuoted(int cell, std::string* field) {
  const int opened_on = line_;
  while (true) {
    if (AtEnd()) {
      error_ = "row " + std::to_string(row_) + ": cell " + std::to_string(cell) +
               " opens a quote on line " + std::to_string(opened_on) + " that is never closed";
      return false;
    }
    if (at_ >= next_look_ && Stopped()) return false;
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
  error_ = "row " + std::to_string(row_) + ": cell " + std::to_string(cell) +
           " has text after its closing quote; a quoted cell must end at its quote";
  return false;
}

CsvReading ReadCsv(std::string_view text, char separator, bool skip_sep_line, StopSignal* stop) {
  CsvReading reading;
  CsvRecordReader reader(text, separator, skip_sep_line, stop);
  while (true) {
    CsvRecord record;
    const Result<bool> read = reader.Next(&record);
    if (!read.ok()) {
      reading.records.clear();
      if (read.status().code() == Status::Code::kStopped) {
        reading.stop_signal = read.status().signal_number();
      } else {
        reading.error = read.status().message();
      }
      return reading;
    }
    if (!read.value()) return reading;
    reading.records.push_back(std::move(record));
  }
}

}  // namespace l8
