// The scripted console of the tests.
#include "fakes/scripted_console.h"

namespace l8 {

// Plays a console from scripted answers and records what a run does to it. Shown text gathers in
// one transcript, and each line end cuts the newest line out of it into the event log, where waits
// and clears are added in the order they happen. The views by kind are computed from that log.
// Once the chosen number of line ends is used up, further text is dropped, and the first drop
// makes every later Flush fail.
ScriptedConsole::ScriptedConsole(std::vector<std::string> answers)
    : answers_(answers.begin(), answers.end()) {}

std::string Describe(const ConsoleEvent& event) {
  switch (event.kind) {
    case ConsoleEvent::Kind::kLine: return "line " + event.text;
    case ConsoleEvent::Kind::kWait: return "wait " + std::to_string(event.seconds);
    case ConsoleEvent::Kind::kClear: return "clear";
  }
  return "?";
}

bool ScriptedConsole::Dropped() {
  // EndLine counts down only from positive values, so 0 is final and -1 never reaches it.
  if (lines_until_failure_ != 0) return false;
  write_failed_ = true;
  return true;
}

void ScriptedConsole::Write(std::string_view chars) {
  if (!Dropped()) transcript_ += chars;
}

void ScriptedConsole::EndLine() {
  if (Dropped()) return;
  transcript_ += '\n';
  LineEnded();
  if (lines_until_failure_ > 0) --lines_until_failure_;
}

void ScriptedConsole::LineEnded() {
  ConsoleEvent line;
  // The line end is already in the transcript, hence the 1 taken off: for an open line at 0 and a
  // transcript of "ab" plus line end, size 3, substr(0, 2) gives "ab".
  line.text = transcript_.substr(line_start_, transcript_.size() - 1 - line_start_);
  log_.push_back(std::move(line));
  line_start_ = transcript_.size();
}

bool ScriptedConsole::ReadLine(std::string* line) {
  if (answers_.empty()) return false;
  *line = answers_.front();
  answers_.pop_front();
  // The echo is subject to a chosen write failure like other text, but the answer is handed out
  // even when its echo is dropped.
  Write(*line);
  EndLine();
  return true;
}

void ScriptedConsole::WaitKey(int seconds) {
  log_.push_back(ConsoleEvent{ConsoleEvent::Kind::kWait, "", seconds});
  // The wait is logged before this count, so with interrupt_wait_ 2 the log holds both waits when
  // the exception leaves.
  if (interrupt_wait_ != 0 && static_cast<int>(waits().size()) == interrupt_wait_) {
    throw ConsoleInterrupted{interrupt_signal_};
  }
}

int ScriptedConsole::PendingStop() {
  ++stop_checks_;
  return stop_check_ != 0 && stop_checks_ >= stop_check_ ? stop_signal_ : 0;
}

void ScriptedConsole::ErrorLine(std::string_view line) { errors_.emplace_back(line); }

bool ScriptedConsole::Flush(std::string* reason) {
  if (!write_failed_) return true;
  if (reason) *reason = "Broken pipe";
  return false;
}

void ScriptedConsole::Clear() {
  log_.push_back(ConsoleEvent{ConsoleEvent::Kind::kClear, "", 0});
}

std::vector<int> ScriptedConsole::waits() const {
  std::vector<int> seconds;
  for (const ConsoleEvent& event : log_) {
    if (event.kind == ConsoleEvent::Kind::kWait) seconds.push_back(event.seconds);
  }
  return seconds;
}

int ScriptedConsole::clears() const {
  int count = 0;
  for (const ConsoleEvent& event : log_) count += event.kind == ConsoleEvent::Kind::kClear;
  return count;
}

std::vector<std::string> ScriptedConsole::LogTexts() const {
  std::vector<std::string> texts;
  for (const ConsoleEvent& event : log_) texts.push_back(Describe(event));
  return texts;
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
  if (!current.empty()) lines.push_back(current);
  return lines;
}

}  // namespace l8
