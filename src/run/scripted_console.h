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

  // Everything shown, lines ended by "\n"; clears are not shown.
  const std::string& transcript() const { return transcript_; }
  // The transcript split into lines (a final unterminated line included).
  std::vector<std::string> Lines() const;
  // Every key wait in order, by its time limit (0: no limit).
  const std::vector<int>& waits() const { return waits_; }
  int clears() const { return clears_; }
  // Answers not yet read.
  std::size_t answers_left() const { return answers_.size(); }

 private:
  std::deque<std::string> answers_;
  std::string transcript_;
  std::vector<int> waits_;
  int clears_ = 0;
};

}  // namespace l8
