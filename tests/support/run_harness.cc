// The in-memory whole-run harness of the tests.
#include "support/run_harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/run_outputs.h"
#include "platform/clock.h"

namespace l8 {

// Runs the whole program against fakes built afresh for each run, then hands the fakes back so
// that a test can look at what was written. The RunScripted overloads and RunWithOptions differ
// only in the clock, options and trace switch they pass to the one Run function. ExampleFile
// supplies real input, and ReportLines cuts a report up for comparison.
ClockReading FixedReading() {
  ClockReading reading;
  reading.year = 1995;
  reading.month = 10;
  reading.day = 23;
  reading.hour = 14;
  reading.minute = 5;
  return reading;
}

ScriptedRun RunScripted(const std::map<std::string, std::string>& input_files,
                        const std::vector<std::string>& answers) {
  FixedClock clock(FixedReading());
  return RunScripted(input_files, answers, clock);
}

namespace {

// The clock is borrowed for the call only, while the console and both file stores move out with
// the result.
ScriptedRun Run(const std::map<std::string, std::string>& input_files,
                const std::vector<std::string>& answers, Clock& clock,
                const RunOptions& options, bool trace) {
  ScriptedRun run;
  run.console = std::make_unique<ScriptedConsole>(answers);
  run.files = std::make_unique<MemoryFileSystem>();
  run.outputs = std::make_unique<MemoryOutputFiles>();
  // The inputs go into the same store that the reports are read from, and must be there before the
  // program starts.
  for (const auto& [name, contents] : input_files) run.files->Add(name, contents);
  run.exit_status = RunProgram(*run.console, *run.files, clock, options, *run.outputs, trace);
  return run;
}

}  // namespace

ScriptedRun RunScripted(const std::map<std::string, std::string>& input_files,
                        const std::vector<std::string>& answers, Clock& clock, bool trace) {
  return Run(input_files, answers, clock, RunOptions(), trace);
}

ScriptedRun RunWithOptions(const std::map<std::string, std::string>& input_files,
                           const std::vector<std::string>& answers, const RunOptions& options) {
  FixedClock clock(FixedReading());
  return Run(input_files, answers, clock, options, /*trace=*/false);
}

std::string ExampleFile(const std::string& name) {
  // Binary mode keeps each CR LF as it is in the file.
  std::ifstream in(std::string(L8_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing example " << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ReportLines(const MemoryFileSystem& files, const std::string& name) {
  EXPECT_TRUE(files.Exists(name)) << "missing report " << name;
  const std::string& text = files.Contents(name);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // An empty report gives no lines. "A\r\n\r\nB\r\n" gives "A", "" and "B": the blank line is
  // kept, and the final line end adds no extra entry.
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << name << " does not end with CR LF";
      // The unfinished tail is still returned, so a later comparison can show it.
      lines.push_back(text.substr(start));
      break;
    }
    std::string line = text.substr(start, end - start);
    EXPECT_EQ(line.find('\n'), std::string::npos) << name << ": bare LF in " << line;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

}  // namespace l8
