// The outputs of a classic run that its command line names: the results
// document (--json), the report page (--html), the presentation plot
// (--effects-svg) and the experiment as an analysis sheet (--sheet),
// checked before the run's first report is replaced and written at its end;
// and the run that writes them.
#pragma once

#include "analysis/statistics_options.h"
#include "base/status.h"
#include "classic/run_end_outputs.h"
#include "classic/run_options.h"
#include "classic/run_state.h"
#include "cli/output_paths.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/output_files.h"
#include "results/gather_results.h"
#include "results/run_results.h"

namespace l8 {

// The output paths the run's options name.
OutputPaths OutputPathsOf(const RunOptions& options);

// The results record of the run with its statistics (with the confidence
// and confirmation runs of `statistics`). Fails when a statistic cannot be
// computed.
Status BuildResults(const RunState& state, const RunOptions& options,
                    const StatisticsOptions& statistics, RunResults* results);

// The outputs of `options`, written to `outputs` (paths from the folder the
// program was started in). Check refuses a sheet (--sheet) whose factors it
// cannot name (ClassicSheetProblem), then, for a batch run that prints its
// transcript, standard output open on one of the run's files
// (CheckPrintedOutput), then compares each path with the run's files and
// the outputs before it (CheckOutputPaths); Write, at the end of a
// normal run (after the end-of-run listing) or of a run the verdict aborted
// (after its reports are closed), puts the results document, the page, the
// plot and the sheet into place together or not at all, in that order
// (OutputFiles::Commit), and fails with the line of the first file that
// cannot be written, or with Status::Stopped once the watched stop signal
// has arrived (looked at before and after the document is built, and by
// the commit). Without any output path both do nothing.
class ResultOutputs : public RunEndOutputs {
 public:
  ResultOutputs(const RunOptions& options, const StatisticsOptions& statistics,
                OutputFiles& outputs)
      : options_(options), statistics_(statistics), outputs_(outputs) {}
  void WatchStop(StopSignal* stop) override { outputs_.WatchStop(stop); }
  Status Check(const RunState& state, FileSystem& files,
               const std::vector<NamedFile>& guarded) override;
  Status Write(const RunState& state) override;

 private:
  const RunOptions& options_;
  const StatisticsOptions& statistics_;
  OutputFiles& outputs_;
};

// The classic run as `options` ask for it (see classic/run_sequence.h), its
// outputs written to `outputs` through a ResultOutputs. A batch run that
// prints its transcript is refused before its first line when standard
// output is open on its parameter or measurement file ("l8static: standard
// output is the measurement file SPLD7.DAT", status 2), and at the check of
// its outputs when it is open on a report; the trace switch is
// the build's setting unless given, the statistics options the defaults
// unless given.
int RunProgram(Console& console, FileSystem& files, Clock& clock, const RunOptions& options,
               OutputFiles& outputs);
int RunProgram(Console& console, FileSystem& files, Clock& clock, const RunOptions& options,
               OutputFiles& outputs, bool trace);
int RunProgram(Console& console, FileSystem& files, Clock& clock, const RunOptions& options,
               const StatisticsOptions& statistics, OutputFiles& outputs);
int RunProgram(Console& console, FileSystem& files, Clock& clock, const RunOptions& options,
               const StatisticsOptions& statistics, OutputFiles& outputs, bool trace);

}  // namespace l8
