// Fuzz target: the measurement-file reader on any bytes (header phase,
// counts with their console lines, the eight runs with their run-log
// lines and the lines of their values, the values left after them, the
// consistency check), then the S/N pass and Tables 4.4 and 4.5
// over what was read. The first byte picks the S/N characteristic.
#include <cstddef>
#include <cstdint>
#include <string>

#include "classic/data_tables.h"
#include "classic/factor_tables.h"
#include "classic/l8_array.h"
#include "classic/measurement_data.h"
#include "classic/measurement_header.h"
#include "classic/observation_log.h"
#include "classic/sn_ratios.h"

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
  l8::ItemCursor file(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), "F.DAT");
  NullSink sink;
  l8::OutputStream log(&sink, 0);
  l8::OutputStream console(&sink, 80);
  l8::ObservationTable table;
  if (!l8::ReadMeasurementHeader(file, &table).ok()) return 0;
  l8::CountsLines lines;
  if (!l8::ReadMeasurementCounts(file, sn_kind, &table, &lines).ok()) return 0;
  lines.summary.WriteTo(console);
  lines.echo.WriteTo(console);
  l8::ValueLines value_lines;
  for (int run = 1; run <= 8; ++run) {
    const l8::Status read = l8::ReadMeasurementRun(file, run, &table, &value_lines);
    l8::WriteObservationLines(table, run, log);
    if (!read.ok()) return 0;
    l8::WriteTable44Row(table, run, log);
  }
  if (!l8::CheckNoValuesLeft(file, table, &value_lines).ok()) return 0;
  if (l8::DataInconsistent(table, sn_kind)) return 0;
  l8::WriteExtremesLine(table, log);
  l8::L8Array array;
  l8::BuildCodedArray(l8::ExperimentDesign{}, &array);
  l8::AnovaResult anova;
  for (int run = 1; run <= 8; ++run) {
    if (!l8::ComputeSnRatio(table, sn_kind, run, &anova).ok()) return 0;
    l8::WriteTable45Row(array, table, anova, run, log);
  }
  return 0;
}
