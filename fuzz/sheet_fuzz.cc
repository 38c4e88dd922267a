// Fuzz target: the analysis sheet on any bytes. The CSV records of every
// text the reader accepts are written and read back to the same records
// (except a record of one empty field, written as an empty line, and a
// first field that starts with a byte-order mark, which a reader skips);
// an accepted sheet gives runs in standard order, a level within its
// factor's level count for every factor of every run and one observation
// slot per response column, and its identification against the L8 names
// columns of the L8 only. The reader, which reads the common sheet in one
// pass over its bytes, agrees with the records read by ReadCsv: the same
// experiment, bit for bit, or the same refusal.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "doe/orthogonal_array.h"
#include "sheet/array_identity.h"
#include "sheet/csv_reader.h"
#include "sheet/csv_writer.h"
#include "sheet/sheet_reader.h"

namespace {

void CheckRoundTrip(const l8::CsvReading& csv) {
  std::vector<std::vector<std::string>> rows;
  if (!csv.records.empty() && csv.records[0].fields[0].rfind("\xEF\xBB\xBF", 0) == 0) return;
  for (const l8::CsvRecord& record : csv.records) {
    if (record.fields.size() == 1 && record.fields[0].empty()) return;
    rows.push_back(record.fields);
  }
  const l8::CsvReading again = l8::ReadCsv(l8::CsvText(rows));
  if (!again.ok() || again.records.size() != rows.size()) __builtin_trap();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (again.records[r].fields != rows[r]) __builtin_trap();
  }
}

void CheckExperiment(const l8::ArrayExperiment& experiment) {
  for (std::size_t r = 0; r < experiment.runs.size(); ++r) {
    const l8::ArrayRun& run = experiment.runs[r];
    if (run.run != static_cast<int>(r) + 1 || run.levels.size() != experiment.factors.size() ||
        run.observations.size() != experiment.response_names.size()) {
      __builtin_trap();
    }
    for (std::size_t f = 0; f < run.levels.size(); ++f) {
      const int count = static_cast<int>(experiment.factors[f].level_names.size());
      if (run.levels[f] < 1 || run.levels[f] > count) __builtin_trap();
    }
  }
  const auto identity = l8::IdentifyArray(experiment, {l8::L8OrthogonalArray()});
  if (!identity) return;
  for (int column : identity->columns) {
    if (column < 1 || column > 7) __builtin_trap();
  }
}

bool SameExperiment(const l8::ArrayExperiment& a, const l8::ArrayExperiment& b) {
  if (a.response_names != b.response_names || a.runs.size() != b.runs.size() ||
      a.factors.size() != b.factors.size() || a.separator != b.separator) {
    return false;
  }
  for (std::size_t f = 0; f < a.factors.size(); ++f) {
    if (a.factors[f].name != b.factors[f].name ||
        a.factors[f].level_names != b.factors[f].level_names) {
      return false;
    }
  }
  for (std::size_t r = 0; r < a.runs.size(); ++r) {
    const l8::ArrayRun& x = a.runs[r];
    const l8::ArrayRun& y = b.runs[r];
    if (x.run != y.run || x.sheet_row != y.sheet_row || x.levels != y.levels ||
        x.observations.size() != y.observations.size() ||
        std::memcmp(x.observations.data(), y.observations.data(),
                    x.observations.size() * sizeof(double)) != 0) {
      return false;
    }
  }
  return true;
}

// The reading of `bytes` by their CSV records, as the reader did before it
// read the common sheet in place.
void CheckAgainstRecords(const std::string& bytes,
                         const l8::Result<l8::ArrayExperiment>& reading) {
  const l8::CsvDialect dialect = l8::FindCsvDialect(bytes);
  l8::SheetOptions options;
  options.separator = dialect.separator;
  const l8::CsvReading csv = l8::ReadCsv(bytes, dialect.separator, dialect.sep_line);
  if (!csv.ok()) {
    if (reading.ok() || reading.status().message() != csv.error) __builtin_trap();
    return;
  }
  const l8::Result<l8::ArrayExperiment> records = l8::ReadSheetRecords(csv.records, options);
  if (records.ok() != reading.ok()) __builtin_trap();
  if (!records.ok()) {
    if (records.status().message() != reading.status().message()) __builtin_trap();
    return;
  }
  if (!SameExperiment(records.value(), reading.value())) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const l8::CsvReading csv = l8::ReadCsv(bytes);
  if (csv.ok()) CheckRoundTrip(csv);
  const l8::Result<l8::ArrayExperiment> reading = l8::ReadSheet(bytes, {});
  const std::string error = reading.status().message();
  if (reading.ok() == !error.empty()) __builtin_trap();
  if (error.find('\n') != std::string::npos) __builtin_trap();
  if (reading.ok()) CheckExperiment(reading.value());
  CheckAgainstRecords(bytes, reading);
  return 0;
}
