// Fuzz target: a whole run in memory with a fuzzed parameter file and a
// fuzzed measurement file (split at the first NUL byte) and fixed answers.
// Every input must end with an exit status of 0, 1 or 2.
#include <cstddef>
#include <cstdint>
#include <string>

#include "run/clock.h"
#include "run/memory_file_system.h"
#include "run/run_sequence.h"
#include "run/scripted_console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t split = input.find('\0');
  std::string parameters = input.substr(0, split);
  std::string measurements = split == std::string::npos ? "" : input.substr(split + 1);
  l8::MemoryFileSystem files;
  files.Add("F.PAR", parameters);
  files.Add("F.DAT", measurements);
  l8::ScriptedConsole console({"1", "F.PAR", "", "1", "1,2,1,2,1,2,1", "0,0,0,0,0,0,0",
                               "1,1,1,1,1", "0,0,0,0,0"});
  l8::FixedClock clock(l8::ClockReading{});
  int status = l8::RunProgram(console, files, clock);
  if (status < 0 || status > 2) __builtin_trap();
  return 0;
}
