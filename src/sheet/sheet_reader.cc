// An analysis sheet read into an experiment: rows checked and trimmed, the
// layout read from the header, each row turned into its run, the levels
// numbered, the whole checked.
#include "sheet/sheet_reader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "base/text_encoding.h"
#include "doe/factor_letter.h"
#include "sheet/plain_sheet_reader.h"
#include "sheet/sheet_checks.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_number.h"

namespace l8 {
namespace {

std::string RowName(const SheetRow& row) { return "row " + std::to_string(row.row); }

std::string Trim(const std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The refusals of the rows as a whole, worded once for the reading from
// records and for the scan of the text.
Status NotUtf8(int row, std::size_t cell) {
  return Status::Data("row " + std::to_string(row) + ": cell " + std::to_string(cell + 1) +
                      " holds bytes that are not UTF-8; the sheet must be UTF-8 text");
}

Status EmptySheet() { return Status::Data("the sheet is empty; it needs a header row"); }

Status CheckHeaderSeparator(char separator, const std::vector<std::string>& header) {
  if (separator == ',' && header.size() == 1 && header[0].find(';') != std::string::npos) {
    return Status::Data("row 1: the header " + QuotedSheetText(header[0]) +
                        " is separated by semicolons; the sheet must be comma-separated");
  }
  return Status::Ok();
}

Status EmptyRow(int row) {
  return Status::Data("row " + std::to_string(row) +
                      " is empty; empty lines may only end the sheet");
}

Status CellCount(const SheetRow& row, std::size_t header_cells) {
  return Status::Data(RowName(row) + " has " + std::to_string(row.cells.size()) +
                      " cells; the header has " + std::to_string(header_cells));
}

bool IsEmptyRow(const SheetRow& row) {
  return std::all_of(row.cells.begin(), row.cells.end(), [](const auto& c) { return c.empty(); });
}

// The record as a trimmed row; refused when a cell is not UTF-8.
Status TrimmedRow(const CsvRecord& record, SheetRow* row) {
  row->row = record.row;
  row->cells.clear();
  for (std::size_t c = 0; c < record.fields.size(); ++c) {
    if (!IsValidUtf8(record.fields[c])) return NotUtf8(record.row, c);
    row->cells.push_back(Trim(record.fields[c]));
  }
  return Status::Ok();
}

// The records as trimmed rows, without the empty rows at the end; the
// stop flag looked at on every row.
Status TrimmedRows(const std::vector<CsvRecord>& records, char separator, StopSignal* stop,
                   std::vector<SheetRow>* rows) {
  for (const CsvRecord& record : records) {
    L8_RETURN_IF_ERROR(StopStatus(stop));
    rows->emplace_back();
    L8_RETURN_IF_ERROR(TrimmedRow(record, &rows->back()));
  }
  while (!rows->empty() && IsEmptyRow(rows->back())) rows->pop_back();
  if (rows->empty()) return EmptySheet();
  const std::vector<std::string>& header = rows->front().cells;
  L8_RETURN_IF_ERROR(CheckHeaderSeparator(separator, header));
  for (const SheetRow& row : *rows) {
    if (IsEmptyRow(row)) return EmptyRow(row.row);
    if (row.cells.size() != header.size()) return CellCount(row, header.size());
  }
  return Status::Ok();
}

// The run number in the `run` cell of `row`, 1 to `runs`.
Status ReadRunNumber(const SheetRow& row, const std::string& cell, int runs, int* run) {
  if (cell.empty()) return Status::Data(RowName(row) + ": the run number is missing");
  const bool digits =
      std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) {
    return Status::Data(RowName(row) + ": the run number " + QuotedSheetText(cell) +
                        " is not a whole number");
  }
  const std::string significant = cell.substr(std::min(cell.find_first_not_of('0'), cell.size()));
  if (significant.empty() || significant.size() > 9 || std::stoi(significant) > runs) {
    return Status::Data(RowName(row) + ": the run number " + QuotedSheetText(cell) +
                        " is out of range; the sheet has runs 1 to " + std::to_string(runs));
  }
  *run = std::stoi(significant);
  return Status::Ok();
}

// What a refusal of a reading's magnitude adds.
constexpr const char* kMagnitudes =
    " (magnitudes from 1e-100 to 1e100 are accepted); give it in other units";

// An observation: empty (missing) or a sheet number whose magnitude is 0 or
// lies within kSmallestMagnitude to kLargestMagnitude.
Status ReadObservation(const SheetRow& row, const std::string& cell, const std::string& name,
                       char separator, double* observation) {
  if (cell.empty()) return Status::Ok();
  SheetNumber number = ReadSheetNumber(cell);
  if (number.kind == SheetNumberKind::kDecimalComma && separator != ',') {
    std::string pointed = cell;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    number = ReadSheetNumber(pointed);
  }
  const auto where = [&] { return RowName(row) + ": " + QuotedSheetText(cell) + " in " + name; };
  switch (number.kind) {
    case SheetNumberKind::kNumber:
      if (number.value != 0 && std::fabs(number.value) < kSmallestMagnitude) {
        return Status::Data(where() + " is too small to analyse" + kMagnitudes);
      }
      if (std::fabs(number.value) > kLargestMagnitude) {
        return Status::Data(where() + " is too large to analyse" + kMagnitudes);
      }
      *observation = number.value;
      return Status::Ok();
    case SheetNumberKind::kDecimalComma:
      return Status::Data(where() +
                          " has a decimal comma; save the sheet with semicolons between cells, or "
                          "use a point");
    case SheetNumberKind::kOutOfRange:
      return Status::Data(where() + " is outside the range of double-precision numbers");
    case SheetNumberKind::kNotANumber:
      break;
  }
  return Status::Data(where() + " is not a number");
}

// What a data row says: its run number, level texts and observations.
struct RowRun {
  int run = 0;
  std::vector<std::string> level_texts;  // one per factor
  ArrayRun observed;                     // observations and sheet row
};

Status ReadRow(const SheetRow& row, const SheetLayout& layout, int runs, char separator,
               RowRun* read) {
  read->level_texts.resize(layout.factor_names.size());
  read->observed.observations.assign(layout.response_names.size(), kNotObserved);
  read->observed.sheet_row = row.row;
  for (std::size_t c = 0; c < layout.columns.size(); ++c) {
    const SheetColumn& column = layout.columns[c];
    const std::string& cell = row.cells[c];
    if (column.role == SheetColumnRole::kRun) {
      L8_RETURN_IF_ERROR(ReadRunNumber(row, cell, runs, &read->run));
    } else if (column.role == SheetColumnRole::kResponse) {
      L8_RETURN_IF_ERROR(ReadObservation(row, cell, layout.response_names[column.slot], separator,
                                         &read->observed.observations[column.slot]));
    } else if (column.role == SheetColumnRole::kFactor) {
      if (cell.empty()) {
        return Status::Data(RowName(row) + ": the level of factor " + FactorLetter(column.slot) +
                            " (" + QuotedSheetText(layout.factor_names[column.slot]) +
                            ") is empty; every run needs a level of every factor");
      }
      read->level_texts[column.slot] = cell;
    }
  }
  return Status::Ok();
}

// The refusal of a row whose run number is that of the earlier sheet row
// `earlier`.
Status RepeatedRun(const SheetRow& row, const SheetLayout& layout, int earlier) {
  return Status::Data(RowName(row) + ": the run number " +
                      QuotedSheetText(row.cells[layout.run_column]) + " repeats that of row " +
                      std::to_string(earlier));
}

// The data rows as runs in standard order, with their level texts; the
// stop flag looked at on every row.
Status ReadRuns(const std::vector<SheetRow>& rows, const SheetLayout& layout, char separator,
                StopSignal* stop, std::vector<RowRun>* by_run) {
  const int runs = static_cast<int>(rows.size()) - 1;
  by_run->resize(runs);
  for (int r = 1; r <= runs; ++r) {
    L8_RETURN_IF_ERROR(StopStatus(stop));
    RowRun read;
    read.run = r;
    L8_RETURN_IF_ERROR(ReadRow(rows[r], layout, runs, separator, &read));
    RowRun& slot = (*by_run)[read.run - 1];
    if (slot.observed.sheet_row != 0) return RepeatedRun(rows[r], layout, slot.observed.sheet_row);
    slot = std::move(read);
  }
  return Status::Ok();
}

// What the first pass over the text of a sheet the plain reader did not
// read finds, one record at a time: all that the refusals before the
// reading of the runs need, and no other cell.
struct SheetScan {
  SheetRow header;                    // row 1, trimmed
  std::vector<std::size_t> unheaded;  // the columns with an empty header
  int last_filled = 0;                // the last row with a cell that is not empty; 0: none
  int pending_empty = 0;              // the first empty row after the last filled one; 0: none
  Status utf8;                        // the first cell that is not UTF-8
  Status rows;                        // the first empty row before a filled one, or cell count
  // The first cell that is not empty of the leftmost unheaded column that
  // holds one, as a row of empty cells but that one; row 0 when none.
  SheetRow unheaded_cell;
  std::size_t unheaded_column = 0;
};

void ScanRow(const SheetRow& row, SheetScan* scan) {
  if (row.row == 1) {
    scan->header = row;
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      if (row.cells[c].empty()) scan->unheaded.push_back(c);
    }
  }
  if (IsEmptyRow(row)) {
    if (scan->pending_empty == 0) scan->pending_empty = row.row;
    return;
  }
  scan->last_filled = row.row;
  if (scan->rows.ok() && scan->pending_empty != 0) scan->rows = EmptyRow(scan->pending_empty);
  scan->pending_empty = 0;
  const std::size_t header_cells = scan->header.cells.size();
  if (scan->rows.ok() && row.cells.size() != header_cells) scan->rows = CellCount(row, header_cells);
  if (!scan->rows.ok()) return;
  for (const std::size_t c : scan->unheaded) {
    if (scan->unheaded_cell.row != 0 && c >= scan->unheaded_column) break;
    if (row.cells[c].empty()) continue;
    scan->unheaded_cell = {row.row, std::vector<std::string>(header_cells)};
    scan->unheaded_cell.cells[c] = row.cells[c];
    scan->unheaded_column = c;
    break;
  }
}

// The first pass: the text's own refusal (ReadCsv's) when it has one, else
// ok with *scan filled.
Status ScanRecords(std::string_view bytes, char separator, bool sep_line, StopSignal* stop,
                   SheetScan* scan) {
  CsvRecordReader reader(bytes, separator, sep_line, stop);
  CsvRecord record;
  SheetRow row;
  while (true) {
    L8_ASSIGN_OR_RETURN(const bool read, reader.Next(&record));
    if (!read) return Status::Ok();
    if (!scan->utf8.ok()) continue;  // only a refusal of the text may come before it
    scan->utf8 = TrimmedRow(record, &row);
    if (scan->utf8.ok()) ScanRow(row, scan);
  }
}

// The second pass: the runs of rows 2 to `last_row`, each read and
// dropped, but for the sheet row of each run number; the first refusal of
// a row, as ReadRuns words it.
Status ScanRuns(std::string_view bytes, char separator, bool sep_line, StopSignal* stop,
                const SheetLayout& layout, int last_row) {
  const int runs = last_row - 1;
  std::vector<int> first_row(static_cast<std::size_t>(runs), 0);
  CsvRecordReader reader(bytes, separator, sep_line, stop);
  CsvRecord record;
  SheetRow row;
  while (true) {
    L8_ASSIGN_OR_RETURN(const bool read, reader.Next(&record));
    if (!read || record.row > last_row) return Status::Ok();
    if (record.row == 1) continue;
    L8_RETURN_IF_ERROR(TrimmedRow(record, &row));
    RowRun run;
    run.run = row.row - 1;
    L8_RETURN_IF_ERROR(ReadRow(row, layout, runs, separator, &run));
    int& first = first_row[static_cast<std::size_t>(run.run) - 1];
    if (first != 0) return RepeatedRun(row, layout, first);
    first = row.row;
  }
}

// The refusal ReadSheetRecords would make of the records of `bytes` before
// the checks of the experiment as a whole, found in two passes over the
// text that hold one record at a time; ok when it would make none.
// `options` with the separator and the trimmed ignored names.
Status FindRowRefusal(std::string_view bytes, const SheetOptions& options, bool sep_line) {
  const char separator = *options.separator;
  SheetScan scan;
  L8_RETURN_IF_ERROR(ScanRecords(bytes, separator, sep_line, options.stop, &scan));
  L8_RETURN_IF_ERROR(scan.utf8);
  if (scan.last_filled == 0) return EmptySheet();
  L8_RETURN_IF_ERROR(CheckHeaderSeparator(separator, scan.header.cells));
  L8_RETURN_IF_ERROR(scan.rows);
  SheetLayout layout;
  {  // the header's cells are dropped once the layout is read
    std::vector<SheetRow> rows(1);
    rows[0] = std::move(scan.header);
    if (scan.unheaded_cell.row != 0) rows.push_back(std::move(scan.unheaded_cell));
    L8_RETURN_IF_ERROR(ReadSheetLayout(rows, options, &layout));
  }
  if (scan.last_filled == 1) return Status::Data("the sheet has a header but no runs");
  return ScanRuns(bytes, separator, sep_line, options.stop, layout, scan.last_filled);
}

// The experiment of the runs: levels numbered by first appearance in run
// order. The layout's response names move into it (a wide sheet has
// hundreds of thousands).
ArrayExperiment BuildExperiment(SheetLayout layout, std::vector<RowRun> by_run) {
  ArrayExperiment experiment;
  experiment.response_names = std::move(layout.response_names);
  std::vector<std::map<std::string, int>> numbers(layout.factor_names.size());
  for (std::size_t f = 0; f < layout.factor_names.size(); ++f) {
    experiment.factors.push_back({FactorLetter(static_cast<int>(f)), layout.factor_names[f], {}, {}});
  }
  for (RowRun& read : by_run) {
    ArrayRun run = std::move(read.observed);
    run.run = read.run;
    for (std::size_t f = 0; f < read.level_texts.size(); ++f) {
      ArrayFactor& factor = experiment.factors[f];
      const auto [at, added] =
          numbers[f].emplace(read.level_texts[f], static_cast<int>(factor.level_names.size()) + 1);
      if (added) factor.level_names.push_back(read.level_texts[f]);
      run.levels.push_back(at->second);
    }
    experiment.runs.push_back(std::move(run));
  }
  return experiment;
}

Status CheckOptions(const SheetOptions& options) {
  for (const std::string& name : options.ignored_columns) {
    if (Trim(name).empty()) {
      return Status::Usage("--ignore needs a column name; an empty one names no column");
    }
  }
  if (options.response.empty()) return Status::Usage("--response needs a value");
  if (IsReservedHeader(options.response)) {
    return Status::Usage("--response " + QuotedSheetText(options.response) +
                         ": run and order head the sheet's own columns, not responses");
  }
  return Status::Ok();
}

}  // namespace

Result<ArrayExperiment> ReadSheet(std::string_view bytes, const SheetOptions& given) {
  L8_RETURN_IF_ERROR(CheckOptions(given));
  const CsvDialect dialect = FindCsvDialect(bytes);
  SheetOptions options = given;
  if (!options.separator) options.separator = dialect.separator;
  SheetOptions plain_options = options;
  for (std::string& name : plain_options.ignored_columns) name = Trim(name);
  std::optional<ArrayExperiment> plain;
  L8_RETURN_IF_ERROR(ReadPlainSheet(bytes, plain_options, dialect.sep_line, &plain));
  if (plain) return std::move(*plain);
  // A refusal is found holding one record at a time; only a sheet that the
  // plain reader cannot read and that has none is held whole.
  L8_RETURN_IF_ERROR(FindRowRefusal(bytes, plain_options, dialect.sep_line));
  const CsvReading csv = ReadCsv(bytes, *options.separator, dialect.sep_line, options.stop);
  L8_RETURN_IF_ERROR(csv.status());
  return ReadSheetRecords(csv.records, options);
}

Result<ArrayExperiment> ReadSheetRecords(const std::vector<CsvRecord>& records,
                                         const SheetOptions& given) {
  L8_RETURN_IF_ERROR(CheckOptions(given));
  // The names to ignore are compared with trimmed headers, trimmed too.
  SheetOptions options = given;
  for (std::string& name : options.ignored_columns) name = Trim(name);
  const char separator = options.separator.value_or(',');
  std::vector<SheetRow> rows;
  L8_RETURN_IF_ERROR(TrimmedRows(records, separator, options.stop, &rows));
  SheetLayout layout;
  L8_RETURN_IF_ERROR(ReadSheetLayout(rows, options, &layout));
  if (rows.size() == 1) return Status::Data("the sheet has a header but no runs");
  std::vector<RowRun> by_run;
  L8_RETURN_IF_ERROR(ReadRuns(rows, layout, separator, options.stop, &by_run));
  ArrayExperiment experiment = BuildExperiment(std::move(layout), std::move(by_run));
  experiment.separator = separator;
  L8_RETURN_IF_ERROR(CheckSheetExperiment(experiment));
  return experiment;
}

}  // namespace l8
