// WatchedStop: the stop signal that a command's outputs watch, handed to
// the long steps before the writing (the reading of a sheet, the analysis,
// the search for a design's columns), so that a stop that arrives while
// they run ends the command before anything is written.
#pragma once

#include "base/stop_signal.h"
#include "platform/output_files.h"

namespace l8 {

class WatchedStop : public StopSignal {
 public:
  // *outputs must outlive this object.
  explicit WatchedStop(OutputFiles& outputs) : outputs_(outputs) {}
  int PendingStop() override { return outputs_.CheckStop().signal_number(); }

 private:
  OutputFiles& outputs_;
};

}  // namespace l8
