// Sheet layout: what each column of an analysis sheet is, read from its
// header row (and, for a column without a header, from its cells). The
// rules are those of sheet_reader.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "sheet/sheet_reader.h"

namespace l8 {

// One row of a sheet, every cell trimmed of blanks.
struct SheetRow {
  int row = 0;                     // 1-based, header = 1
  std::vector<std::string> cells;  // as many as the header has
};

enum class SheetColumnRole { kSkipped, kRun, kOrder, kResponse, kFactor };

struct SheetColumn {
  SheetColumnRole role = SheetColumnRole::kSkipped;
  int slot = -1;  // the factor's or the response's 0-based index, else -1
};

struct SheetLayout {
  std::vector<SheetColumn> columns;         // one per header cell
  std::vector<std::string> factor_names;    // headers of the factors, letter order
  std::vector<std::string> response_names;  // headers of the responses, left to right
  int run_column = -1;                      // 0-based index of `run`, -1 when none
};

// The layout of `rows` (the header row first, every row with the header's
// cell count). Refuses, with one line without the program's name, an
// ignored name that heads no column (a usage error), and as a data error
// an empty header over a cell that is not empty, a repeated header, a
// second run or order column, a sheet without a response or a factor
// column. The stop flag of `options` is looked at every 4,096 columns;
// raised, the reading ends with Status::Stopped.
Status ReadSheetLayout(const std::vector<SheetRow>& rows, const SheetOptions& options,
                       SheetLayout* layout);

// The layout of a header row alone, its cells trimmed: ReadSheetLayout of
// that one row, refusing what it refuses in the same order. A column
// without a header is not compared with cells: the caller checks them.
// Holds no copy of a cell but the names of the layout.
Status ReadHeaderLayout(const std::vector<std::string_view>& header, const SheetOptions& options,
                        SheetLayout* layout);

// `text` in double quotes as every message shows a cell or a name
// (QuotedMessageText: at most 40 code points, control characters escaped).
std::string QuotedSheetText(std::string_view text);

}  // namespace l8
