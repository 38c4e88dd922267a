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

#include <string>
#include <string_view>
#include <vector>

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

  bool ok() const { return error.empty(); }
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

// The records of `text`, fields separated by `separator`; with
// `skip_sep_line` its first line (a `sep=X` line) is no record, and the
// record after it is row 1.
CsvReading ReadCsv(std::string_view text, char separator = ',', bool skip_sep_line = false);

}  // namespace l8
