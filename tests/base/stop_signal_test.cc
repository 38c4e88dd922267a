// A stop signal ends a run at once wherever it arrives: while the input
// files are read item by item, while the data are analysed, and while the
// output files are built and put into place. Nothing is read, written or
// renamed after it, and the files written so far keep what they had.
#include "base/stop_signal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "cli/run_outputs.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "fakes/scripted_console.h"
#include "platform/clock.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

// What one run left behind.
struct Outcome {
  int status = -1;
  int checks = 0;                      // how often the run looked at the stop flag
  std::vector<std::string> opens;      // the file system's log of opens
  std::vector<std::string> writes;     // the output files put into place, in order
  std::map<std::string, std::string> written;  // every report and the picture
  std::vector<std::string> errors;     // error lines
};

// SPLD7 with the plot and every output file, interactive or in batch, with
// the stop flag raised from check `stop_at` on (0: never).
Outcome RunStoppedAt(bool batch, int stop_at) {
  std::vector<std::string> answers;
  RunOptions options;
  if (batch) {
    BatchAnswers b;
    b.graphics = "1";
    b.parameter_file = b.parameter_path = "SPLD7.PAR";
    b.nominal = "1,1,1,1,1";
    options.batch = b;
  } else {
    answers = {"1", "", "", "1", "1,1,1,1,1", "1,2,1,2,1", "0,0,0,0,0"};
  }
  options.json_path = "r.json";
  options.html_path = "r.html";
  options.effects_svg_path = "r.svg";
  ScriptedConsole console(answers);
  console.StopAtCheck(stop_at, SIGINT);
  MemoryFileSystem files;
  files.Add("SPLD7.PAR", ExampleFile("SPLD7.PAR"));
  files.Add("SPLD7.DAT", ExampleFile("SPLD7.DAT"));
  MemoryOutputFiles outputs;
  FixedClock clock(FixedReading());
  Outcome o;
  o.status = RunProgram(console, files, clock, options, outputs, /*trace=*/false);
  o.checks = console.stop_checks();
  o.opens = files.opens();
  o.writes = outputs.writes();
  for (const std::string& open : o.opens) {
    if (open.rfind("write ", 0) == 0) o.written[open.substr(6)] = files.Contents(open.substr(6));
  }
  o.errors = console.errors();
  return o;
}

template <typename T>
bool IsPrefix(const T& part, const T& whole) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

TEST(StopSignalTest, AStopAtAnyCheckEndsTheRunThereAndPutsNothingMoreInPlace) {
  for (bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch run" : "interactive run");
    const Outcome full = RunStoppedAt(batch, 0);
    ASSERT_EQ(full.status, 0);
    ASSERT_EQ(full.writes, (std::vector<std::string>{"r.json", "r.html", "r.svg"}));
    // At least one check per item of the two input files (about 30 items
    // each) and one per run of the data phase.
    ASSERT_GT(full.checks, 60);
    for (int at = 1; at <= full.checks; ++at) {
      SCOPED_TRACE("stop at check " + std::to_string(at));
      const Outcome stopped = RunStoppedAt(batch, at);
      EXPECT_EQ(stopped.status, 128 + SIGINT);
      // The one line that says why the run ended.
      EXPECT_EQ(stopped.errors, std::vector<std::string>{"l8static: stopped by SIGINT (Ctrl-C)"});
      // Nothing asked, read or opened after the stop ...
      EXPECT_EQ(stopped.checks, at);
      EXPECT_TRUE(IsPrefix(stopped.opens, full.opens));
      // ... nothing renamed into place after it: the last file never ...
      EXPECT_TRUE(IsPrefix(stopped.writes, full.writes));
      EXPECT_LT(stopped.writes.size(), full.writes.size());
      // ... and every report holds what it had when the stop came.
      for (const auto& [name, text] : stopped.written) {
        EXPECT_TRUE(IsPrefix(text, full.written.at(name))) << name;
      }
    }
  }
}

}  // namespace
}  // namespace l8
