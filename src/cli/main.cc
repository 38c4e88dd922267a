// The l8static program: reads the command line (answering --help and
// --version, or refusing it), runs the command it names, or otherwise
// builds the real console, file systems and clock and runs once. Every way
// it ends comes as a Status, whose exit status the program ends with.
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

#include "classic/console_session.h"
#include "classic/file_names.h"
#include "cli/analyse_command.h"
#include "cli/command_line.h"
#include "cli/command_output.h"
#include "cli/design_command.h"
#include "cli/run_outputs.h"
#include "install_settings.h"
#include "platform/clock.h"
#include "platform/output_files.h"
#include "platform/real_file_system.h"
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

// Ends the program with what the command line or a command gave: its
// texts on standard output and standard error, or the lines of its failure
// on standard error, and the exit status of that Status. A failed write of
// standard output (a full disk) ends it as an output error, one that a stop
// signal ended (a full pipe held it) as that stop.
int End(const l8::Result<l8::CommandOutput>& ended) {
  if (ended.ok()) {
    std::fputs(ended.value().out.c_str(), stdout);
    std::fputs(ended.value().err.c_str(), stderr);
    std::fputs(l8::FailureText(ended.value().ending).c_str(), stderr);
  } else {
    std::fputs(l8::FailureText(ended.status()).c_str(), stderr);
  }
  l8::Status status = ended.ok() ? ended.value().ending : ended.status();
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    // A write that a full pipe held and a stop signal ended is that stop.
    const int stopped_by = l8::PendingStopSignal();
    status = stopped_by != 0
                 ? l8::Status::Stopped(stopped_by)
                 : l8::Status::Output(l8::kOutputFailed + std::string(std::strerror(errno)));
    std::fputs(l8::FailureText(status).c_str(), stderr);
  }
  return status.exit_status();
}

// Makes --data of a batch run that works in PARFILE's folder reach the file
// the user named, relative to the folder the program was started in. Fails
// when that folder is unknown.
l8::Status PlaceDataPath(l8::RunOptions* options) {
  if (!options->batch || options->folder.empty()) return l8::Status::Ok();
  l8::BatchAnswers& batch = *options->batch;
  if (batch.measurement_file.empty() || batch.measurement_file[0] == '/') return l8::Status::Ok();
  std::vector<char> folder(4096 + 1);
  while (::getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) {
      return l8::Status::Error(
          "l8static: cannot tell the folder the program was started in, where --data " +
          batch.measurement_file + " is taken from: " + std::strerror(errno));
    }
    folder.resize(folder.size() * 2);
  }
  batch.measurement_path =
      l8::PathFromStartFolder(batch.measurement_file, options->folder, folder.data());
  return l8::Status::Ok();
}

// Runs `design` or `analyse` on the real files of the folder the program
// was started in. A stop signal (Ctrl-C, a kill, a hang-up) puts no output
// into place after it and ends the command as Status::Stopped.
l8::Result<l8::CommandOutput> RunCommand(const l8::CommandLine& line,
                                         const std::vector<int>& missing) {
  l8::InstallSignalHandlers();
  l8::ProcessStopSignal stop;
  l8::RealFileSystem files;
  l8::RealOutputFiles outputs;
  for (int fd : missing) outputs.TakeAsClosed(fd);
  outputs.WatchStop(&stop);
  if (line.design) return l8::RunDesign(*line.design, files, outputs);
  return l8::RunAnalyse(*line.analyse, files, outputs, l8::kVersion);
}

// The classic run on the real console, files and clock; it shows how it
// ended on the console itself.
int RunClassic(l8::CommandLine& line, const std::vector<int>& missing) {
  if (l8::Status placed = PlaceDataPath(&line.options); !placed.ok()) return End(placed);
  std::string clock_error;
  std::unique_ptr<l8::Clock> clock = l8::RunClock(std::getenv("SOURCE_DATE_EPOCH"), &clock_error);
  if (!clock) return End(l8::Status::Error(clock_error));
  l8::TerminalConsole console(/*show_output=*/!line.options.quiet);
  l8::RealFileSystem files(line.options.folder);
  l8::RealOutputFiles outputs;
  // An output written to a descriptor the program was started without is
  // lost: it fails rather than going to /dev/null unseen.
  for (int fd : missing) outputs.TakeAsClosed(fd);
  return l8::RunProgram(console, files, *clock, line.options, line.statistics, outputs);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<int> missing = OpenMissingStandardDescriptors();
  // A closed pipe shows as a failed write, which is reported, rather than
  // as a signal that ends the program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  l8::Result<l8::CommandLine> read =
      l8::ReadCommandLine(arguments, ::isatty(STDIN_FILENO) == 1);
  if (!read.ok()) return End(read.status());
  l8::CommandLine& line = read.value();
  if (line.answer) return End(*line.answer);
  if (line.design || line.analyse) return End(RunCommand(line, missing));
  return RunClassic(line, missing);
}
