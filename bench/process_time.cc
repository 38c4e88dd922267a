// Times whole processes without a shell in between: starts each program in
// turn, again and again, each time in a fresh folder that holds only the
// files of a source folder, with the text of a file on a pipe as standard
// input and standard output thrown away. For each program it prints the
// median of the CPU time the child used (user + system, from the rusage
// wait4 returns), the median wall time and the peak memory (ru_maxrss) of
// its runs, and the ratio of each program's median CPU time to that of the
// last one, the yardstick. A child starts as a copy of this program, whose
// pages count in its ru_maxrss: a figure below this program's own size
// (about 0.6 MiB) says only that the child used less. Taking the programs in turn lets all see the same load of the
// machine, which drifts during a measurement; CPU time, unlike wall time,
// leaves out the waits for the machine. The fresh folder keeps each run
// from meeting the files an earlier run left: what replacing a file costs
// the file system depends on how, and by which program, it was written, and
// that is no part of what is measured.
//
//   l8proctime RUNS INPUT SOURCE_FOLDER PROGRAM [PROGRAM ...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// What one run of a program cost.
struct RunCost {
  double cpu = 0;   // user + system seconds
  double wall = 0;  // seconds from the start to the end of the wait
  long peak_kib = 0;
};

double Seconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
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

// Runs `program` once with `input` on a pipe; returns false when it could
// not be started or did not exit with status 0. The answers are small, so
// the pipe holds them all at once. The child is made by fork, not by
// posix_spawn: a child that shares this program's memory until its exec
// (vfork) inherits this program's peak memory as its own ru_maxrss, while a
// forked child starts from the few pages it copies.
bool RunOnce(const std::string& folder, const std::string& program, const std::string& input,
             RunCost* cost) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return false;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const double start = Seconds();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (dup2(pipe_ends[0], 0) < 0 || null < 0 || dup2(null, 1) < 0) _exit(127);
    if (chdir(folder.c_str()) != 0) _exit(127);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    close(null);
    execve(program.c_str(), argv, environ);
    _exit(127);
  }
  close(pipe_ends[0]);
  // A program that reads no input (the yardstick) may be gone before the
  // answers are written: the pipe then refuses them, and that is no failure.
  const bool written =
      pid > 0 && (write(pipe_ends[1], input.data(), input.size()) ==
                      static_cast<ssize_t>(input.size()) ||
                  errno == EPIPE);
  close(pipe_ends[1]);
  if (pid < 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  cost->wall = Seconds() - start;
  // The sum is exact; the kernel splits it into user and system time by
  // sampling, which says little about a run of a few milliseconds.
  cost->cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  cost->peak_kib = usage.ru_maxrss;
  return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Makes `folder` hold a copy of the regular files of `source` and nothing
// else.
bool FreshFolder(const std::filesystem::path& source, const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::remove_all(folder, error);
  if (!fs::create_directory(folder, error)) return false;
  for (const fs::directory_entry& entry : fs::directory_iterator(source, error)) {
    if (entry.is_regular_file() &&
        !fs::copy_file(entry.path(), folder / entry.path().filename(), error)) {
      return false;
    }
  }
  return !error;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: %s RUNS INPUT SOURCE_FOLDER PROGRAM [PROGRAM ...]\n", argv[0]);
    return 2;
  }
  std::signal(SIGPIPE, SIG_IGN);
  const int runs = std::atoi(argv[1]);
  const std::string input = ReadAll(argv[2]);
  const std::filesystem::path source = argv[3];
  const std::filesystem::path folder = source.string() + ".run";
  const std::vector<std::string> programs(argv + 4, argv + argc);
  std::vector<std::vector<double>> cpu(programs.size()), wall(programs.size());
  std::vector<long> peak_kib(programs.size(), 0);
  const int warmup = 20;
  for (int i = 0; i < warmup + runs; ++i) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      RunCost cost;
      if (!FreshFolder(source, folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", folder.c_str());
        return 1;
      }
      if (!RunOnce(folder, programs[p], input, &cost)) {
        std::fprintf(stderr, "%s did not run to a normal end\n", programs[p].c_str());
        return 1;
      }
      if (i < warmup) continue;
      cpu[p].push_back(cost.cpu);
      wall[p].push_back(cost.wall);
      peak_kib[p] = std::max(peak_kib[p], cost.peak_kib);
    }
  }
  const double yardstick = Median(cpu.back());
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const double median_cpu = Median(cpu[p]);
    std::printf("%s: median CPU %.0f us (user + system), median wall %.0f us, peak memory "
                "%.2f MiB, over %d runs\n",
                programs[p].c_str(), median_cpu * 1e6, Median(wall[p]) * 1e6,
                static_cast<double>(peak_kib[p]) / 1024.0, runs);
    if (p + 1 < programs.size()) {
      std::printf("CPU ratio to %s: %.2f\n", programs.back().c_str(),
                  yardstick > 0 ? median_cpu / yardstick : 0.0);
    }
  }
  return 0;
}
