// Fuzz target: the measurement-file reader on any bytes (header phase,
// counts, the eight runs with their run-log lines, the consistency check),
// then the S/N pass and Tables 4.4 and 4.5 over what was read. The first
// byte picks the S/N characteristic and the trace switch.
#include <cstddef>
#include <cstdint>
#include <string>

#include "analysis/sn_ratios.h"
#include "design/l8_array.h"
#include "measure/observation_table.h"
#include "report/data_tables.h"
#include "report/factor_tables.h"
#include "run/console_session.h"
#include "run/scripted_console.h"

namespace {

class NullSink : public l8::LineSink {
 public:
  void Put(std::string_view) override {}
  void EndLine() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int sn_kind = 1 + data[0] % 5;
  const bool trace = (data[0] & 0x80) != 0;
  l8::ItemCursor file(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  l8::ScriptedConsole device;
  l8::ConsoleSession console(&device);
  NullSink sink;
  l8::OutputStream log(&sink, 0);
  l8::ObservationTable table;
  if (!l8::ReadMeasurementHeader(file, &table).ok()) return 0;
  if (!l8::ReadMeasurementCounts(file, sn_kind, trace, console, &table).ok()) return 0;
  for (int run = 1; run <= 8; ++run) {
    if (!l8::ReadMeasurementRun(file, run, trace, console, log, &table).ok()) return 0;
    l8::WriteTable44Row(table, run, log);
  }
  if (!l8::CheckConsistency(table, sn_kind, console, log).ok()) return 0;
  l8::L8Array array;
  l8::LoadArray(&array);
  l8::DeriveLevels(&array);
  l8::AnovaResult anova;
  for (int run = 1; run <= 8; ++run) {
    if (!l8::ComputeSnRatio(table, sn_kind, run, &anova).ok()) return 0;
    l8::WriteTable45Row(array, table, anova, run, log);
  }
  return 0;
}
