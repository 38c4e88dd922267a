// TerminalConsole: the Console of a real run over standard output, standard
// input and standard error. On a terminal, key waits read one key in raw
// mode without echo and then drop any keys typed with it; the terminal mode
// is restored after every wait, on Ctrl-C and on Ctrl-Z, and raw mode comes
// back after fg. When standard input is not a terminal, key waits return at
// once and read nothing, so piped answers are never eaten by a pause, and
// each line read is echoed so that a piped transcript reads like the screen.
// A quiet console (--quiet) shows nothing: no text, no echo, no clearing; it
// still reads and waits, and still shows its error lines. On a terminal, control characters in the text written are shown as '?';
// on a pipe or in a file the bytes go out as they are.
//
// Output is buffered here and written with write(2): a failed write (a
// closed pipe, a full disk) is remembered with its reason and reported by
// Flush, and what comes after it is dropped. Once a stop signal has arrived
// (see terminal_mode.h) every operation throws ConsoleInterrupted.
#pragma once

#include <string>

#include "platform/console.h"

namespace l8 {

class TerminalConsole : public Console {
 public:
  // Installs the signal handlers of the run (terminal_mode.h).
  explicit TerminalConsole(bool show_output = true);
  // Restores the terminal mode and writes what is still buffered.
  ~TerminalConsole() override;

  void Write(std::string_view chars) override;
  void EndLine() override;
  bool ReadLine(std::string* line) override;
  void WaitKey(int seconds) override;
  void Clear() override;
  void ErrorLine(std::string_view line) override;
  bool Flush(std::string* reason) override;
  // The stop signal the run's handlers have noted (terminal_mode.h), or 0.
  int PendingStop() override;

 private:
  // Throws ConsoleInterrupted when a stop signal has arrived.
  static void CheckStop();
  // Writes the buffered output to standard output.
  void WriteOut();
  // Reads more of standard input into the input buffer; false at its end.
  bool FillInput();

  bool input_is_terminal_;
  bool output_is_terminal_;
  bool error_is_terminal_;
  bool show_output_;
  std::string out_;        // output not yet written
  int write_errno_ = 0;    // the reason of the first failed write, or 0
  std::string in_;         // input read but not yet handed out
  std::size_t in_at_ = 0;  // the next byte of in_ to hand out
};

}  // namespace l8
