// Sheet numbers: the one grammar an observation of an analysis sheet is
// written in, [+-]digits[.digits][(e|E)[+-]digits] or [+-].digits[...],
// read to the nearest double.
#pragma once

#include <string_view>

namespace l8 {

enum class SheetNumberKind {
  kNumber,        // the grammar holds and the value is a finite double
  kDecimalComma,  // a number but for a comma where the point belongs ("1,5")
  kOutOfRange,    // the grammar holds but a double cannot hold the value (1e999, 1e-400)
  kNotANumber,    // anything else, the empty text included
};

struct SheetNumber {
  SheetNumberKind kind = SheetNumberKind::kNotANumber;
  double value = 0;  // set for kNumber only
};

// Reads `text` (already trimmed) as a sheet number.
SheetNumber ReadSheetNumber(std::string_view text);

}  // namespace l8
