// The analyse command ended by a stop signal that its outputs watch, at
// each of the checks a run makes: its line and status, and nothing written.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "cli/analyse_command.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "support/command_end.h"
#include "support/sample_files.h"
#include "support/stop_at.h"

namespace l8 {
namespace {

// A confirmation sheet of 2,000 rows (about 70 KiB), each a setting of the
// L9 sample sheet with two readings.
std::string LongConfirmationSheet() {
  std::string text = "Speed,Feed,Depth,Tool,y1,y2\n";
  for (int r = 0; r < 1000; ++r) text += "low,fine,shallow,carbide,2.1,2.3\nhigh,mid,shallow,cermet,2.4,2.2\n";
  return text;
}

// The end of `request` on the L9 sample sheet (and the long confirmation
// sheet as c.csv) with the outputs watching `stop`.
CommandEnd RunWatched(const AnalyseRequest& request, StopSignal* stop, MemoryOutputFiles* outputs) {
  MemoryFileSystem inputs;
  inputs.Add("l9.csv", L9MachiningSheet());
  inputs.Add("c.csv", LongConfirmationSheet());
  outputs->WatchStop(stop);
  return EndOf(RunAnalyse(request, inputs, *outputs, "1.0.0"));
}

TEST(AnalyseStopTest, AStopAtAnyCheckEndsTheRunWithNothingWritten) {
  AnalyseRequest request;
  request.sheet = "l9.csv";
  request.json = "l9.json";
  request.pool = "up";
  StopAt never(0);
  MemoryOutputFiles unstopped;
  ASSERT_EQ(RunWatched(request, &never, &unstopped).exit_status, 0);
  ASSERT_FALSE(unstopped.writes().empty());
  // The analysis alone makes more than a few checks; the last is the write's.
  ASSERT_GT(never.checks(), 5);
  for (int at = 1; at <= never.checks(); ++at) {
    StopAt stop(at);
    MemoryOutputFiles outputs;
    const CommandEnd end = RunWatched(request, &stop, &outputs);
    EXPECT_EQ(end.exit_status, 128 + SIGTERM) << at;
    EXPECT_EQ(end.err, "l8static: stopped by SIGTERM\n") << at;
    EXPECT_TRUE(outputs.writes().empty()) << at;
  }
}

// The confirmation sheet is read looking at the stop on every row: a stop
// raised at any of those looks ends the run as any other.
TEST(AnalyseStopTest, AStopWhileTheConfirmationSheetIsReadEndsTheRun) {
  AnalyseRequest request;
  request.sheet = "l9.csv";
  request.json = "l9.json";
  StopAt without(0);
  MemoryOutputFiles first;
  ASSERT_EQ(RunWatched(request, &without, &first).exit_status, 0);
  request.confirm = "c.csv";
  StopAt with(0);
  MemoryOutputFiles second;
  const CommandEnd confirmed = RunWatched(request, &with, &second);
  ASSERT_EQ(confirmed.exit_status, 0) << confirmed.err;
  ASSERT_GE(with.checks() - without.checks(), 2000);
  for (int at = without.checks() - 2; at <= with.checks(); at += 97) {
    StopAt stop(at);
    MemoryOutputFiles outputs;
    const CommandEnd end = RunWatched(request, &stop, &outputs);
    EXPECT_EQ(end.exit_status, 128 + SIGTERM) << at;
    EXPECT_EQ(end.err, "l8static: stopped by SIGTERM\n") << at;
    EXPECT_TRUE(outputs.writes().empty()) << at;
  }
}

}  // namespace
}  // namespace l8
