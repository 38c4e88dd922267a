// RunEndOutputs: the files a run writes beside its reports (the results
// document, the report page, the presentation plot). The run sequence knows
// them only through this seam: it has their paths checked before the first
// report is replaced, and has them written at the end of a normal run and of
// a run the verdict aborted. What they hold and how they are written is the
// caller's.
#pragma once

#include <vector>

#include "base/status.h"
#include "base/stop_signal.h"
#include "classic/report_set.h"
#include "classic/run_state.h"
#include "platform/file_system.h"

namespace l8 {

class RunEndOutputs {
 public:
  virtual ~RunEndOutputs() = default;
  // Makes the outputs watch the run's stop signal while the run lasts;
  // nullptr ends the watch.
  virtual void WatchStop(StopSignal* stop) = 0;
  // Checks, changing nothing, that every output can be written, that none
  // would replace one of `guarded` (names in `files`, the run's working
  // folder) and that the experiment read so far (`state`: its design and
  // the measurement header) can be written in each. Fails with the line of
  // the first refused output.
  virtual Status Check(const RunState& state, FileSystem& files,
                       const std::vector<NamedFile>& guarded) = 0;
  // Writes the outputs from what the run computed. Fails with the line of
  // the first output that cannot be built or written, or with
  // Status::Stopped once the watched stop signal has arrived.
  virtual Status Write(const RunState& state) = 0;
};

}  // namespace l8
