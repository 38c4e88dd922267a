// The common sheet read in one pass over its bytes; anything uncommon, and
// every refusal, handed back to the full reader.
#include "sheet/plain_sheet_reader.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "doe/factor_letter.h"
#include "sheet/sheet_cells.h"
#include "sheet/sheet_checks.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_number.h"

namespace l8 {
namespace {

// One factor's level texts, numbered 0, 1, ... by first appearance in sheet
// order (the experiment numbers them in run order afterwards).
struct PlainLevels {
  std::map<std::string, int, std::less<>> ids;  // text -> number
  std::vector<std::string> texts;               // by number

  int Id(std::string_view text) {
    const auto at = ids.find(text);
    if (at != ids.end()) return at->second;
    const int id = static_cast<int>(texts.size());
    ids.emplace(std::string(text), id);
    texts.emplace_back(text);
    return id;
  }
};

struct PlainRun {
  int run = 0;                       // from the run column, else the sheet order
  int sheet_row = 0;                 // header = 1
  std::vector<int> level_ids;        // PlainLevels numbers, one per factor
  std::vector<double> observations;  // one per response, NaN for an empty cell
};

struct PlainSheet {
  char separator = ',';
  SheetLayout layout;
  std::vector<PlainLevels> levels;  // one per factor
  std::vector<PlainRun> runs;       // in sheet order
};

// A run number as the full reader accepts it, but for its range: digits,
// at most 9 of them after the leading zeros, not 0.
bool PlainRunNumber(std::string_view cell, int* run) {
  std::size_t zeros = 0;
  while (zeros < cell.size() && cell[zeros] == '0') ++zeros;
  const std::size_t digits = cell.size() - zeros;
  if (digits == 0 || digits > 9) return false;
  int value = 0;
  for (std::size_t i = zeros; i < cell.size(); ++i) {
    if (cell[i] < '0' || cell[i] > '9') return false;
    value = value * 10 + (cell[i] - '0');
  }
  *run = value;
  return true;
}

// An observation the full reader accepts: empty (NaN) or a sheet number of
// magnitude 0 or within kSmallestMagnitude to kLargestMagnitude, with a
// decimal comma when the cells are not separated by commas.
bool PlainObservation(std::string_view cell, char separator, double* y) {
  if (cell.empty()) return true;  // *y is NaN already
  SheetNumber number = ReadSheetNumber(cell);
  if (number.kind == SheetNumberKind::kDecimalComma && separator != ',') {
    std::string pointed(cell);
    for (char& c : pointed) c = c == ',' ? '.' : c;
    number = ReadSheetNumber(pointed);
  }
  if (number.kind != SheetNumberKind::kNumber) return false;
  const double magnitude = std::fabs(number.value);
  if ((number.value != 0 && magnitude < kSmallestMagnitude) || magnitude > kLargestMagnitude) {
    return false;
  }
  *y = number.value;
  return true;
}

// A data row of the header's cell count, read into its run; false when the
// full reader would refuse it.
bool PlainRow(const std::vector<std::string_view>& cells, int sheet_row, PlainSheet* sheet) {
  const SheetLayout& layout = sheet->layout;
  PlainRun run;
  run.run = static_cast<int>(sheet->runs.size()) + 1;
  run.sheet_row = sheet_row;
  run.level_ids.resize(layout.factor_names.size());
  run.observations.assign(layout.response_names.size(), kNotObserved);
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const SheetColumn& column = layout.columns[c];
    const std::string_view cell = cells[c];
    switch (column.role) {
      case SheetColumnRole::kSkipped: break;  // unheaded columns are checked by the caller
      case SheetColumnRole::kOrder: break;
      case SheetColumnRole::kRun:
        if (!PlainRunNumber(cell, &run.run)) return false;
        break;
      case SheetColumnRole::kResponse:
        if (!PlainObservation(cell, sheet->separator, &run.observations[column.slot])) return false;
        break;
      case SheetColumnRole::kFactor:
        if (cell.empty()) return false;
        run.level_ids[column.slot] = sheet->levels[column.slot].Id(cell);
        break;
    }
  }
  sheet->runs.push_back(std::move(run));
  return true;
}

bool AllEmpty(const std::vector<std::string_view>& cells) {
  for (const std::string_view cell : cells) {
    if (!cell.empty()) return false;
  }
  return true;
}

// The header row read into the layout; false when the full reader must
// read the sheet (no header, an empty one, one it refuses), and
// Status::Stopped when the stop is raised while it is read.
Result<bool> PlainHeader(const std::vector<std::string_view>& cells, const SheetOptions& options,
                 PlainSheet* sheet, std::vector<std::size_t>* unheaded) {
  if (AllEmpty(cells)) return false;
  if (sheet->separator == ',' && cells.size() == 1 &&
      cells[0].find(';') != std::string_view::npos) {
    return false;
  }
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (cells[c].empty()) unheaded->push_back(c);
  }
  const Status layout = ReadHeaderLayout(cells, options, &sheet->layout);
  if (layout.code() == Status::Code::kStopped) return layout;
  if (!layout.ok()) return false;
  sheet->levels.resize(sheet->layout.factor_names.size());
  return true;
}

// The data rows after the header; rows of empty cells may only end the
// sheet. False when the full reader must read it. `cells` holds the
// header's cells and is then reused for each row's: a wide sheet's rows
// take no more room than its header.
Result<bool> PlainRows(SheetCells& text, const std::vector<std::size_t>& unheaded,
                       StopSignal* stop, std::vector<std::string_view>&& header,
                       PlainSheet* sheet) {
  const std::size_t header_cells = header.size();
  std::vector<std::string_view> cells = std::move(header);
  int sheet_row = 1, empty_rows = 0;
  while (!text.AtEnd()) {
    L8_RETURN_IF_ERROR(StopStatus(stop));
    ++sheet_row;
    const SheetRecordRead got = text.Next(&cells);
    if (got == SheetRecordRead::kStopped) return text.stop_status();
    if (got == SheetRecordRead::kNotPlain) return false;
    if (AllEmpty(cells)) {
      ++empty_rows;
      continue;
    }
    if (empty_rows > 0 || cells.size() != header_cells) return false;
    for (const std::size_t c : unheaded) {
      if (!cells[c].empty()) return false;
    }
    if (!PlainRow(cells, sheet_row, sheet)) return false;
  }
  return !sheet->runs.empty();
}

// The runs in standard order by their run numbers (1 to the count of runs,
// each once); false when they are not.
bool InStandardOrder(std::vector<PlainRun>* runs) {
  const std::size_t count = runs->size();
  std::vector<PlainRun> ordered(count);
  for (PlainRun& run : *runs) {
    if (run.run < 1 || static_cast<std::size_t>(run.run) > count) return false;
    PlainRun& slot = ordered[static_cast<std::size_t>(run.run) - 1];
    if (slot.sheet_row != 0) return false;
    slot = std::move(run);
  }
  *runs = std::move(ordered);
  return true;
}

// The experiment of the runs in standard order: levels numbered by first
// appearance in run order.
ArrayExperiment PlainExperiment(PlainSheet* sheet) {
  ArrayExperiment experiment;
  experiment.separator = sheet->separator;
  experiment.response_names = std::move(sheet->layout.response_names);
  const std::size_t factors = sheet->layout.factor_names.size();
  std::vector<std::vector<int>> numbers(factors);
  for (std::size_t f = 0; f < factors; ++f) {
    experiment.factors.push_back(
        {FactorLetter(static_cast<int>(f)), sheet->layout.factor_names[f], {}, {}});
    numbers[f].assign(sheet->levels[f].texts.size(), 0);
  }
  experiment.runs.reserve(sheet->runs.size());
  for (PlainRun& read : sheet->runs) {
    ArrayRun run;
    run.run = read.run;
    run.sheet_row = read.sheet_row;
    run.observations = std::move(read.observations);
    for (std::size_t f = 0; f < factors; ++f) {
      int& number = numbers[f][static_cast<std::size_t>(read.level_ids[f])];
      ArrayFactor& factor = experiment.factors[f];
      if (number == 0) {
        factor.level_names.push_back(sheet->levels[f].texts[static_cast<std::size_t>(read.level_ids[f])]);
        number = static_cast<int>(factor.level_names.size());
      }
      run.levels.push_back(number);
    }
    experiment.runs.push_back(std::move(run));
  }
  return experiment;
}

}  // namespace

Status ReadPlainSheet(std::string_view bytes, const SheetOptions& options, bool sep_line,
                      std::optional<ArrayExperiment>* read) {
  read->reset();
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  if (!IsUtf8Text(bytes)) return Status::Ok();
  PlainSheet sheet;
  sheet.separator = options.separator.value_or(',');
  SheetCells text(bytes, sheet.separator, options.stop);
  if (sep_line) text.SkipLine();
  std::vector<std::string_view> header;
  if (text.AtEnd()) return Status::Ok();
  const SheetRecordRead got = text.Next(&header);
  if (got == SheetRecordRead::kStopped) return text.stop_status();
  std::vector<std::size_t> unheaded;
  if (got != SheetRecordRead::kRecord) return Status::Ok();
  header.shrink_to_fit();  // grown by doubling; it holds each row's cells next
  L8_ASSIGN_OR_RETURN(const bool header_read, PlainHeader(header, options, &sheet, &unheaded));
  if (!header_read) return Status::Ok();
  L8_ASSIGN_OR_RETURN(const bool rows_read,
                      PlainRows(text, unheaded, options.stop, std::move(header), &sheet));
  if (!rows_read) return Status::Ok();
  if (sheet.layout.run_column >= 0 && !InStandardOrder(&sheet.runs)) return Status::Ok();
  ArrayExperiment experiment = PlainExperiment(&sheet);
  L8_RETURN_IF_ERROR(CheckSheetExperiment(experiment));
  *read = std::move(experiment);
  return Status::Ok();
}

}  // namespace l8
