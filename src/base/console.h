// Console: the raw console device of a run. Abstract so that a whole run can
// be driven by a script in a test; the terminal implementation and the
// scripted one sit side by side (terminal_console.h, scripted_console.h).
// Columns, TABs and the 80-column rules live one layer up, in the
// OutputStream of a ConsoleSession.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace l8 {

// The longest typed line a run accepts, in characters without its line end.
inline constexpr std::size_t kMaxTypedLine = 4096;

// Thrown by a Console operation once a stop signal (Ctrl-C, a kill, a
// hang-up) has arrived. The run unwinds, which closes every open report with
// what was written, and the driver ends the program with 128 + the signal
// number. It is an exception because a stop can arrive at any key wait or
// write, not only where a step hands back a Status.
struct ConsoleInterrupted {
  int signal_number = 0;
};

class Console {
 public:
  virtual ~Console() = default;
  // Writes characters at the cursor; `chars` holds no line end.
  virtual void Write(std::string_view chars) = 0;
  virtual void EndLine() = 0;
  // Reads one typed line without its line end (a CR before it dropped).
  // The device shows the line as typed, so the cursor is at the start of a
  // new line afterwards. Returns false at the end of input. A line longer
  // than kMaxTypedLine may be cut after kMaxTypedLine + 1 characters (the
  // caller refuses it); the device never holds more than that.
  virtual bool ReadLine(std::string* line) = 0;
  // Waits for a key press, at most `seconds` seconds; 0 waits without limit.
  virtual void WaitKey(int seconds) = 0;
  // Clears the screen and puts the cursor home. The caller has ended any
  // open line before.
  virtual void Clear() = 0;
  // Shows one error line of the program apart from the console lines (on
  // standard error at a terminal). The caller has ended any open line.
  virtual void ErrorLine(std::string_view line) {
    Write(line);
    EndLine();
  }
  // Sends what was written on to the device. Returns false once a write to
  // the device has failed (a closed pipe, a full disk), with the system's
  // reason in *reason; what is written after a failure is dropped.
  virtual bool Flush(std::string* reason) {
    (void)reason;
    return true;
  }
};

}  // namespace l8
