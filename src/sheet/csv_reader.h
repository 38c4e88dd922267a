// CSV reader: the records of RFC 4180 text, with any number of fields per
// record (each record keeps its own count; the sheet reader checks them),
// the separator between fields a comma, a semicolon or a tab.
//
// A UTF-8 byte-order mark at the start is skipped. Records end in LF or
// CR LF, and the last one may lack its line end. A field that starts with a
// double quote (blanks before it allowed) runs to the matching quote, holds
// commas and line ends as they are and "" for a quote; only blanks may
// follow its closing quote. In an unquoted field a quote is an ordinary
// character. Fields are not trimmed. An empty line is a record of one
// empty field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "base/stop_signal.h"

namespace l8 {

struct CsvRecord {
  int row = 0;   // 1-based record number, as a spreadsheet numbers its rows
  int line = 0;  // 1-based line of the text the record starts on
  std::vector<std::string> fields;  // at least one, as written (unquoted)
};

struct CsvReading {
  std::vector<CsvRecord> records;  // in text order; empty for empty text
  // When the text is refused, one line naming the row and the reason (and
  // `records` is empty); otherwise empty. Refused: a quoted field that is
  // never closed, text after a closing quote, a CR that no LF follows
  // outside quotes.
  std::string error;
  // The number of the stop signal that ended the reading (`records` and
  // `error` empty then); 0 when it was not stopped.
  int stop_signal = 0;

  bool ok() const { return error.empty() && stop_signal == 0; }
  // Ok, the refusal as a data error, or Status::Stopped.
  Status status() const;
};

// The separator a text's fields are written with, as spreadsheets export
// them: the one a first line `sep=X` names (X a comma, a semicolon, a tab
// or the two characters \t), else a comma if the first record holds one
// outside quotes, else a semicolon if it holds one, else a tab if it holds
// one, else a comma. A byte-order mark before it is skipped.
struct CsvDialect {
  char separator = ',';   // ',', ';' or '\t'
  bool sep_line = false;  // whether the text opens with a `sep=X` line
};
CsvDialect FindCsvDialect(std::string_view text);

// The records of `text` read one at a time, as ReadCsv reads them, so that
// a reader that needs one record at a time holds no copy of the others.
class CsvRecordReader {
 public:
  // Reads `text` (a byte-order mark skipped), fields separated by
  // `separator`; with `skip_sep_line` its first line is no record. The
  // stop flag, when given, is looked at before every record and every
  // 64 KiB of text read.
  CsvRecordReader(std::string_view text, char separator, bool skip_sep_line,
                  StopSignal* stop = nullptr);

  // The next record into *record (its fields replaced): true when read,
  // false at the end of the text. Fails with the refusal line as a data
  // error (the one CsvReading::error holds), or with Status::Stopped.
  Result<bool> Next(CsvRecord* record);

 private:
  bool IsBlank(char c) const { return c == ' ' || (c == '\t' && separator_ != '\t'); }
  bool AtEnd() const { return at_ >= text_.size(); }
  bool Stopped();
  bool ReadRecord(std::vector<std::string>* fields);
  bool ReadField(int cell, std::string* field);
  bool ReadQuoted(int cell, std::string* field);

  std::string_view text_;
  char separator_ = ',';
  StopSignal* stop_ = nullptr;
  std::size_t at_ = 0;
  std::size_t next_look_ = 0;  // where the stop flag is looked at next
  int line_ = 1;
  int row_ = 0;                // records read
  std::string error_;          // the refusal, once refused
  Status stop_status_;         // Status::Stopped, once stopped
};

// The records of `text`, fields separated by `separator`; with
// `skip_sep_line` its first line (a `sep=X` line) is no record, and the
// record after it is row 1. The stop flag, when given, is looked at as
// CsvRecordReader says.
CsvReading ReadCsv(std::string_view text, char separator = ',', bool skip_sep_line = false,
                   StopSignal* stop = nullptr);

}  // namespace l8
