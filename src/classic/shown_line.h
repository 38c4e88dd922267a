// ShownLine: one console line described item by item (texts, numbers, TABs,
// print zones), composed by a reader that has no console and written later
// by the run through the console stream. Writing the items in order, rather
// than a finished text, keeps the stream's 80-column rules exactly as if
// the reader had written the line itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "classic/output_stream.h"

namespace l8 {

class ShownLine {
 public:
  ShownLine& Text(std::string_view text);
  // A single-precision number: its number text and one blank.
  ShownLine& Number(float value);
  // A 16-bit integer: its number text and one blank.
  ShownLine& Integer(int value);
  // Moves to column n (counting from 1), as OutputStream::Tab.
  ShownLine& Tab(int column);
  // Moves to the next print zone, as OutputStream::Zone.
  ShownLine& Zone();

  // Writes the items to `out` and ends the line.
  void WriteTo(OutputStream& out) const;
  // The line as a stream without a width limit shows it: the texts with
  // the blanks that the TABs and zones write (a TAB behind the column ends
  // the line there, shown as "\n").
  std::string Plain() const;

 private:
  struct Item {
    enum class Kind { kText, kTab, kZone } kind;
    std::string text;  // kText
    int column = 0;    // kTab
  };
  std::vector<Item> items_;
};

}  // namespace l8
