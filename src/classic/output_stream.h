// OutputStream: a line composed of items (texts, numbers, TABs, zone
// separators, formatted numbers) over a raw line sink, keeping the current
// column. The console is a stream of width 80; a report channel is a stream
// with no width limit whose sink ends lines with CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace l8 {

// Where the characters of a stream go. Put never receives a line end; the
// stream calls EndLine for that, and the sink decides what a line end is.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void Put(std::string_view chars) = 0;
  virtual void EndLine() = 0;
};

class OutputStream {
 public:
  // width 0: no width limit (report channel); width 80: the console rules
  // (an item that does not fit ends the line first, TAB positions modulo 80,
  // the last print zone is not reached, a character that would stand in
  // column 81 starts a new line). *sink must outlive the stream.
  OutputStream(LineSink* sink, int width) : sink_(sink), width_(width) {}

  OutputStream& Text(std::string_view text);
  // A text of UTF-8 characters, each taking one column (the braille cells
  // of the plot picture); the console width rules count characters, and a
  // line is never cut inside a character. Text counts bytes.
  OutputStream& Utf8Text(std::string_view text);
  // A single-precision number: its number text and one blank.
  OutputStream& Number(float value);
  // A 16-bit integer: its number text and one blank.
  OutputStream& Integer(int value);
  // A formatted number ("#####.##" etc.), no blank added.
  OutputStream& Using(std::string_view format, float value);
  // Moves to column n (counting from 1); ends the line first when the
  // current column is already beyond n - 1.
  OutputStream& Tab(int n);
  // Moves to the next 14-column print zone.
  OutputStream& Zone();
  OutputStream& EndLine();
  // A whole line of one text.
  OutputStream& Line(std::string_view text) { return Text(text).EndLine(); }

  // Characters written since the last line end (0 at the start of a line).
  int column() const { return column_; }
  // The line was ended outside the stream (a typed answer's own line end).
  void NoteLineEnded() { column_ = 0; }

 private:
  void Item(std::string_view text, bool utf8 = false);
  void Raw(std::string_view text, bool utf8 = false);
  // `count` blanks through Raw.
  void Blanks(int count);

  LineSink* sink_;
  int width_;
  int column_ = 0;
};

}  // namespace l8
