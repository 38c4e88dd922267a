// The child process held by a full pipe, and its stop.
#include "support/stalled_pipe.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace l8 {
namespace {

// Whether the kernel shows `pid` waiting in a write to a pipe.
bool WaitsInPipeWrite(pid_t pid) {
  std::ifstream wchan("/proc/" + std::to_string(pid) + "/wchan");
  std::string where;
  std::getline(wchan, where);
  return where.find("pipe_write") != std::string::npos;
}

}  // namespace

int ExitAfterStopOnAFullPipe(const std::function<void()>& write) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return -2;
  const pid_t child = ::fork();
  if (child < 0) return -2;
  if (child == 0) {
    ::close(pipe_ends[0]);
    ::dup2(pipe_ends[1], STDOUT_FILENO);
    write();
    ::_exit(1);
  }
  ::close(pipe_ends[1]);
  // The child is held once the kernel shows it waiting in a pipe write (or,
  // where that is not shown, once nothing more has come for 100 ms).
  int held = 0;
  int last = -1;
  int steady = 0;
  while (!WaitsInPipeWrite(child) && steady < 20 &&
         ::ioctl(pipe_ends[0], FIONREAD, &held) == 0) {
    if (::waitpid(child, nullptr, WNOHANG) != 0) break;  // it ended first
    steady = held > 0 && held == last ? steady + 1 : 0;
    last = held;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(child, SIGTERM);
  int status = 0;
  pid_t ended = 0;
  for (int tries = 0; tries < 1000 && ended == 0; ++tries) {
    ended = ::waitpid(child, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::close(pipe_ends[0]);
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return -1;
  }
  if (ended < 0) return -2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace l8
