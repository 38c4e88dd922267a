// Input items: the number rule, the reader of items from an input file, and
// the splitting of a keyboard answer into its items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "base/stop_signal.h"
#include "platform/console.h"

namespace l8 {

// The error texts of an item read that names neither its file nor its item
// ("Overflow" is also the keyboard's refusal line for a value beyond 16 bits).
inline constexpr const char* kPastEndOfFile = "Input past end of file";
inline constexpr const char* kOverflow = "Overflow";

// Number rule: an optional sign, digits with an optional decimal point and
// an optional exponent (E or D). Scans the longest such prefix of `text`;
// returns its length (0 when `text` does not begin with a number, and then
// *value is 0). The value is taken in double precision.
std::size_t ScanNumber(std::string_view text, double* value);

// A cursor over the whole text of an input file, handing out items by the
// file-item rule: blanks before an item are skipped; a quoted text runs to
// the next quote across line ends; any other item runs to a comma or a line
// end (a number item also ends at a blank); CR LF, LF alone and CR alone end
// a line.
//
// Each read may name the item it reads (`what`, such as "the title" or
// "observation 2 of experiment 6"), so that its failure speaks in the user's
// terms, with the cursor's file name:
//   "SPLD7.DAT ended before observation 2 of experiment 6" when the cursor
//   is already at the end;
//   "SPLD7.PAR: the number of noise factors is out of range: "70000"" for a
//   value beyond the single range, or beyond 16 bits for a whole number.
// A read that names nothing fails with "Input past end of file" or
// "Overflow". Every failure is an error (exit status 2).
//
// A cursor that watches a StopSignal looks at it once before each item it
// hands out, and throws ConsoleInterrupted (platform/console.h), reading
// nothing more, once a stop signal has arrived: a file of a million items
// ends at the stop, not at its end. It throws as the console does, since the
// dialogue reads it among its console operations.
class ItemCursor {
 public:
  // `name` is the file's name as the user gave it (empty: "the input file").
  explicit ItemCursor(std::string contents, std::string name = {})
      : text_(std::move(contents)), name_(std::move(name)) {}

  // True when no character is left.
  bool AtEnd() const { return pos_ >= text_.size(); }
  const std::string& name() const { return name_; }
  // Makes every later read look at `stop` first (null: never stopped).
  // *stop must outlive the reads.
  void WatchStop(StopSignal* stop) { stop_ = stop; }

  Status NextText(std::string* out, std::string_view what = {});
  // A number item as a single-precision value; a text item that does not
  // begin with a number reads as 0, and anything after the number is
  // ignored. A value beyond the single range fails.
  Status NextSingle(float* out, std::string_view what = {});
  // A whole-number item: the value rounded, halves to even; a value beyond
  // 16 bits fails.
  Status NextInteger(int16_t* out, std::string_view what = {});
  // A number item as NextSingle reads it, and the item as written (for a
  // quoted item the text between the quotes) with `*is_number` telling
  // whether it is one number and nothing else (blanks after it aside). An
  // empty item is not a number. `*out` is the value NextSingle would give;
  // a value beyond the single range fails as with NextSingle.
  Status NextStrictSingle(float* out, std::string* written, bool* is_number,
                          std::string_view what = {});
  // A number item as written, with `*is_number` as NextStrictSingle tells
  // it; a number of any size is one (nothing is converted, nothing fails
  // but the end of the file).
  Status NextNumberText(std::string* written, bool* is_number, std::string_view what = {});

  // The line (counting from 1; CR LF, LF alone and CR alone end a line) on
  // which the last item read began, after the blanks before it; 1 before
  // any read. Counting goes on from the last answer, so asking after each
  // item costs the characters read since.
  std::size_t LineOfLastItem();

 private:
  // NextText without the stop check, for a number item that is quoted.
  Status TextItem(std::string* out, std::string_view what);
  Status NextNumberItem(double* value, std::string* written, std::string_view what);
  Status EndedBefore(std::string_view what) const;
  Status OutOfRange(std::string_view what, std::string_view written) const;
  void SkipBlanks();
  // Consumes one line end (CR LF, LF or CR) at the cursor, if any.
  bool ConsumeLineEnd();
  // Consumes what closes an item: one comma, or else one line end, if any.
  void ConsumeItemEnd();
  bool AtLineEnd() const;

  std::string text_;
  std::string name_;
  std::size_t pos_ = 0;
  std::size_t item_start_ = 0;  // where the last item read began
  std::size_t counted_to_ = 0;  // line ends before this position are counted
  std::size_t line_ = 1;        // the line at counted_to_
  StopSignal* stop_ = nullptr;  // not owned; null: never stopped
};

// Outcome of checking one keyboard answer.
enum class AnswerCheck {
  kAccepted,
  kRedo,      // refused: "Redo from start"
  kOverflow,  // refused: "Overflow", then "Redo from start"
};

// Splits a typed line into exactly `count` whole numbers (16-bit, halves to
// even). An empty item is 0; an item holding anything besides one number
// with blanks around it, or a wrong number of items, is refused.
AnswerCheck SplitWholeNumbers(std::string_view line, int count,
                              std::vector<int16_t>* values);

// Takes a typed line as one text item: leading and trailing blanks dropped;
// quotes may enclose commas. A line of more than one item is refused.
AnswerCheck SplitText(std::string_view line, std::string* text);

}  // namespace l8
