// Status: the one error model of the program. A step either goes on (ok) or
// ends what it was doing with one of the kinds below, which carries the
// lines that say why. Every failure travels as a Status (or a Result<T>,
// base/result.h) up to the driver, which alone shows it and ends the
// program with exit_status(): the one place the kinds become exit statuses.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace l8 {

class [[nodiscard]] Status {
 public:
  enum class Code {
    kOk,
    kFatalStop,  // the classic run refused an input and stopped
    kUsage,      // the command line, or an option that names what is not there
    kData,       // an input that cannot be analysed as asked
    kOutput,     // an output that cannot be written
    kError,      // any other failure
    kStopped,    // a stop signal (Ctrl-C, a kill, a hang-up) arrived
    kUnconfirmed,  // every output written, but a confirmation set was not confirmed
  };

  Status() = default;
  static Status Ok() { return Status(); }
  // A refused input of the classic run: `lines` are the console lines of
  // the stop, printed by the driver (a step that prints its own lines and
  // waits passes none); `reason` says in words why the run stopped, for the
  // error line the driver adds on standard error (empty: a general one).
  static Status FatalStop(std::vector<std::string> lines = {}, std::string reason = {}) {
    Status stop(Code::kFatalStop, std::move(lines));
    stop.reason_ = std::move(reason);
    return stop;
  }
  // A usage error: its line and, when given, a hint line after it.
  static Status Usage(std::string line, std::string hint = {}) {
    Status usage(Code::kUsage, {std::move(line)});
    if (!hint.empty()) usage.lines_.push_back(std::move(hint));
    return usage;
  }
  // An input that cannot be analysed as asked: one line.
  static Status Data(std::string line) { return Status(Code::kData, {std::move(line)}); }
  // An output that cannot be written: one line naming it and the reason.
  static Status Output(std::string line) { return Status(Code::kOutput, {std::move(line)}); }
  // Any other failure: one line.
  static Status Error(std::string line) { return Status(Code::kError, {std::move(line)}); }
  // A command that did all it was asked but whose confirmation runs did
  // not confirm a prediction, when asked to say so: one line.
  static Status Unconfirmed(std::string line) {
    return Status(Code::kUnconfirmed, {std::move(line)});
  }
  // The stop signal `signal_number` arrived: one line naming it, e.g.
  // "l8static: stopped by SIGINT (Ctrl-C)". REQUIRES: signal_number > 0.
  static Status Stopped(int signal_number);

  bool ok() const { return code_ == Code::kOk; }
  Code code() const { return code_; }
  // The lines that say why; none for ok (nor for a fatal stop whose step
  // printed its own).
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines joined by line ends, without one after the last: the
  // message of a one-line status; empty for ok.
  std::string message() const;
  // The reason of a fatal stop in words (empty for other kinds).
  const std::string& reason() const { return reason_; }
  // The stop signal of a stopped status; 0 for other kinds.
  int signal_number() const { return signal_number_; }
  // The same status with `prefix` put before its first line.
  Status Prefixed(const std::string& prefix) const;
  // The exit status the program ends with: 0 for ok; 1 for a fatal stop
  // and a data error; 2 for a usage error, an output and any other error;
  // 3 for a confirmation not confirmed; 128 + the signal number for a
  // stop signal.
  int exit_status() const;

 private:
  Status(Code code, std::vector<std::string> lines) : code_(code), lines_(std::move(lines)) {}

  Code code_ = Code::kOk;
  std::vector<std::string> lines_;
  std::string reason_;
  int signal_number_ = 0;
};

// Returns from the calling function when `expr` is not ok.
#define L8_RETURN_IF_ERROR(expr)          \
  do {                                    \
    ::l8::Status l8_status_ = (expr);     \
    if (!l8_status_.ok()) return l8_status_; \
  } while (false)

}  // namespace l8
