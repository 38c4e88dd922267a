// ScriptedConsole: a Console that answers from a script of typed lines and
// keeps a log of everything done to it, for tests of whole runs: one ordered
// log of the lines shown, the key waits and the clears, so that a test can
// check a wait against the lines around it, and views of it by kind.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/console.h"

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

 private:
  void LineEnded();

  std::deque<std::string> answers_;
  std::vector<ConsoleEvent> log_;
  std::size_t line_start_ = 0;  // where the open line begins in transcript_
  std::string transcript_;
};

}  // namespace l8
