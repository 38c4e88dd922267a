// Console: the raw console device of a run. Abstract so that a whole run can
// be driven by a script in a test: the terminal implementation
// (platform/terminal_console.h) and the scripted one of the tests
// (fakes/scripted_console.h) implement it. Columns, TABs and the 80-column
// rules live in the classic program, in the OutputStream of a
// ConsoleSession.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/stop_signal.h"

namespace l8 {

// The longest typed line a run accepts, in characters without its line end.
inline constexpr std::size_t kMaxTypedLine = 4096;

// The start of the error line of a failed write to standard output (the
// console's, or an output file's on "-"); the system's reason follows.
inline constexpr const char* kOutputFailed = "l8static: cannot write to standard output: ";

// Thrown by a Console operation, and by a reader of the classic run's input
// files that watches the console (classic/input_items.h), once a stop signal
// has arrived. Those operations return nothing and are called at hundreds
// of places of the classic dialogue, so the stop leaves them as an
// exception; the classic run's driver alone catches it
// (classic/run_sequence.cc) and ends the run with Status::Stopped. Nothing
// else throws or catches it: every other step hands a stop back as that
// Status (base/stop_signal.h).
struct ConsoleInterrupted {
  int signal_number = 0;
};

// Throws ConsoleInterrupted when `stop` is given and a stop signal has
// arrived; does nothing for a null `stop`.
inline void ThrowIfStopped(StopSignal* stop) {
  if (stop == nullptr) return;
  if (const int signal_number = stop->PendingStop()) throw ConsoleInterrupted{signal_number};
}

// A Console operation throws ConsoleInterrupted once a stop signal has
// arrived. The console is also the stop signal of the run: the readers and
// steps it is handed to look at it as they go.
class Console : public StopSignal {
 public:
  ~Console() override = default;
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
  // A console that cannot be stopped by a signal: never a stop.
  int PendingStop() override { return 0; }
};

}  // namespace l8
