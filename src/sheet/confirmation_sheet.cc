// The confirmation sheet read row by row against the experiment's factors
// and responses.
#include "sheet/confirmation_sheet.h"

#include <cstddef>

#include "base/message_text.h"
#include "sheet/column_headers.h"
#include "sheet/csv_reader.h"
#include "sheet/sheet_number.h"

namespace l8 {
namespace {

// Turns the bytes of a confirmation sheet into checked rows and then regroups those rows by
// response. The header is resolved once into column indices, and each later record is read through
// these indices into 1-based factor levels and numeric readings. Cells are trimmed of spaces and
// tabs before they are compared or parsed. The first problem met ends the reading with an error,
// so a caller gets either all the rows or none.
std::string TrimmedCell(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // A blank cell has to leave here: substr would throw on a start of npos.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Where each factor and each response reading stands in the header.
struct ConfirmationColumns {
  std::vector<int> factor;                 // per factor: its column
  std::vector<std::vector<int>> readings;  // per response: its columns in header order
};

// Factor headers must match their names exactly, case included, while response headers go through
// KindOfHeader and match in any ASCII case. Columns may stand in any order, and those matching
// neither are ignored.
Result<ConfirmationColumns> FindColumns(const std::vector<std::string>& header,
                                        const ArrayExperiment& experiment,
                                        const std::vector<std::string>& responses,
                                        const std::vector<int>& reading_counts) {
  ConfirmationColumns columns;
  for (const ArrayFactor& factor : experiment.factors) {
    int at = -1;
    for (std::size_t c = 0; c < header.size(); ++c) {
      if (TrimmedCell(header[c]) == factor.name) at = static_cast<int>(c);
    }
    if (at < 0) return Status::Data("it has no column headed " + QuotedMessageText(factor.name));
    columns.factor.push_back(at);
  }
  for (std::size_t i = 0; i < responses.size(); ++i) {
    columns.readings.emplace_back();
    for (std::size_t c = 0; c < header.size(); ++c) {
      if (KindOfHeader(TrimmedCell(header[c]), responses[i]) == HeaderKind::kResponse) {
        columns.readings.back().push_back(static_cast<int>(c));
      }
    }
    // With a count of 2, a sheet headed y1 and y2 passes for the response y, and one with y1 alone
    // fails. `reading_counts` needs an entry for each response.
    if (static_cast<int>(columns.readings.back().size()) != reading_counts[i]) {
      return Status::Data("it has " + std::to_string(columns.readings.back().size()) +
                          " columns of the response " + QuotedMessageText(responses[i]) +
                          " where the experiment's sheet has " + std::to_string(reading_counts[i]));
    }
  }
  return columns;
}

// Indexes the record's fields unchecked, so the record must be as wide as the header;
// ReadConfirmationSheet makes sure of that first.
Result<ConfirmationRow> ReadRow(const CsvRecord& record, const ConfirmationColumns& columns,
                                const ArrayExperiment& experiment, char separator) {
  ConfirmationRow row;
  row.row = record.row;
  const std::string where = "row " + std::to_string(record.row) + ": ";
  for (std::size_t f = 0; f < experiment.factors.size(); ++f) {
    const ArrayFactor& factor = experiment.factors[f];
    const std::string text = TrimmedCell(record.fields[static_cast<std::size_t>(columns.factor[f])]);
    // Levels count from 1, which leaves 0 to mean not found: with the level names "low" and
    // "high", the cell " high " gives 2.
    int level = 0;
    for (std::size_t j = 0; j < factor.level_names.size(); ++j) {
      if (factor.level_names[j] == text) level = static_cast<int>(j) + 1;
    }
    if (level == 0) {
      return Status::Data(where + QuotedMessageText(text) + " is not a level of " +
                          QuotedMessageText(factor.name) + ", whose levels are " +
                          QuotedMessageList(factor.level_names));
    }
    row.levels.push_back(level);
  }
  for (const std::vector<int>& response : columns.readings) {
    row.readings.emplace_back();
    for (int c : response) {
      const std::string text = TrimmedCell(record.fields[static_cast<std::size_t>(c)]);
      // The comma is replaced in a copy, so that the error below quotes the cell as it was typed.
      // Under the separator `;`, "3,5" is parsed as "3.5".
      std::string decimal = text;
      // Where the cells are not separated by commas, a comma is the decimal sign.
      for (char& ch : decimal) {
        if (separator != ',' && ch == ',') ch = '.';
      }
      const SheetNumber number = ReadSheetNumber(decimal);
      if (number.kind != SheetNumberKind::kNumber) {
        return Status::Data(where + QuotedMessageText(text) +
                            " is not a reading; every confirmation row holds every reading");
      }
      row.readings.back().push_back(number.value);
    }
  }
  return row;
}

bool EmptyRecord(const CsvRecord& record) {
  for (const std::string& field : record.fields) {
    if (!TrimmedCell(field).empty()) return false;
  }
  return true;
}

}  // namespace

Result<std::vector<ConfirmationRow>> ReadConfirmationSheet(
    std::string_view bytes, const ArrayExperiment& experiment,
    const std::vector<std::string>& responses, const std::vector<int>& reading_counts,
    std::optional<char> separator, StopSignal* stop) {
  const CsvDialect dialect = FindCsvDialect(bytes);
  // A separator given by the caller wins over the detected one, but the dialect is still needed
  // for its `sep_line`.
  const char sep = separator.value_or(dialect.separator);
  const CsvReading reading = ReadCsv(bytes, sep, dialect.sep_line, stop);
  L8_RETURN_IF_ERROR(reading.status());
  if (reading.records.empty()) return Status::Data("it is empty");
  L8_ASSIGN_OR_RETURN(const ConfirmationColumns columns,
                      FindColumns(reading.records[0].fields, experiment, responses, reading_counts));
  std::vector<ConfirmationRow> rows;
  for (std::size_t r = 1; r < reading.records.size(); ++r) {
    L8_RETURN_IF_ERROR(StopStatus(stop));
    const CsvRecord& record = reading.records[r];
    // Blank records are skipped before the width check, which a blank line with fewer cells than
    // the header would otherwise fail.
    if (EmptyRecord(record)) continue;
    if (record.fields.size() != reading.records[0].fields.size()) {
      return Status::Data("row " + std::to_string(record.row) + ": it has " +
                          std::to_string(record.fields.size()) + " cells where the header has " +
                          std::to_string(reading.records[0].fields.size()));
    }
    L8_ASSIGN_OR_RETURN(ConfirmationRow row, ReadRow(record, columns, experiment, sep));
    rows.push_back(std::move(row));
  }
  if (rows.empty()) return Status::Data("it has no confirmation row");
  return rows;
}

// Transposes the rows into one run list per response, repeating the levels in each. Each row must
// hold at least `responses` reading lists.
std::vector<std::vector<ArrayRun>> ConfirmationRuns(const std::vector<ConfirmationRow>& rows,
                                                    std::size_t responses) {
  std::vector<std::vector<ArrayRun>> runs(responses);
  for (const ConfirmationRow& row : rows) {
    for (std::size_t i = 0; i < responses; ++i) {
      ArrayRun run;
      // Runs are numbered by their place in the list, not in the sheet: rows 3 and 5 become runs 1
      // and 2, and `sheet_row` keeps the 3 and 5.
      run.run = static_cast<int>(runs[i].size()) + 1;
      run.levels = row.levels;
      run.sheet_row = row.row;
      run.observations = row.readings[i];
      runs[i].push_back(std::move(run));
    }
  }
  return runs;
}

}  // namespace l8
