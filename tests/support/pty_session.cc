// A program on a pseudo-terminal, driven by a test.
#include "support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace l8 {
namespace {

// Drives a program on a pseudo-terminal and gathers all it prints in one growing text. ReadSome is
// the one place that reads the terminal; WaitFor, OutputWithin and Finish wait by calling it,
// which also keeps the program from blocking on a full terminal. Once Finish has reaped the child
// it sets child_ to -1, so that Signal and the destructor leave that process number alone. Time is
// taken from a steady clock, which changes of the system time do not move.
double Now() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

PtySession::PtySession(const std::string& program, const std::string& dir) {
  struct winsize size = {25, 80, 0, 0};
  child_ = forkpty(&master_, nullptr, nullptr, &size);
  if (child_ == 0) {
    // The child leaves with _exit so that it does not run the exit handlers or flush the buffers
    // copied from the test process.
    if (chdir(dir.c_str()) != 0) _exit(126);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
}

PtySession::~PtySession() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (slave_ >= 0) close(slave_);
  if (master_ >= 0) close(master_);
}

bool PtySession::ReadSome(int timeout_ms) {
  struct pollfd fd = {master_, POLLIN, 0};
  if (poll(&fd, 1, timeout_ms) <= 0) return false;
  char buf[4096];
  ssize_t n = read(master_, buf, sizeof buf);
  if (n <= 0) return false;
  screen_.append(buf, static_cast<std::size_t>(n));
  return true;
}

bool PtySession::WaitFor(const std::string& text, double seconds) {
  const double end = Now() + seconds;
  for (;;) {
    // Searching all text from the mark, not just the newest bytes, finds a text split between two
    // reads.
    std::size_t at = screen_.find(text, mark_);
    if (at != std::string::npos) {
      mark_ = at + text.size();
      return true;
    }
    double left = end - Now();
    if (left <= 0) return false;
    // Rounding up keeps a remainder below a millisecond from becoming a zero timeout and a busy
    // loop.
    ReadSome(static_cast<int>(left * 1000) + 1);
  }
}

bool PtySession::OutputWithin(double seconds) {
  const std::size_t before = screen_.size();
  const double end = Now() + seconds;
  for (double left = seconds; left > 0; left = end - Now()) {
    ReadSome(static_cast<int>(left * 1000) + 1);
  }
  return screen_.size() > before;
}

void PtySession::Type(const std::string& keys) {
  if (write(master_, keys.data(), keys.size()) < 0) std::abort();
}

void PtySession::Signal(int signal_number) {
  if (child_ > 0) kill(child_, signal_number);
}

int PtySession::Finish(double seconds) {
  const double end = Now() + seconds;
  while (Now() < end) {
    int status = 0;
    pid_t done = waitpid(child_, &status, WNOHANG);
    if (done == child_) {
      child_ = -1;
      // Output can still wait in the terminal after the program has ended; it is read until 50 ms
      // pass without any.
      while (ReadSome(50)) {
      }
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      // A program ended by SIGINT, signal 2, gives 130.
      if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
      return -1;
    }
    ReadSome(20);
  }
  return -1;
}

struct termios PtySession::Mode() const {
  struct termios mode {};
  tcgetattr(slave_, &mode);
  return mode;
}

}  // namespace l8
