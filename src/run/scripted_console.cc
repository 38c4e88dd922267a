// The scripted console of the tests.
#include "run/scripted_console.h"

namespace l8 {

ScriptedConsole::ScriptedConsole(std::vector<std::string> answers)
    : answers_(answers.begin(), answers.end()) {}

void ScriptedConsole::Write(std::string_view chars) {
  // Dropped text never reaches the transcript. The flag set here keeps the failure until Flush
  // reports it.
  if (Dropped()) {
    write_failed_ = true;
    return;
  }
  transcript_ += chars;
}

void ScriptedConsole::EndLine() {
  if (Dropped()) {
    write_failed_ = true;
    return;
  }
  transcript_ += '\n';
  // Only a positive count goes down, once per line shown: from 2, two ended lines bring it to 0,
  // and it then stays there.
  if (lines_until_failure_ > 0) --lines_until_failure_;
}

bool ScriptedConsole::ReadLine(std::string* line) {
  if (answers_.empty()) return false;
  *line = answers_.front();
  answers_.pop_front();
  // The echo takes the same path as shown text, so it counts as a line and can fail, yet the
  // answer is still handed out.
  Write(*line);
  EndLine();
  return true;
}

void ScriptedConsole::WaitKey(int seconds) {
  waits_.push_back(seconds);
  // The wait is recorded first, so the count starts at 1: with interrupt_wait_ at 2 the second
  // wait throws, and 0 never does.
  if (interrupt_wait_ != 0 && static_cast<int>(waits_.size()) == interrupt_wait_) {
    throw ConsoleInterrupted{interrupt_signal_};
  }
}

void ScriptedConsole::Clear() { ++clears_; }

void ScriptedConsole::ErrorLine(std::string_view line) { errors_.emplace_back(line); }

bool ScriptedConsole::Flush(std::string* reason) {
  if (!write_failed_) return true;
  if (reason) *reason = "Broken pipe";
  return false;
}

std::vector<std::string> ScriptedConsole::Lines() const {
  std::vector<std::string> lines;
  std::string current;
  for (char c : transcript_) {
    if (c == '\n') {
      lines.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  // A transcript "a\nb" gives two lines, while "a\n" gives one, without an empty line after it.
  if (!current.empty()) lines.push_back(current);
  return lines;
}

}  // namespace l8
