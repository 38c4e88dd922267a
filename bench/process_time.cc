// Times whole processes without a shell in between: starts each program in
// turn, again and again, with the text of a file on a pipe as standard input
// and standard output thrown away, and prints the median wall time of each and the peak
// memory of the first. Taking the programs in turn lets both see the same
// load of the machine, which drifts during a measurement.
//
//   l8proctime RUNS INPUT PROGRAM [PROGRAM ...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

double Seconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string ReadAll(const std::string& name) {
  std::string text;
  if (std::FILE* file = std::fopen(name.c_str(), "rb")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) text.append(buf, n);
    std::fclose(file);
  }
  return text;
}

// Runs `program` once with `input` on a pipe; returns its wall time in
// seconds, or a negative value when it could not be started or did not exit
// with status 0. The answers are small, so the pipe holds them all at once.
double RunOnce(const std::string& program, const std::string& input, long* peak_kb) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], 0);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const double start = Seconds();
  pid_t pid;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[0]);
  const bool written =
      !failed && write(pipe_ends[1], input.data(), input.size()) ==
                     static_cast<ssize_t>(input.size());
  close(pipe_ends[1]);
  if (failed) return -1;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double elapsed = Seconds() - start;
  *peak_kb = usage.ru_maxrss;
  if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s RUNS INPUT PROGRAM [PROGRAM ...]\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string input = ReadAll(argv[2]);
  const std::vector<std::string> programs(argv + 3, argv + argc);
  std::vector<std::vector<double>> times(programs.size());
  long peak_kb = 0;
  const int warmup = 20;
  for (int i = 0; i < warmup + runs; ++i) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      long kb = 0;
      const double t = RunOnce(programs[p], input, &kb);
      if (t < 0) {
        std::fprintf(stderr, "%s did not run to a normal end\n", programs[p].c_str());
        return 1;
      }
      if (p == 0) peak_kb = std::max(peak_kb, kb);
      if (i >= warmup) times[p].push_back(t);
    }
  }
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::vector<double>& t = times[p];
    std::sort(t.begin(), t.end());
    std::printf("%s: median %.0f us over %d runs\n", programs[p].c_str(), t[t.size() / 2] * 1e6,
                runs);
  }
  std::printf("peak memory of %s: %ld KB\n", programs[0].c_str(), peak_kb);
  return 0;
}
