// The terminal console: standard output, standard input, raw key waits.
#include "run/terminal_console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace l8 {
namespace {

// The terminal mode to restore, kept where a signal handler can reach it.
struct termios g_saved_mode;
// Nonzero only while g_saved_mode holds a mode that still has to be put back.
volatile std::sig_atomic_t g_raw_active = 0;

// The flag lets the key wait, the destructor and the signal handler all call this: a call with
// nothing to restore does nothing.
void RestoreTerminal() {
  if (g_raw_active) {
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
    g_raw_active = 0;
  }
}

// Restores the terminal first, then raises the signal again under its default action, so that the
// process ends by that signal. With this handler still installed, the raise would only lead back
// here.
void OnSignal(int signal_number) {
  RestoreTerminal();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

TerminalConsole::TerminalConsole(bool show_output)
    : input_is_terminal_(isatty(STDIN_FILENO) != 0),
      output_is_terminal_(isatty(STDOUT_FILENO) != 0),
      show_output_(show_output) {
  if (input_is_terminal_) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGHUP, OnSignal);
  }
}

TerminalConsole::~TerminalConsole() {
  RestoreTerminal();
  std::fflush(stdout);
}

void TerminalConsole::Write(std::string_view chars) {
  if (!show_output_) return;
  std::fwrite(chars.data(), 1, chars.size(), stdout);
}

void TerminalConsole::EndLine() {
  if (show_output_) std::fputc('\n', stdout);
}

bool TerminalConsole::ReadLine(std::string* line) {
  // A prompt without a line end may still sit in the buffer, so it is pushed out before the read
  // blocks.
  std::fflush(stdout);
  line->clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(stdin)) != EOF) {
    any = true;
    if (c == '\n') break;
    line->push_back(static_cast<char>(c));
  }
  // Input that ends before any character is the end of input. An empty line still counts as a
  // line, and so does a last line without a line end.
  if (!any) return false;
  if (!line->empty() && line->back() == '\r') line->pop_back();
  // A terminal echoes typing itself; piped input needs the echo made here.
  if (!input_is_terminal_) {
    Write(*line);
    EndLine();
  }
  return true;
}

void TerminalConsole::WaitKey(int seconds) {
  std::fflush(stdout);
  if (!input_is_terminal_) return;
  if (tcgetattr(STDIN_FILENO, &g_saved_mode) != 0) return;
  struct termios raw = g_saved_mode;
  // Without ICANON a key arrives before Enter is pressed. ISIG stays as it was, so Ctrl-C can
  // still raise its signal.
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // Set before the mode changes, so that a signal arriving between the two steps still restores
  // the terminal.
  g_raw_active = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  struct pollfd fd = {STDIN_FILENO, POLLIN, 0};
  // A negative timeout makes poll wait without limit: 3 seconds become 3000, 0 becomes -1.
  int timeout_ms = seconds > 0 ? seconds * 1000 : -1;
  if (poll(&fd, 1, timeout_ms) > 0) {
    char key;
    if (read(STDIN_FILENO, &key, 1) < 0) {
      // Nothing to do: the wait is over either way.
    }
  }
  RestoreTerminal();
}

void TerminalConsole::Clear() {
  // Output sent to a file or pipe stays free of escape sequences.
  if (output_is_terminal_ && show_output_) {
    std::fputs("\x1b[2J\x1b[H", stdout);
  }
}

}  // namespace l8
