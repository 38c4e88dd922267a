// StopAt: a fake stop signal for the tests, raised from a chosen check on.
#pragma once

#include <csignal>

#include "base/stop_signal.h"

namespace l8 {

// Raised (with SIGTERM) from its check number `at` on, counting from 1;
// 0 never raises. Keeps the count of the checks; Lower() takes the stop
// back, so a test can see where a reader stands after it.
class StopAt : public StopSignal {
 public:
  explicit StopAt(int at) : at_(at) {}
  int PendingStop() override {
    ++checks_;
    return at_ != 0 && checks_ >= at_ ? SIGTERM : 0;
  }
  void Lower() { at_ = 0; }
  int checks() const { return checks_; }

 private:
  int at_;
  int checks_ = 0;
};

}  // namespace l8
