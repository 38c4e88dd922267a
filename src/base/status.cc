// The kinds of Status as exit statuses, and the line of a stop signal.
#include "base/status.h"

#include <csignal>

namespace l8 {
namespace {

// The error line of a run ended by stop signal `signal_number`.
std::string StoppedLine(int signal_number) {
  switch (signal_number) {
    case SIGINT: return "l8static: stopped by SIGINT (Ctrl-C)";
    case SIGTERM: return "l8static: stopped by SIGTERM";
    case SIGHUP: return "l8static: stopped by SIGHUP (the terminal hung up)";
    default: return "l8static: stopped by signal " + std::to_string(signal_number);
  }
}

}  // namespace

Status Status::Stopped(int signal_number) {
  Status stopped(Code::kStopped, {StoppedLine(signal_number)});
  stopped.signal_number_ = signal_number;
  return stopped;
}

std::string Status::message() const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) text += (i == 0 ? "" : "\n") + lines_[i];
  return text;
}

Status Status::Prefixed(const std::string& prefix) const {
  Status prefixed = *this;
  if (!prefixed.lines_.empty()) prefixed.lines_.front().insert(0, prefix);
  return prefixed;
}

int Status::exit_status() const {
  switch (code_) {
    case Code::kOk: return 0;
    case Code::kFatalStop:
    case Code::kData: return 1;
    case Code::kUsage:
    case Code::kOutput:
    case Code::kError: return 2;
    case Code::kUnconfirmed: return 3;
    case Code::kStopped: return 128 + signal_number_;
  }
  return 2;
}

}  // namespace l8
