// Signal handlers and raw key mode. Everything a handler touches is a
// sig_atomic_t flag or a termios record written before the flag is set, and
// every call it makes (tcsetattr, sigaction, sigprocmask, raise) is
// async-signal-safe.
#include "platform/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace l8 {
namespace {

struct termios g_own_mode;  // the terminal's mode before raw key mode
struct termios g_raw_mode;  // raw key mode
volatile std::sig_atomic_t g_raw_active = 0;
volatile std::sig_atomic_t g_stop_signal = 0;

void SetMode(const struct termios& mode) { tcsetattr(STDIN_FILENO, TCSANOW, &mode); }

// Holds off Ctrl-Z and fg while the mode and its flag change together.
class SuspendBlocked {
 public:
  SuspendBlocked() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigaddset(&set, SIGCONT);
    sigprocmask(SIG_BLOCK, &set, &saved_);
  }
  ~SuspendBlocked() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

 private:
  sigset_t saved_;
};

void OnStop(int signal_number) {
  const int saved_errno = errno;
  if (g_stop_signal == 0) g_stop_signal = signal_number;
  if (g_raw_active) SetMode(g_own_mode);
  errno = saved_errno;
}

void Install(int signal_number, void (*handler)(int), bool restart);

void OnSuspend(int) {
  const int saved_errno = errno;
  if (g_raw_active) SetMode(g_own_mode);
  // Stop as the default action would, then take Ctrl-Z again after fg.
  // Raw key mode comes back in OnContinue, not here: in a process group
  // without a shell (an orphaned one) the stop is not carried out and this
  // returns at once, and the terminal must stay usable then too.
  struct sigaction fallback = {};
  fallback.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &fallback, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(SIGTSTP);
  Install(SIGTSTP, OnSuspend, true);
  errno = saved_errno;
}

void OnContinue(int) {
  const int saved_errno = errno;
  if (g_raw_active && g_stop_signal == 0) SetMode(g_raw_mode);
  errno = saved_errno;
}

void Install(int signal_number, void (*handler)(int), bool restart) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = restart ? SA_RESTART : 0;
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void InstallSignalHandlers() {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) Install(signal_number, OnStop, false);
  Install(SIGTSTP, OnSuspend, true);
  Install(SIGCONT, OnContinue, true);
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, nullptr);
}

int PendingStopSignal() { return g_stop_signal; }

bool EnterRawKeyMode() {
  if (g_raw_active) return true;
  struct termios own;
  if (tcgetattr(STDIN_FILENO, &own) != 0) return false;
  struct termios raw = own;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  SuspendBlocked blocked;
  g_own_mode = own;
  g_raw_mode = raw;
  g_raw_active = 1;
  SetMode(g_raw_mode);
  return true;
}

void LeaveRawKeyMode() {
  if (!g_raw_active) return;
  SuspendBlocked blocked;
  g_raw_active = 0;
  SetMode(g_own_mode);
}

}  // namespace l8
