// The scripted console of the tests.
#include "run/scripted_console.h"

namespace l8 {

ScriptedConsole::ScriptedConsole(std::vector<std::string> answers)
    : answers_(answers.begin(), answers.end()) {}

void ScriptedConsole::Write(std::string_view chars) { transcript_ += chars; }

void ScriptedConsole::EndLine() { transcript_ += '\n'; }

bool ScriptedConsole::ReadLine(std::string* line) {
  if (answers_.empty()) return false;
  *line = answers_.front();
  answers_.pop_front();
  transcript_ += *line;
  transcript_ += '\n';
  return true;
}

void ScriptedConsole::WaitKey(int seconds) { waits_.push_back(seconds); }

void ScriptedConsole::Clear() { ++clears_; }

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
