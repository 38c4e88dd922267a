// ScriptedConsole: a Console that answers from a script of typed lines and
// keeps a log of everything done to it, for tests of whole runs.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/console.h"

namespace l8 {

class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::vector<std::string> answers = {});

  void Write(std::string_view chars) override;
  void EndLine() override;
  // Hands out the next scripted answer and echoes it into the transcript
  // with a line end, as a piped run shows it. False when the script is used up.
  bool ReadLine(std::string* line) override;
  void WaitKey(int seconds) override;
  void Clear() override;
  // Logs the line in errors(); it is not part of the transcript.
  void ErrorLine(std::string_view line) override;
  // Fails once a write has been dropped (see FailWritesAfter).
  bool Flush(std::string* reason) override;

  // Everything shown, lines ended by "\n"; clears are not shown.
  const std::string& transcript() const { return transcript_; }
  // The transcript split into lines (a final unterminated line included).
  std::vector<std::string> Lines() const;
  // The error lines in order.
  const std::vector<std::string>& errors() const { return errors_; }
  // Every key wait in order, by its time limit (0: no limit).
  const std::vector<int>& waits() const { return waits_; }
  int clears() const { return clears_; }
  // Answers not yet read.
  std::size_t answers_left() const { return answers_.size(); }

  // Makes every write after the first `lines` line ends fail, as a full disk
  // or a closed pipe does: the text is dropped and Flush reports
  // "Broken pipe".
  void FailWritesAfter(int lines) { lines_until_failure_ = lines; }
  // Makes the key wait number `wait` (counting from 1) end with the stop
  // signal `signal_number`, as Ctrl-C at that pause does.
  void InterruptAtWait(int wait, int signal_number) {
    interrupt_wait_ = wait;
    interrupt_signal_ = signal_number;
  }

 private:
  bool Dropped() const { return lines_until_failure_ == 0; }

  std::deque<std::string> answers_;
  std::string transcript_;
  std::vector<std::string> errors_;
  std::vector<int> waits_;
  int clears_ = 0;
  int lines_until_failure_ = -1;  // -1: writes never fail
  bool write_failed_ = false;     // a write was dropped
  int interrupt_wait_ = 0;        // 0: no interruption
  int interrupt_signal_ = 0;
};

}  // namespace l8
