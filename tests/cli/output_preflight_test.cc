// The output paths of a run are checked before the first report is
// replaced: a path that cannot be written, or that names an input, a report,
// the picture or another output of the run, ends the run with one line and
// nothing replaced.
#include "cli/output_preflight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/guarded_files.h"
#include "cli/run_outputs.h"
#include "platform/clock.h"
#include "platform/output_target.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

// Feeds sets of output paths to CheckOutputPaths and CheckPrintedOutput, with in-memory files
// standing in for the disk, and compares the one refusal line and exit status 2, or their absence.
// The files to protect come from GuardedFiles, which derives them from a RunState, or from a list
// written out in the test. Paths are compared through the Identity of the output files, which the
// tests override or set to imitate links and redirected descriptors. The last tests go through
// RunProgram to show that a refusal comes before anything is opened for writing, and that the
// run's lock covers the output writes.
struct Paths {
  const char* json;
  const char* html;
  const char* svg;
};

RunOptions OptionsWith(const Paths& paths) {
  RunOptions options;
  options.json_path = paths.json;
  options.html_path = paths.html;
  options.effects_svg_path = paths.svg;
  return options;
}

// Output files in memory where the path LINK is a link to TARGET.
class LinkedOutputs : public MemoryOutputFiles {
 public:
  // LINK and TARGET get one identity, so --html LINK and --effects-svg TARGET collide although
  // their texts differ; other paths keep the identity the base class gives them.
  std::string Identity(const std::string& path) override {
    return path == "LINK" ? "TARGET" : MemoryOutputFiles::Identity(path);
  }
};

// Each row gives the three paths, whether a picture is saved, and the expected line. Report and
// picture names follow from BASENAME X, as in X9.OUT and XPLOT.SVG, so no such file has to exist
// for its name to be refused.
TEST(OutputPreflightTest, OutputMayNotNameAnInputAReportThePictureOrAnotherOutput) {
  RunState state;
  state.BASENAME = "X";
  state.PARNAME = "X.PAR";
  state.DATNAME = "RUN.DAT";
  state.measurement_open_name = "RUN.DAT";
  struct Case {
    Paths paths;
    bool graphics;
    const char* line;  // null: accepted
  } cases[] = {
      {{"X.PAR", "", ""}, false, "--json X.PAR would replace the parameter file X.PAR"},
      {{"", "RUN.DAT", ""}, false, "--html RUN.DAT would replace the measurement file RUN.DAT"},
      {{"", "", "X9.OUT"}, false, "--effects-svg X9.OUT would replace the report file X9.OUT"},
      {{"", "", "XPLOT.SVG"}, true,
       "--effects-svg XPLOT.SVG would replace the picture file XPLOT.SVG"},
      {{"", "", "XPLOT.SVG"}, false, nullptr},  // no picture is saved
      {{"same", "same", ""}, false, "--html same would replace the output of --json"},
      {{"a", "b", "a"}, false, "--effects-svg a would replace the output of --json"},
      {{"", "LINK", "TARGET"}, false, "--effects-svg TARGET would replace the output of --html"},
      {{"-", "-", "-"}, false, nullptr},  // standard output is no file
      {{"r.json", "", "nofolder/p.svg"}, false,
       "cannot write nofolder/p.svg: Permission denied"},
      {{"r.json", "r.html", "r.svg"}, true, nullptr},
  };
  for (const Case& c : cases) {
    // The state is shared by the rows, so the flag is set anew each time, before GuardedFiles
    // reads it. That is why XPLOT.SVG is refused in one row and accepted in the next.
    state.NOGRAPH = !c.graphics;
    MemoryFileSystem files;
    LinkedOutputs outputs;
    // This is set for every row but matters only to the one that names the path; there r.json is
    // fine and the later path alone ends the check.
    outputs.MakeUnwritable("nofolder/p.svg");
    const OutputPaths paths{c.paths.json, c.paths.html, c.paths.svg, "", {}};
    Status status = CheckOutputPaths(paths, outputs, files, GuardedFiles(state));
    const std::string what = std::string(c.paths.json) + "|" + c.paths.html + "|" + c.paths.svg;
    if (!c.line) {
      // The message is evaluated only when the expectation fails, so front() is not called on the
      // lines of an accepted check.
      EXPECT_TRUE(status.ok()) << what << ": " << status.lines().front();
      continue;
    }
    // Comparing the whole vector also proves that a refusal gives a single line.
    EXPECT_EQ(status.lines(), std::vector<std::string>{std::string("l8static: ") + c.line})
        << what;
    EXPECT_EQ(status.exit_status(), 2) << what;
  }
}

TEST(OutputPreflightTest, TheSheetMayNotNameAnInputAReportOrAnotherOutput) {
  RunState state;
  state.BASENAME = "X";
  state.PARNAME = "X.PAR";
  state.DATNAME = state.measurement_open_name = "RUN.DAT";
  state.NOGRAPH = true;
  const struct {
    const char* json;
    const char* sheet;
    const char* line;  // null: accepted
  } cases[] = {
      {"", "X.PAR", "--sheet X.PAR would replace the parameter file X.PAR"},
      {"", "RUN.DAT", "--sheet RUN.DAT would replace the measurement file RUN.DAT"},
      {"", "X3.OUT", "--sheet X3.OUT would replace the report file X3.OUT"},
      {"s.csv", "s.csv", "--sheet s.csv would replace the output of --json"},
      {"-", "s.csv", nullptr},
  };
  for (const auto& c : cases) {
    // The sheet is the fourth path; the page and plot stay empty, meaning not asked for.
    const OutputPaths paths{c.json, "", "", c.sheet, {}};
    MemoryFileSystem files;
    MemoryOutputFiles outputs;
    const Status status = CheckOutputPaths(paths, outputs, files, GuardedFiles(state));
    if (!c.line) {
      EXPECT_TRUE(status.ok()) << c.sheet;
      continue;
    }
    EXPECT_EQ(status.lines(), std::vector<std::string>{std::string("l8static: ") + c.line});
    EXPECT_EQ(status.exit_status(), 2);
  }
}

// A descriptor is judged by the file behind it, so the refusal says that the path is the guarded
// file, not that it would replace it. The line also names the stream: descriptors 1 and 2 by their
// usual names, others by number, as in descriptor 5.
TEST(OutputPreflightTest, DescriptorIsComparedByTheFileItIsOpenOn) {
  RunState state;
  state.BASENAME = "X";
  state.PARNAME = "X.PAR";
  state.DATNAME = state.measurement_open_name = "RUN.DAT";
  state.NOGRAPH = true;
  const struct {
    const char* json;
    const char* html;
    const char* open_on;  // the file the descriptor path of the two is open on; "" for none
    const char* line;     // null: accepted
  } cases[] = {
      {"-", "", "X.PAR", "--json - (standard output) is the parameter file X.PAR"},
      {"/dev/stdout", "", "RUN.DAT",
       "--json /dev/stdout (standard output) is the measurement file RUN.DAT"},
      {"", "/dev/fd/5", "RUN.DAT", "--html /dev/fd/5 (descriptor 5) is the measurement file RUN.DAT"},
      {"", "/proc/self/fd/1", "X3.OUT",
       "--html /proc/self/fd/1 (standard output) is the report file X3.OUT"},
      {"/dev/stderr", "", "X.PAR", "--json /dev/stderr (standard error) is the parameter file X.PAR"},
      {"/dev/stdin", "", "X.PAR", "--json /dev/stdin (descriptor 0) is the parameter file X.PAR"},
      // A terminal, a pipe or a device: nothing to compare.
      {"-", "", "", nullptr},
      {"-", "", "r.txt", nullptr},
      // What a descriptor is written into is not replaced: no other output
      // takes its place.
      {"r.json", "/dev/fd/5", "r.json", nullptr},
  };
  for (const auto& c : cases) {
    const OutputPaths paths{c.json, c.html, "", "", {}};
    MemoryFileSystem files;
    MemoryOutputFiles outputs;
    // The identity goes to whichever of the two paths is a descriptor. For r.json with /dev/fd/5
    // the first is an ordinary file, so it is /dev/fd/5 that is open on r.json.
    outputs.SetIdentity(DescriptorOfPath(c.json) >= 0 ? c.json : c.html, c.open_on);
    const Status status = CheckOutputPaths(paths, outputs, files, GuardedFiles(state));
    const std::string what = std::string(c.json) + "|" + c.html;
    if (!c.line) {
      EXPECT_TRUE(status.ok()) << what;
      continue;
    }
    EXPECT_EQ(status.lines(), std::vector<std::string>{std::string("l8static: ") + c.line}) << what;
    EXPECT_EQ(status.exit_status(), 2) << what;
  }
}

TEST(OutputPreflightTest, StandardOutputThatTheRunPrintsOnIsComparedWithItsFiles) {
  // The optional third text is the path shown to the user, while the second is the one compared:
  // standard output open on c.csv is reported as data/c.csv.
  const std::vector<NamedFile> guarded = {{"the sheet", "s.csv"},
                                          {"the confirmation sheet", "c.csv", "data/c.csv"}};
  const struct {
    const char* open_on;  // what standard output is open on; "" for none
    const char* line;     // null: accepted
  } cases[] = {
      {"s.csv", "standard output is the sheet s.csv"},
      {"c.csv", "standard output is the confirmation sheet data/c.csv"},
      {"summary.txt", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files;
    MemoryOutputFiles outputs;
    // No option names this output, so its identity is set under /dev/stdout and the expected line
    // starts with standard output itself.
    outputs.SetIdentity("/dev/stdout", c.open_on);
    const Status status = CheckPrintedOutput(outputs, files, guarded);
    if (!c.line) {
      EXPECT_TRUE(status.ok()) << c.open_on;
      continue;
    }
    EXPECT_EQ(status.lines(), std::vector<std::string>{std::string("l8static: ") + c.line});
    EXPECT_EQ(status.exit_status(), 2);
  }
}

// The interactive run of SPLD7 with the output paths of `options`.
struct OutputRun {
  int exit_status = -1;
  ScriptedConsole console{{"", "", "", "1", "1,1,1,1,1", "0,0,0,0,0"}};
  MemoryFileSystem files;
  MemoryOutputFiles outputs;
};

// Does the whole run in one call, so a caller that wants an unwritable path must set it on
// run->outputs beforehand. The results are left in the run for inspection.
void RunSpld7(OutputRun* run, const RunOptions& options) {
  run->files.Add("SPLD7.PAR", ExampleFile("SPLD7.PAR"));
  run->files.Add("SPLD7.DAT", ExampleFile("SPLD7.DAT"));
  // An existing report makes a replacement visible: its text would change.
  run->files.Add("SPLD71.OUT", "earlier report");
  FixedClock clock(FixedReading());
  run->exit_status = RunProgram(run->console, run->files, clock, options, run->outputs, false);
}

TEST(OutputPreflightTest, RefusedOutputPathReplacesNothing) {
  struct Case {
    Paths paths;
    const char* unwritable;
    const char* line;
  } cases[] = {
      {{"SPLD7.PAR", "", ""}, "", "--json SPLD7.PAR would replace the parameter file SPLD7.PAR"},
      {{"", "SPLD71.OUT", ""}, "", "--html SPLD71.OUT would replace the report file SPLD71.OUT"},
      {{"r", "", "r"}, "", "--effects-svg r would replace the output of --json"},
      {{"r.json", "", "no/p.svg"}, "no/p.svg", "cannot write no/p.svg: Permission denied"},
  };
  for (const Case& c : cases) {
    OutputRun run;
    run.outputs.MakeUnwritable(c.unwritable);
    RunSpld7(&run, OptionsWith(c.paths));
    EXPECT_EQ(run.exit_status, 2) << c.line;
    EXPECT_EQ(run.console.errors(), std::vector<std::string>{std::string("l8static: ") + c.line});
    EXPECT_EQ(run.files.Contents("SPLD71.OUT"), "earlier report") << c.line;
    // Opens are recorded with their mode first, and rfind at position 0 tests just that prefix.
    // Reading the inputs is allowed; opening anything for writing is not.
    for (const std::string& open : run.files.opens()) {
      EXPECT_EQ(open.rfind("write ", 0), std::string::npos) << open << " for " << c.line;
    }
    // In the last row r.json could have been written, yet it must not be, because no/p.svg is
    // refused first.
    EXPECT_TRUE(run.outputs.writes().empty()) << c.line;
  }
}

TEST(OutputPreflightTest, LockIsHeldUntilTheLastOutputIsWritten) {
  // Each output looks for the lock as a second run would.
  class LockProbe : public MemoryOutputFiles {
   public:
    explicit LockProbe(MemoryFileSystem* files) : files_(files) {}
    Status Write(const std::string& path, std::string_view contents) override {
      std::unique_ptr<FileLock> lock;
      // Getting the lock means that the run no longer holds it, so the path is noted as written
      // unprotected. A lock obtained here goes out of scope when Write returns.
      if (files_->TryLock(".SPLD7.lock", &lock)) unlocked_.push_back(path);
      return MemoryOutputFiles::Write(path, contents);
    }
    std::vector<std::string> unlocked_;

   private:
    // Not owned; it points into the run, which is declared before the probe and so outlives it.
    MemoryFileSystem* files_;
  };
  OutputRun run;
  LockProbe outputs(&run.files);
  // RunSpld7 would write to the run's own outputs, so the inputs are added and the program started
  // here with the probe instead.
  run.files.Add("SPLD7.PAR", ExampleFile("SPLD7.PAR"));
  run.files.Add("SPLD7.DAT", ExampleFile("SPLD7.DAT"));
  FixedClock clock(FixedReading());
  EXPECT_EQ(RunProgram(run.console, run.files, clock, OptionsWith({"r.json", "r.html", "r.svg"}),
                       outputs, false),
            0);
  // Without this check an empty unlocked_ could also mean that nothing was written.
  EXPECT_EQ(outputs.writes(), (std::vector<std::string>{"r.json", "r.html", "r.svg"}));
  EXPECT_TRUE(outputs.unlocked_.empty());
  std::unique_ptr<FileLock> lock;
  EXPECT_TRUE(run.files.TryLock(".SPLD7.lock", &lock)) << "released at the end of the run";
}

}  // namespace
}  // namespace l8
