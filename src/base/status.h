// Status: the one error model that crosses module boundaries. A run step
// either goes on (ok), or ends the run: a fatal stop after an input check
// (exit status 1) or any other error (exit status 2). The driver alone turns
// a Status into the end of the program.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace l8 {

class [[nodiscard]] Status {
 public:
  enum class Code { kOk, kFatalStop, kError };

  Status() = default;
  static Status Ok() { return Status(); }
  // A refused input: `lines` are the console lines of the stop, printed by
  // the driver (a step that prints its own lines and waits passes none);
  // `reason` says in words why the run stopped, for the error line the
  // driver adds on standard error (empty: a general one).
  static Status FatalStop(std::vector<std::string> lines = {}, std::string reason = {}) {
    Status stop(Code::kFatalStop, std::move(lines));
    stop.reason_ = std::move(reason);
    return stop;
  }
  // Any other failure: one clear console line.
  static Status Error(std::string line) {
    return Status(Code::kError, {std::move(line)});
  }

  bool ok() const { return code_ == Code::kOk; }
  Code code() const { return code_; }
  const std::vector<std::string>& lines() const { return lines_; }
  // The reason of a fatal stop in words (empty for other kinds).
  const std::string& reason() const { return reason_; }
  // 0 for ok, 1 for a fatal stop, 2 for an error.
  int exit_status() const {
    return code_ == Code::kOk ? 0 : code_ == Code::kFatalStop ? 1 : 2;
  }

 private:
  Status(Code code, std::vector<std::string> lines)
      : code_(code), lines_(std::move(lines)) {}

  Code code_ = Code::kOk;
  std::vector<std::string> lines_;
  std::string reason_;
};

// Returns from the calling function when `expr` is not ok.
#define L8_RETURN_IF_ERROR(expr)          \
  do {                                    \
    ::l8::Status l8_status_ = (expr);     \
    if (!l8_status_.ok()) return l8_status_; \
  } while (false)

}  // namespace l8
