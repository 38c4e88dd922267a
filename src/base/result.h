// Result<T>: what a step makes, or the Status that ends the run instead.
// A step that computes a value returns it through a Result, so that its
// caller holds the value and nothing is written into a shared record.
#pragma once

#include <optional>
#include <utility>

#include "base/status.h"

namespace l8 {

template <typename T>
class [[nodiscard]] Result {
 public:
  // A value: the step went on.
  Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design
  // A value built where the Result stands from `args`, so that a large
  // value is not built first and then moved in.
  template <typename... Args>
  explicit Result(std::in_place_t, Args&&... args)
      : value_(std::in_place, std::forward<Args>(args)...) {}
  // The Status that ends the run. REQUIRES: !status.ok().
  Result(Status status) : status_(std::move(status)) {  // NOLINT: implicit by design
    if (status_.ok()) status_ = Status::Error("l8static: internal error: a step made no value");
  }

  bool ok() const { return value_.has_value(); }
  // Ok with a value; else the Status the step ended with.
  const Status& status() const { return status_; }
  // REQUIRES: ok().
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }

 private:
  std::optional<T> value_;
  Status status_;
};

}  // namespace l8

// Declares `decl` from the value of the Result `expr`, or returns its
// Status from the calling function when it has none.
#define L8_ASSIGN_OR_RETURN(decl, expr) \
  L8_ASSIGN_OR_RETURN_IMPL(L8_RESULT_NAME(l8_result_, __LINE__), decl, expr)
#define L8_RESULT_NAME(prefix, line) L8_RESULT_NAME_JOIN(prefix, line)
#define L8_RESULT_NAME_JOIN(prefix, line) prefix##line
#define L8_ASSIGN_OR_RETURN_IMPL(name, decl, expr) \
  auto name = (expr);                              \
  if (!name.ok()) return name.status();            \
  decl = std::move(name).value()
