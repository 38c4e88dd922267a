// The classic run reaches the outputs beside its reports only through the
// RunEndOutputs seam: watched while the run lasts, checked before the first
// report is replaced, written after the end-of-run listing with the run's
// records, and never written after a refused check.
#include "classic/run_end_outputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/run_sequence.h"
#include "platform/clock.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

// Records what the run asks of its outputs, with what the run's files and
// console held at that moment.
class RecordingOutputs : public RunEndOutputs {
 public:
  RecordingOutputs(const MemoryFileSystem& files, const ScriptedConsole& console,
                   Status check)
      : files_(files), console_(console), check_(std::move(check)) {}
  void WatchStop(StopSignal* stop) override { calls.push_back(stop ? "watch" : "unwatch"); }
  Status Check(const RunState&, FileSystem&, const std::vector<NamedFile>& guarded) override {
    calls.push_back("check " + std::to_string(guarded.size()) + " guarded, report 1: " +
                    files_.Contents("SPLD71.OUT"));
    return check_;
  }
  Status Write(const RunState& state) override {
    const bool listed = console_.transcript().find("YOUR OUTPUT FILES ARE") != std::string::npos;
    calls.push_back("write " + state.BASENAME + (listed ? " after the listing" : ""));
    return Status::Ok();
  }
  std::vector<std::string> calls;

 private:
  const MemoryFileSystem& files_;
  const ScriptedConsole& console_;
  Status check_;
};

TEST(RunEndOutputsTest, RunChecksBeforeItReplacesAReportAndWritesAtItsEnd) {
  const std::string refusal = "l8static: --json X would replace the parameter file X";
  struct Case {
    Status check;
    int exit_status;
    std::vector<std::string> calls;
  } cases[] = {
      {Status::Ok(), 0,
       {"watch", "check 11 guarded, report 1: earlier report", "write SPLD7 after the listing",
        "unwatch"}},
      {Status::Error(refusal), 2,
       {"watch", "check 11 guarded, report 1: earlier report", "unwatch"}},
  };
  for (const Case& c : cases) {
    ScriptedConsole console({"", "", "", "1", "1,1,1,1,1", "0,0,0,0,0"});
    MemoryFileSystem files;
    files.Add("SPLD7.PAR", ExampleFile("SPLD7.PAR"));
    files.Add("SPLD7.DAT", ExampleFile("SPLD7.DAT"));
    files.Add("SPLD71.OUT", "earlier report");
    FixedClock clock(FixedReading());
    RecordingOutputs outputs(files, console, c.check);
    EXPECT_EQ(RunProgram(console, files, clock, RunOptions(), &outputs, false), c.exit_status);
    EXPECT_EQ(outputs.calls, c.calls);
    if (!c.check.ok()) {
      EXPECT_EQ(files.Contents("SPLD71.OUT"), "earlier report");
      EXPECT_EQ(console.errors(), std::vector<std::string>{refusal});
    }
  }
}

}  // namespace
}  // namespace l8
