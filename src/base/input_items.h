// Input items: the number rule, the reader of items from an input file, and
// the splitting of a keyboard answer into its items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"

namespace l8 {

// The error texts of the item readers.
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
// a line. Every read fails with "Input past end of file" when the cursor is
// already at the end.
class ItemCursor {
 public:
  explicit ItemCursor(std::string contents) : text_(std::move(contents)) {}

  // True when no character is left.
  bool AtEnd() const { return pos_ >= text_.size(); }

  Status NextText(std::string* out);
  // A number item as a single-precision value. A value beyond the single
  // range fails with "Overflow".
  Status NextSingle(float* out);
  // A whole-number item: the value rounded, halves to even; a value beyond
  // 16 bits fails with "Overflow".
  Status NextInteger(int16_t* out);

 private:
  Status NextNumberItem(double* value);
  void SkipBlanks();
  // Consumes one line end (CR LF, LF or CR) at the cursor, if any.
  bool ConsumeLineEnd();
  bool AtLineEnd() const;

  std::string text_;
  std::size_t pos_ = 0;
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
