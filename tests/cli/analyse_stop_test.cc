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

// The end of `request` on the L9 sample sheet with the outputs watching `stop`.
CommandEnd RunWatched(const AnalyseRequest& request, StopSignal* stop, MemoryOutputFiles* outputs) {
  MemoryFileSystem inputs;
  inputs.Add("l9.csv", L9MachiningSheet());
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

}  // namespace
}  // namespace l8
