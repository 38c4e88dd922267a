// Test harness: runs the whole program in memory over a scripted console,
// an in-memory file system and a fixed clock (10-23-95 14:05).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "classic/run_options.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "fakes/scripted_console.h"
#include "platform/clock.h"
#include "support/expect_lines.h"  // Visible, ExpectLines

namespace l8 {

struct ScriptedRun {
  int exit_status = -1;
  std::unique_ptr<ScriptedConsole> console;  // transcript, waits, clears
  std::unique_ptr<MemoryFileSystem> files;   // input files and every report
  std::unique_ptr<MemoryOutputFiles> outputs;  // files of --json, --html, --effects-svg
};

// Runs the program once with `input_files` present and `answers` typed, one
// per keyboard question, the trace switch off whatever the build's setting.
ScriptedRun RunScripted(const std::map<std::string, std::string>& input_files,
                        const std::vector<std::string>& answers);
// The same with the clock given, and the trace switch.
ScriptedRun RunScripted(const std::map<std::string, std::string>& input_files,
                        const std::vector<std::string>& answers, Clock& clock,
                        bool trace = false);
// The fixed clock of RunScripted, 10-23-95 14:05.
ClockReading FixedReading();

// The same with command-line options (the fixed clock, the trace switch
// off): a batch run when options.batch is set (`answers` is then normally
// empty), and the output files kept in `outputs`.
ScriptedRun RunWithOptions(const std::map<std::string, std::string>& input_files,
                           const std::vector<std::string>& answers, const RunOptions& options);

// The text of a file of the examples folder.
std::string ExampleFile(const std::string& name);

// A report file split into its lines; each line must end with CR LF (a
// missing final line end or a bare LF fails the calling test).
std::vector<std::string> ReportLines(const MemoryFileSystem& files, const std::string& name);

}  // namespace l8
