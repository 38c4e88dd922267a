// AnalysisOutcome<T>: a value, or the one error line that says why there is
// none. A usage error (an option that names what is not there) ends the
// command with status 2; a data error (the sheet cannot be analysed as
// asked) with status 1. Nothing here prints.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace l8 {

struct AnalysisError {
  enum class Kind { kUsage, kData };
  Kind kind = Kind::kData;
  std::string line;  // "l8static: ...", one line

  int exit_status() const { return kind == Kind::kUsage ? 2 : 1; }
  static AnalysisError Usage(std::string line) { return {Kind::kUsage, std::move(line)}; }
  static AnalysisError Data(std::string line) { return {Kind::kData, std::move(line)}; }
};

template <typename T>
class [[nodiscard]] AnalysisOutcome {
 public:
  // Implicit on purpose: a function returns its value or its error as is.
  AnalysisOutcome(T value) : state_(std::move(value)) {}              // NOLINT
  AnalysisOutcome(AnalysisError error) : state_(std::move(error)) {}  // NOLINT

  bool ok() const { return state_.index() == 0; }
  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const AnalysisError& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, AnalysisError> state_;
};

// An error, when there is one: the result of a check that gives no value.
using AnalysisCheck = std::optional<AnalysisError>;

}  // namespace l8
