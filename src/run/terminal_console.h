// TerminalConsole: the Console of a real run over standard output and
// standard input. On a terminal, key waits read one key in raw mode without
// echo (the terminal mode is always restored, also on Ctrl-C). When standard
// input is not a terminal, key waits return at once and read nothing, so
// piped answers are never eaten by a pause, and each line read is echoed so
// that a piped transcript reads like the screen. A quiet console (--quiet)
// shows nothing: no text, no echo, no clearing; it still reads and waits.
#pragma once

#include "base/console.h"

namespace l8 {

class TerminalConsole : public Console {
 public:
  explicit TerminalConsole(bool show_output = true);
  ~TerminalConsole() override;

  void Write(std::string_view chars) override;
  void EndLine() override;
  bool ReadLine(std::string* line) override;
  void WaitKey(int seconds) override;
  void Clear() override;

 private:
  bool input_is_terminal_;
  bool output_is_terminal_;
  bool show_output_;
};

}  // namespace l8
