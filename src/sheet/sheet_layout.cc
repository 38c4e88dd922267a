// The roles of the columns of a sheet, from its headers.
#include "sheet/sheet_layout.h"

#include <algorithm>
#include <map>

namespace l8 {
namespace {

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool IsResponseHeader(const std::string& header) {
  return header.size() >= 2 && (header[0] == 'y' || header[0] == 'Y') &&
         std::all_of(header.begin() + 1, header.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ColumnName(int index) { return "column " + std::to_string(index + 1); }

// An empty header is accepted over empty cells alone.
SheetRefusal CheckUnheadedColumn(const std::vector<SheetRow>& rows, int index) {
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::string& cell = rows[r].cells[index];
    if (!cell.empty()) {
      return SheetRefusal::Refused(ColumnName(index) + " has no header but holds " +
                                   QuotedSheetText(cell) + " in row " +
                                   std::to_string(rows[r].row));
    }
  }
  return {};
}

// A run or order column: at most one of each, whatever the case.
SheetRefusal TakeSpecialColumn(const std::string& header, int index, int* taken) {
  if (*taken >= 0) {
    return SheetRefusal::Refused(ColumnName(index) + ": " + QuotedSheetText(header) + " is a second " +
                                 LowerAscii(header) + " column after " + ColumnName(*taken));
  }
  *taken = index;
  return {};
}

}  // namespace

std::string QuotedSheetText(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
  }
  return quoted + "\"";
}

SheetRefusal ReadSheetLayout(const std::vector<SheetRow>& rows, const SheetOptions& options,
                             SheetLayout* layout) {
  const std::vector<std::string>& header = rows[0].cells;
  for (const std::string& ignored : options.ignored_columns) {
    if (std::find(header.begin(), header.end(), ignored) == header.end()) {
      return SheetRefusal::Usage("--ignore " + QuotedSheetText(ignored) +
                                 ": the sheet has no column with that header");
    }
  }
  std::map<std::string, int> seen;
  int order_column = -1;
  for (int c = 0; c < static_cast<int>(header.size()); ++c) {
    const std::string& name = header[c];
    SheetColumn column;
    const bool ignored = std::find(options.ignored_columns.begin(), options.ignored_columns.end(),
                                   name) != options.ignored_columns.end();
    if (ignored || name.empty()) {
      if (!ignored) L8_SHEET_RETURN_IF_REFUSED(CheckUnheadedColumn(rows, c));
      layout->columns.push_back(column);
      continue;
    }
    if (const auto [at, inserted] = seen.emplace(name, c); !inserted) {
      return SheetRefusal::Refused(ColumnName(c) + ": the header " + QuotedSheetText(name) +
                                   " repeats " + ColumnName(at->second));
    }
    const std::string lower = LowerAscii(name);
    if (lower == "run") {
      L8_SHEET_RETURN_IF_REFUSED(TakeSpecialColumn(name, c, &layout->run_column));
      column.role = SheetColumnRole::kRun;
    } else if (lower == "order") {
      L8_SHEET_RETURN_IF_REFUSED(TakeSpecialColumn(name, c, &order_column));
      column.role = SheetColumnRole::kOrder;
    } else if (IsResponseHeader(name)) {
      column = {SheetColumnRole::kResponse, static_cast<int>(layout->response_names.size())};
      layout->response_names.push_back(name);
    } else {
      column = {SheetColumnRole::kFactor, static_cast<int>(layout->factor_names.size())};
      layout->factor_names.push_back(name);
    }
    layout->columns.push_back(column);
  }
  if (layout->response_names.empty()) {
    return SheetRefusal::Refused(
        "the sheet has no response column; a response is headed y or Y and digits (y1, y2, ...)");
  }
  if (layout->factor_names.empty()) return SheetRefusal::Refused("the sheet has no factor column");
  return {};
}

}  // namespace l8
