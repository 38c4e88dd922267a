// Sheet reader: an analysis sheet (CSV, RFC 4180, UTF-8) read into an
// ArrayExperiment, or refused with one line that names the row or column,
// the value and the reason.
//
// The sheet: a header row, then a row per run, its cells separated by
// commas, semicolons or tabs (the separator given, else found as
// FindCsvDialect says; a first line `sep=X` is skipped, and the header is
// row 1 all the same). Headers and cells are
// trimmed of blanks (spaces and tabs). Rows of empty cells at the end are
// ignored; elsewhere they are refused. Columns, by header:
//   - `run` (any case, at most once): the run number of each row in the
//     array's standard order, so the rows may come in any order; without it
//     the rows are runs 1, 2, ... in sheet order;
//   - `order` (any case, at most once): ignored (the order the runs were
//     carried out in);
//   - a response header (column_headers.h, by SheetOptions::response): a
//     response column, in header order, each number at most once; an empty
//     cell is a missing observation, any other cell must be a sheet number
//     (sheet_number.h) of magnitude 0 or within 1e-100 to 1e100, written
//     with a decimal comma instead of the point when the separator is not
//     a comma;
//   - a header named in SheetOptions::ignored_columns: skipped;
//   - an empty header over empty cells: skipped;
//   - any other: a factor, lettered A, B, ... from left to right, whose
//     level texts (compared exactly) are numbered by first appearance in
//     run order.
// Refused besides (exit status 1): bytes that are not UTF-8, a header with
// semicolons and no comma when the separator is a comma, a decimal comma in
// a comma-separated sheet, an empty or repeated header, two responses with
// the same number, no response (naming the headers) or no factor
// column, a row whose cell count differs from the header's, a run number
// missing, repeated or out of range, an empty factor cell, a run without
// observations, a factor with one level, two factors that are not
// orthogonal (naming a level that looks like a typo of another, and
// hinting --ignore for a column that looks like notes). An empty ignored
// column name, or one that heads no column, and an empty response name or
// `run` or `order` as one are usage errors (exit status 2).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "base/stop_signal.h"
#include "doe/array_experiment.h"
#include "sheet/column_headers.h"
#include "sheet/csv_reader.h"

namespace l8 {

struct SheetOptions {
  // Headers of the columns that are neither factors nor responses (notes),
  // trimmed of blanks, then compared exactly with the trimmed headers.
  std::vector<std::string> ignored_columns;
  // The name the response columns are headed by (column_headers.h); not
  // empty, neither `run` nor `order`.
  std::string response = std::string(kDefaultResponseName);
  // The separator between cells: ',', ';' or '\t'; none to find it from
  // the sheet (csv_reader.h, FindCsvSeparator).
  std::optional<char> separator;
  // The names of the experiment's other responses: their columns are
  // skipped; a column that both `response` and one of them would head is
  // refused (data error), as two responses cannot share a column.
  std::vector<std::string> other_responses;
  // The run's stop flag, looked at on every row and every 64 KiB of the
  // sheet; null for never stopped.
  StopSignal* stop = nullptr;
};

// Reads the bytes of a sheet file into the experiment: runs in standard
// order, run 1 first; `array_name` and each factor's `column` unset (see
// array_identity.h). A refused sheet fails with a data error (exit status
// 1), an ignored column name that is empty or heads no column with a usage
// error (exit status 2): one line each, without the program's name. A
// raised stop flag ends the reading with Status::Stopped.
Result<ArrayExperiment> ReadSheet(std::string_view bytes, const SheetOptions& options);

// Reads a sheet from its CSV records (as ReadCsv returns them), as ReadSheet.
Result<ArrayExperiment> ReadSheetRecords(const std::vector<CsvRecord>& records,
                                         const SheetOptions& options);

}  // namespace l8
