// Sheet reader: an analysis sheet (CSV, RFC 4180, UTF-8) read into an
// ArrayExperiment, or refused with one line that names the row or column,
// the value and the reason.
//
// The sheet: a header row, then a row per run. Headers and cells are
// trimmed of blanks (spaces and tabs). Rows of empty cells at the end are
// ignored; elsewhere they are refused. Columns, by header:
//   - `run` (any case, at most once): the run number of each row in the
//     array's standard order, so the rows may come in any order; without it
//     the rows are runs 1, 2, ... in sheet order;
//   - `order` (any case, at most once): ignored (the order the runs were
//     carried out in);
//   - `y` or `Y` followed by digits: a response column; an empty cell is a
//     missing observation, any other cell must be a sheet number
//     (sheet_number.h);
//   - a header named in SheetOptions::ignored_columns: skipped;
//   - an empty header over empty cells: skipped;
//   - any other: a factor, lettered A, B, ... from left to right, whose
//     level texts (compared exactly) are numbered by first appearance in
//     run order.
// Refused besides (exit status 1): bytes that are not UTF-8, a header with
// semicolons and no comma or a decimal comma (the sheet must be
// comma-separated), an empty or repeated header, no response or no factor
// column, a row whose cell count differs from the header's, a run number
// missing, repeated or out of range, an empty factor cell, a run without
// observations, a factor with one level, two factors that are not
// orthogonal. An empty ignored column name, or one that heads no column,
// is a usage error (exit status 2).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "doe/array_experiment.h"
#include "sheet/csv_reader.h"

namespace l8 {

struct SheetOptions {
  // Headers of the columns that are neither factors nor responses (notes),
  // trimmed of blanks, then compared exactly with the trimmed headers.
  std::vector<std::string> ignored_columns;
};

struct SheetReading {
  // The experiment, when read: runs in standard order, run 1 first;
  // `array_name` and each factor's `column` unset (see array_identity.h).
  ArrayExperiment experiment;
  // When refused: one line, without the program's name; otherwise empty.
  std::string error;
  // 0 when read, 1 when the sheet is refused, 2 for a usage error.
  int exit_status = 0;

  bool ok() const { return exit_status == 0; }
};

// Reads the bytes of a sheet file.
SheetReading ReadSheet(std::string_view bytes, const SheetOptions& options);

// Reads a sheet from its CSV records (as ReadCsv returns them).
SheetReading ReadSheetRecords(const std::vector<CsvRecord>& records, const SheetOptions& options);

}  // namespace l8
