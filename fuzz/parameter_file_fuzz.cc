// Fuzz target: the parameter-file reader on any bytes, with the trace on or
// off. It must end with a Status, never crash, hang or write out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "design/experiment_design.h"
#include "run/console_session.h"
#include "run/scripted_console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool trace = data[0] & 1;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  l8::ScriptedConsole device;
  l8::ConsoleSession console(&device);
  l8::ItemCursor file(text);
  l8::ExperimentDesign design;
  l8::DesignOutcome outcome;
  (void)l8::ReadDesign(file, trace, console, &design, &outcome);
  return 0;
}
