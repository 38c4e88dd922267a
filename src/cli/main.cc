// The l8static program: reads the command line (answering --help and
// --version, or refusing it), runs the design command it names, or
// otherwise builds the real console, file systems and clock and runs once.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "cli/analyse_command.h"
#include "cli/command_line.h"
#include "cli/design_command.h"
#include "classic/console_session.h"
#include "classic/file_names.h"
#include "platform/output_files.h"
#include "platform/real_file_system.h"
#include "cli/run_outputs.h"
#include "install_settings.h"
#include "platform/terminal_console.h"
#include "platform/terminal_mode.h"

namespace {

// Opens /dev/null on each of the descriptors 0, 1 and 2 that the program was
// started without, so that the first file the run opens cannot take the
// place of standard output and receive the console transcript. Returns the
// descriptors so opened.
std::vector<int> OpenMissingStandardDescriptors() {
  std::vector<int> missing;
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      // open takes the lowest free descriptor, which is fd.
      if (open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd) _exit(2);
      missing.push_back(fd);
    }
  }
  return missing;
}

// Writes the answer to the command line; a failed write of it (a full disk)
// ends the program with status 2.
int Answer(const l8::CommandLineAnswer& answer) {
  std::fputs(answer.out.c_str(), stdout);
  std::fputs(answer.err.c_str(), stderr);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s%s\n", l8::kOutputFailed, std::strerror(errno));
    return 2;
  }
  return answer.exit_status;
}

// Makes --data of a batch run that works in PARFILE's folder reach the file
// the user named, relative to the folder the program was started in.
// Returns false, with the error line written, when that folder is unknown.
bool PlaceDataPath(l8::RunOptions* options) {
  if (!options->batch || options->folder.empty()) return true;
  l8::BatchAnswers& batch = *options->batch;
  if (batch.measurement_file.empty() || batch.measurement_file[0] == '/') return true;
  std::vector<char> folder(4096 + 1);
  while (::getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) {
      std::fprintf(stderr, "l8static: cannot tell the folder the program was started in, where "
                           "--data %s is taken from: %s\n",
                   batch.measurement_file.c_str(), std::strerror(errno));
      return false;
    }
    folder.resize(folder.size() * 2);
  }
  batch.measurement_path =
      l8::PathFromStartFolder(batch.measurement_file, options->folder, folder.data());
  return true;
}

// Runs `design` or `analyse` on the real files of the folder the program
// was started in: a summary on standard output, a failure in one line on
// standard error. A stop signal (Ctrl-C, a kill, a hang-up) puts no output
// into place after it and ends the program with 128 + its number.
int RunCommand(const l8::CommandLineAnswer& answer, const std::vector<int>& missing) {
  l8::InstallSignalHandlers();
  l8::ProcessStopSignal stop;
  l8::RealFileSystem files;
  l8::RealOutputFiles outputs;
  for (int fd : missing) outputs.TakeAsClosed(fd);
  outputs.WatchStop(&stop);
  try {
    if (answer.design) {
      const l8::DesignOutcome outcome = l8::RunDesign(*answer.design, files, outputs);
      std::fputs(outcome.err.c_str(), stderr);
      return outcome.exit_status;
    }
    const l8::CommandResult result = l8::RunAnalyse(*answer.analyse, files, outputs, l8::kVersion);
    l8::CommandLineAnswer printed;
    printed.exit_status = result.exit_status;
    printed.out = result.out;
    printed.err = result.err;
    return Answer(printed);
  } catch (const l8::ConsoleInterrupted& stopped) {
    std::fprintf(stderr, "%s\n", l8::StoppedBySignal(stopped.signal_number).c_str());
    return 128 + stopped.signal_number;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<int> missing = OpenMissingStandardDescriptors();
  // A closed pipe shows as a failed write, which is reported, rather than
  // as a signal that ends the program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  l8::CommandLineAnswer answer = l8::ReadCommandLine(arguments, ::isatty(STDIN_FILENO) == 1);
  if (!answer.run) return Answer(answer);
  if (answer.design || answer.analyse) return RunCommand(answer, missing);
  if (!PlaceDataPath(&answer.options)) return 2;
  std::string clock_error;
  std::unique_ptr<l8::Clock> clock = l8::RunClock(std::getenv("SOURCE_DATE_EPOCH"), &clock_error);
  if (!clock) {
    std::fprintf(stderr, "%s\n", clock_error.c_str());
    return 2;
  }
  l8::TerminalConsole console(/*show_output=*/!answer.options.quiet);
  l8::RealFileSystem files(answer.options.folder);
  l8::RealOutputFiles outputs;
  // An output written to a descriptor the program was started without is
  // lost: it fails rather than going to /dev/null unseen.
  for (int fd : missing) outputs.TakeAsClosed(fd);
  return l8::RunProgram(console, files, *clock, answer.options, answer.statistics, outputs);
}
