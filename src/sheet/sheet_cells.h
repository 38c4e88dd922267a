// Sheet cells: the records of a sheet's text read in place, one at a time,
// each cell a view into the text, trimmed of blanks as the sheet reader
// trims them. It reads the records as ReadCsv does (csv_reader.h) but holds
// no copy of a cell, and it answers "not plain" for what it leaves to
// ReadCsv: a quoted cell holding a doubled quote, and every text ReadCsv
// refuses.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "base/stop_signal.h"

namespace l8 {

enum class SheetRecordRead {
  kRecord,    // *cells hold the record
  kNotPlain,  // the record needs ReadCsv (an escaped quote, or text it refuses)
  kStopped,   // the stop flag was raised; stop_status() says which signal
};

class SheetCells {
 public:
  // Reads `text` (without its byte-order mark), cells separated by
  // `separator`. The stop flag, when given, is looked at every 64 KiB of
  // text read.
  SheetCells(std::string_view text, char separator, StopSignal* stop);

  // Skips the first line, through its LF.
  void SkipLine();

  bool AtEnd() const { return at_ >= text_.size(); }

  // Reads the record that starts here, through its line end, into *cells
  // (cleared first); each cell trimmed of spaces and tabs, a quoted one
  // without its quotes.
  SheetRecordRead Next(std::vector<std::string_view>* cells);

  const Status& stop_status() const { return stop_status_; }

 private:
  bool IsBlank(char c) const { return c == ' ' || (c == '\t' && separator_ != '\t'); }
  bool Quoted(std::string_view* cell);
  bool Unquoted(std::string_view* cell);
  bool Stopped();

  std::string_view text_;
  char separator_ = ',';
  StopSignal* stop_ = nullptr;
  std::size_t at_ = 0;
  std::size_t next_look_ = 0;  // where the stop flag is looked at next
  Status stop_status_;
};

// Whether `text` is UTF-8 throughout, read a word at a time where it is
// ASCII. Multi-byte sequences hold no ASCII byte, so the text is valid
// exactly when every cell ReadCsv cuts from it is.
bool IsUtf8Text(std::string_view text);

}  // namespace l8
