// The terminal console: standard output, standard input, raw key waits.
#include "platform/terminal_console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/terminal_mode.h"
#include "platform/terminal_text.h"

namespace l8 {
namespace {

// Output is written on when this much has gathered.
constexpr std::size_t kOutputBuffer = 16384;

// Writes all of `text` to `fd`, going on after an interrupted or a partial
// write; a stop signal ends the attempt (a signal that comes while a full
// pipe holds the write cuts it short). Returns 0 or the errno of the
// failure, EINTR after a stop.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno != EINTR) return errno;
    if (n > 0) text.remove_prefix(static_cast<std::size_t>(n));
    if (!text.empty() && PendingStopSignal() != 0) return EINTR;
  }
  return 0;
}

}  // namespace

TerminalConsole::TerminalConsole(bool show_output)
    : input_is_terminal_(isatty(STDIN_FILENO) != 0),
      output_is_terminal_(isatty(STDOUT_FILENO) != 0),
      error_is_terminal_(isatty(STDERR_FILENO) != 0),
      show_output_(show_output) {
  InstallSignalHandlers();
}

TerminalConsole::~TerminalConsole() {
  LeaveRawKeyMode();
  WriteOut();
}

void TerminalConsole::CheckStop() {
  if (int signal_number = PendingStopSignal()) throw ConsoleInterrupted{signal_number};
}

int TerminalConsole::PendingStop() { return PendingStopSignal(); }

void TerminalConsole::WriteOut() {
  if (write_errno_ == 0 && !out_.empty()) write_errno_ = WriteAll(STDOUT_FILENO, out_);
  out_.clear();
}

void TerminalConsole::Write(std::string_view chars) {
  CheckStop();
  if (!show_output_ || write_errno_ != 0) return;
  if (output_is_terminal_) {
    out_ += TerminalSafe(chars);
  } else {
    out_.append(chars);
  }
  if (out_.size() >= kOutputBuffer) WriteOut();
  CheckStop();
}

void TerminalConsole::EndLine() {
  CheckStop();
  if (!show_output_ || write_errno_ != 0) return;
  out_ += '\n';
  // A terminal shows each line as it is ended.
  if (output_is_terminal_ || out_.size() >= kOutputBuffer) WriteOut();
  CheckStop();
}

bool TerminalConsole::Flush(std::string* reason) {
  WriteOut();
  CheckStop();
  if (write_errno_ == 0) return true;
  if (reason) *reason = std::strerror(write_errno_);
  return false;
}

bool TerminalConsole::FillInput() {
  char buf[4096];
  for (;;) {
    CheckStop();
    ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    in_.assign(buf, static_cast<std::size_t>(n));
    in_at_ = 0;
    return true;
  }
}

bool TerminalConsole::ReadLine(std::string* line) {
  WriteOut();
  line->clear();
  bool any = false;
  // A line that runs on past the limit is cut, so that input without line
  // ends (a device of zeros) cannot fill the memory.
  while (line->size() <= kMaxTypedLine + 1) {
    if (in_at_ == in_.size() && !FillInput()) break;
    const char c = in_[in_at_++];
    any = true;
    if (c == '\n') break;
    line->push_back(c);
  }
  CheckStop();
  if (!any) return false;
  if (!line->empty() && line->back() == '\r') line->pop_back();
  // A line beyond the limit is refused by the caller and not echoed.
  if (!input_is_terminal_ && line->size() <= kMaxTypedLine) {
    Write(*line);
    EndLine();
  }
  return true;
}

void TerminalConsole::WaitKey(int seconds) {
  WriteOut();
  CheckStop();
  if (!input_is_terminal_ || !EnterRawKeyMode()) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    int timeout_ms = -1;
    if (seconds > 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      timeout_ms = left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }
    struct pollfd fd = {STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&fd, 1, timeout_ms);
    if (PendingStopSignal() != 0) break;
    // Ctrl-Z and fg interrupt the wait; it goes on for the time left.
    if (ready < 0 && errno == EINTR) continue;
    if (ready > 0) {
      char key;
      if (::read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) continue;
      // Keys typed together with this one would otherwise arrive, unechoed,
      // as the start of the next answer.
      tcflush(STDIN_FILENO, TCIFLUSH);
    }
    break;
  }
  LeaveRawKeyMode();
  CheckStop();
}

void TerminalConsole::Clear() {
  CheckStop();
  if (show_output_ && output_is_terminal_ && write_errno_ == 0) out_ += "\x1b[2J\x1b[H";
}

void TerminalConsole::ErrorLine(std::string_view line) {
  WriteOut();
  std::string text = error_is_terminal_ ? TerminalSafe(line) : std::string(line);
  text += '\n';
  (void)WriteAll(STDERR_FILENO, text);
}

}  // namespace l8
