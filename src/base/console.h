// Console: the raw console device of a run. Abstract so that a whole run can
// be driven by a script in a test; the terminal implementation and the
// scripted one sit side by side (terminal_console.h, scripted_console.h).
// Columns, TABs and the 80-column rules live one layer up, in the
// OutputStream of a ConsoleSession.
#pragma once

#include <string>
#include <string_view>

namespace l8 {

class Console {
 public:
  virtual ~Console() = default;
  // Writes characters at the cursor; `chars` holds no line end.
  virtual void Write(std::string_view chars) = 0;
  virtual void EndLine() = 0;
  // Reads one typed line without its line end (a CR before it dropped).
  // The device shows the line as typed, so the cursor is at the start of a
  // new line afterwards. Returns false at the end of input.
  virtual bool ReadLine(std::string* line) = 0;
  // Waits for a key press, at most `seconds` seconds; 0 waits without limit.
  virtual void WaitKey(int seconds) = 0;
  // Clears the screen and puts the cursor home. The caller has ended any
  // open line before.
  virtual void Clear() = 0;
};

}  // namespace l8
