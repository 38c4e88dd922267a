// ScriptedConsole: a Console that answers from a script of typed lines and
// keeps a log of everything done to it, for tests of whole runs: one ordered
// log of the lines shown, the key waits and the clears, so that a test can
// check a wait against the lines around it, and views of it by kind.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/console.h"

namespace l8 {

// One thing that happened on the console, in the order it happened.
struct ConsoleEvent {
  enum class Kind {
    kLine,   // a line was ended: `text` is the line as shown (no line end)
    kWait,   // a key wait with the time limit `seconds` (0: no limit)
    kClear,  // the screen was cleared
  };
  Kind kind = Kind::kLine;
  std::string text;
  int seconds = 0;
};

// "line " + the text, "wait " + the seconds, or "clear": one event as text.
std::string Describe(const ConsoleEvent& event);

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
  // Keeps the line in errors(); it is neither in the transcript nor in the
  // log, as standard error is not standard output.
  void ErrorLine(std::string_view line) override;
  // Fails once a write has been dropped (see FailWritesAfter).
  bool Flush(std::string* reason) override;

  // Every line, wait and clear in order. A typed answer shows as the line
  // that it ends (the prompt and the answer); a line still open is not in
  // the log yet.
  const std::vector<ConsoleEvent>& log() const { return log_; }
  // The log described event by event (see Describe).
  std::vector<std::string> LogTexts() const;

  // Everything shown, lines ended by "\n"; clears are not shown.
  const std::string& transcript() const { return transcript_; }
  // The transcript split into lines (a final unterminated line included).
  std::vector<std::string> Lines() const;
  // Every key wait in order, by its time limit (0: no limit).
  std::vector<int> waits() const;
  // The number of clears.
  int clears() const;
  // Answers not yet read.
  std::size_t answers_left() const { return answers_.size(); }
  // The error lines in order.
  const std::vector<std::string>& errors() const { return errors_; }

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
  // Raises the stop flag with `signal_number` at the stop check number
  // `check` (counting from 1) and at every one after it, as a stop signal
  // that arrives while the run reads a file or computes.
  void StopAtCheck(int check, int signal_number) {
    stop_check_ = check;
    stop_signal_ = signal_number;
  }
  // Counts the check and answers it as StopAtCheck asks (0 without one).
  int PendingStop() override;
  // How often the run has looked at the stop flag.
  int stop_checks() const { return stop_checks_; }

 private:
  void LineEnded();
  // True once writes are dropped; notes that one was.
  bool Dropped();

  std::deque<std::string> answers_;
  std::vector<ConsoleEvent> log_;
  std::size_t line_start_ = 0;  // where the open line begins in transcript_
  std::string transcript_;
  std::vector<std::string> errors_;
  int lines_until_failure_ = -1;  // -1: writes never fail
  bool write_failed_ = false;     // a write was dropped
  int interrupt_wait_ = 0;        // 0: no interruption
  int interrupt_signal_ = 0;
  int stop_check_ = 0;            // 0: the stop flag is never raised
  int stop_signal_ = 0;
  int stop_checks_ = 0;           // the checks made so far
};

}  // namespace l8
