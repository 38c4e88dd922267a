// RenderStop: the stop signal as a long rendering looks at it. The page of a
// sheet with millions of observations has a table cell for each of them, so
// its tables count the cells they make and look at the signal once every so
// many, and the page ends with Status::Stopped rather than rendering on.
#pragma once

#include <cstddef>

#include "base/status.h"
#include "base/stop_signal.h"

namespace l8 {

class RenderStop {
 public:
  // Looks at `stop` (null: never stopped), which must outlive this object.
  explicit RenderStop(StopSignal* stop) : stop_(stop) {}

  static constexpr std::size_t kCellsPerLook = 1024;

  // Counts one cell made; looks at the signal once every kCellsPerLook
  // cells. True once the stop has been seen (then it is not looked at
  // again), so that a loop over cells may end there.
  bool Cell() {
    if (++cells_ < kCellsPerLook) return signal_ != 0;
    cells_ = 0;
    return Look();
  }
  // Looks at the signal now (between the parts of a page). True once the
  // stop has been seen.
  bool Look() {
    if (signal_ == 0 && stop_ != nullptr) signal_ = stop_->PendingStop();
    return signal_ != 0;
  }
  // Whether the stop has been seen (without looking again).
  bool stopped() const { return signal_ != 0; }
  // Status::Stopped with the signal's number once the stop has been seen,
  // else ok.
  Status status() const { return signal_ != 0 ? Status::Stopped(signal_) : Status::Ok(); }

 private:
  StopSignal* stop_ = nullptr;
  std::size_t cells_ = 0;
  int signal_ = 0;
};

// RenderStop::Cell() on `stop` when there is one; false for none.
inline bool CellStopped(RenderStop* stop) { return stop != nullptr && stop->Cell(); }

}  // namespace l8
