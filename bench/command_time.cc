// Times whole commands against a floor, without a shell in between: starts
// each command in turn, RUNS times each (the commands interleaved, so that
// all see the same drift of the machine's load), with standard input and
// standard output on /dev/null. The first command is the floor. For each
// it prints the median CPU time (user + system, from the rusage wait4
// returns), the median wall time, the ratio of its median CPU time to the
// floor's, and its peak memory (ru_maxrss, the largest over its runs) per
// observation: whole, and less 16 MiB, as the target "24 bytes per
// observation + 16 MiB" counts it. A command given a target ratio gets a
// PASS or FAIL line for that ratio and one for the memory target; the
// timer's status does not depend on them. A child is made by fork, as in
// bench/process_time.cc, so that it does not start with this program's
// memory counted as its own.
//
//   l8cmdtime RUNS OBSERVATIONS -- LABEL TARGET PROGRAM [ARG ...] [-- ...]
// TARGET is the largest CPU ratio to the floor the command is held to, or
// "-" for none. A command that does not end with status 0 ends the timer
// with status 1.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

// One command of the measurement and what its runs cost.
struct Command {
  std::string label;
  double target = 0;  // the largest CPU ratio to the floor; 0 for none
  std::vector<std::string> argv;
  std::vector<double> cpu;   // user + system seconds of each run
  std::vector<double> wall;  // seconds from the start to the end of the wait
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

// Runs the command once and adds its cost; false when it could not be
// started or did not exit with status 0.
bool RunOnce(Command* command) {
  std::vector<char*> argv;
  for (std::string& word : command->argv) argv.push_back(word.data());
  argv.push_back(nullptr);
  const double start = Seconds();
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(127);
    execve(argv[0], argv.data(), environ);
    _exit(127);
  }
  if (pid < 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  command->wall.push_back(Seconds() - start);
  command->cpu.push_back(Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
  command->peak_kib = std::max(command->peak_kib, usage.ru_maxrss);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The commands of the arguments after RUNS and OBSERVATIONS; empty when
// they are not in the form of the usage.
std::vector<Command> ReadCommands(int argc, char** argv) {
  std::vector<Command> commands;
  for (int i = 3; i < argc;) {
    if (std::strcmp(argv[i], "--") != 0 || i + 3 >= argc) return {};
    Command command;
    command.label = argv[i + 1];
    command.target = std::strcmp(argv[i + 2], "-") == 0 ? 0 : std::atof(argv[i + 2]);
    for (i += 3; i < argc && std::strcmp(argv[i], "--") != 0; ++i) command.argv.push_back(argv[i]);
    commands.push_back(command);
  }
  return commands;
}

void Report(const Command& command, double floor_cpu, double observations) {
  const double median_cpu = Median(command.cpu);
  const double ratio = floor_cpu > 0 ? median_cpu / floor_cpu : 0.0;
  const double peak = static_cast<double>(command.peak_kib) * 1024.0;
  const double above = (peak - 16.0 * 1024 * 1024) / observations;
  std::printf("%-16s median CPU %9.4f s  wall %9.4f s  ratio %6.2f  peak %8.1f MiB  "
              "%6.1f B/obs  (peak - 16 MiB) %6.1f B/obs\n",
              command.label.c_str(), median_cpu, Median(command.wall), ratio,
              peak / (1024.0 * 1024.0), peak / observations, above);
  if (command.target > 0) {
    std::printf("  %s: CPU %.2f x floor, target at most %.0f x\n",
                ratio <= command.target ? "PASS" : "FAIL", ratio, command.target);
    std::printf("  %s: peak memory %.1f B/obs above 16 MiB, target at most 24\n",
                above <= 24.0 ? "PASS" : "FAIL", above);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Command> commands = argc > 3 ? ReadCommands(argc, argv) : std::vector<Command>();
  const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
  const double observations = argc > 2 ? std::atof(argv[2]) : 0;
  if (commands.empty() || runs < 1 || observations < 1) {
    std::fprintf(stderr,
                 "usage: %s RUNS OBSERVATIONS -- LABEL TARGET PROGRAM [ARG ...] [-- ...]\n",
                 argv[0]);
    return 2;
  }
  for (int i = 0; i < runs; ++i) {
    for (Command& command : commands) {
      if (!RunOnce(&command)) {
        std::fprintf(stderr, "%s (%s) did not run to a normal end\n", command.label.c_str(),
                     command.argv[0].c_str());
        return 1;
      }
    }
  }
  std::printf("%.0f observations, %d runs of each command, the ratio to %s\n", observations,
              runs, commands.front().label.c_str());
  for (const Command& command : commands) {
    Report(command, Median(commands.front().cpu), observations);
  }
  return 0;
}
