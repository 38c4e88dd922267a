// The roles of the columns of a sheet, from its headers.
#include "sheet/sheet_layout.h"

#include <algorithm>
#include <map>

#include "base/message_text.h"
#include "sheet/column_headers.h"

namespace l8 {
namespace {

std::string ColumnName(int index) { return "column " + std::to_string(index + 1); }

// An empty header is accepted over empty cells alone.
Status CheckUnheadedColumn(const std::vector<SheetRow>& rows, int index) {
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::string& cell = rows[r].cells[index];
    if (!cell.empty()) {
      return Status::Data(ColumnName(index) + " has no header but holds " + QuotedSheetText(cell) +
                          " in row " + std::to_string(rows[r].row));
    }
  }
  return Status::Ok();
}

// A run or order column (`kind` its name in lower case): at most one of
// each, whatever the case.
Status TakeSpecialColumn(const std::string& header, std::string_view kind, int index, int* taken) {
  if (*taken >= 0) {
    return Status::Data(ColumnName(index) + ": " + QuotedSheetText(header) + " is a second " +
                        std::string(kind) + " column after " + ColumnName(*taken));
  }
  *taken = index;
  return Status::Ok();
}

// A response column: its number (or the name alone) heads one column at
// most, whatever the case and the zeros: y1 and Y01 are the same response.
Status TakeResponseNumber(const std::string& header, const std::string& response, int index,
                          std::map<std::string, std::pair<std::string, int>>* numbers) {
  const auto [at, inserted] =
      numbers->emplace(ResponseNumberOf(header, response), std::pair(header, index));
  if (inserted) return Status::Ok();
  return Status::Data(ColumnName(index) + ": the response " + QuotedSheetText(header) +
                      " has the number of " + QuotedSheetText(at->second.first) + " in " +
                      ColumnName(at->second.second) + "; each response needs its own number");
}

// The refusal of a sheet without a response column, naming its headers.
Status NoResponse(const std::vector<std::string>& header, const std::string& response) {
  std::vector<std::string> named;
  for (const std::string& name : header) {
    if (!name.empty()) named.push_back(name);
  }
  const std::string shown = MessageText(response);
  return Status::Data("the sheet has no response column: none is headed " + shown + ", " + shown +
                      "1, " + shown + " 1, " + shown + "_1, ...; its headers are " +
                      QuotedMessageList(named));
}

// Whether column `c`, headed `name`, belongs to another response than the
// one read; refused when it would belong to both.
Result<bool> OfOtherResponse(const std::string& name, int c, const SheetOptions& options) {
  bool other = false;
  for (const std::string& response : options.other_responses) {
    other = other || KindOfHeader(name, response) == HeaderKind::kResponse;
  }
  if (other && KindOfHeader(name, options.response) == HeaderKind::kResponse) {
    return Status::Data(ColumnName(c) + ": the header " + QuotedSheetText(name) +
                        " would head a column of two responses; each column belongs to one");
  }
  return other;
}

}  // namespace

std::string QuotedSheetText(const std::string& text) { return QuotedMessageText(text); }

Status ReadSheetLayout(const std::vector<SheetRow>& rows, const SheetOptions& options,
                       SheetLayout* layout) {
  const std::vector<std::string>& header = rows[0].cells;
  for (const std::string& ignored : options.ignored_columns) {
    if (std::find(header.begin(), header.end(), ignored) == header.end()) {
      return Status::Usage("--ignore " + QuotedSheetText(ignored) +
                           ": the sheet has no column with that header");
    }
  }
  std::map<std::string, int> seen;
  std::map<std::string, std::pair<std::string, int>> numbers;
  int order_column = -1;
  for (int c = 0; c < static_cast<int>(header.size()); ++c) {
    const std::string& name = header[c];
    SheetColumn column;
    const bool ignored = std::find(options.ignored_columns.begin(), options.ignored_columns.end(),
                                   name) != options.ignored_columns.end();
    if (ignored || name.empty()) {
      if (!ignored) L8_RETURN_IF_ERROR(CheckUnheadedColumn(rows, c));
      layout->columns.push_back(column);
      continue;
    }
    if (const auto [at, inserted] = seen.emplace(name, c); !inserted) {
      return Status::Data(ColumnName(c) + ": the header " + QuotedSheetText(name) + " repeats " +
                          ColumnName(at->second));
    }
    L8_ASSIGN_OR_RETURN(const bool other, OfOtherResponse(name, c, options));
    if (other) {
      layout->columns.push_back(column);
      continue;
    }
    switch (KindOfHeader(name, options.response)) {
      case HeaderKind::kRun:
        L8_RETURN_IF_ERROR(TakeSpecialColumn(name, kRunHeader, c, &layout->run_column));
        column.role = SheetColumnRole::kRun;
        break;
      case HeaderKind::kOrder:
        L8_RETURN_IF_ERROR(TakeSpecialColumn(name, kOrderHeader, c, &order_column));
        column.role = SheetColumnRole::kOrder;
        break;
      case HeaderKind::kResponse:
        L8_RETURN_IF_ERROR(TakeResponseNumber(name, options.response, c, &numbers));
        column = {SheetColumnRole::kResponse, static_cast<int>(layout->response_names.size())};
        layout->response_names.push_back(name);
        break;
      case HeaderKind::kFactor:
        column = {SheetColumnRole::kFactor, static_cast<int>(layout->factor_names.size())};
        layout->factor_names.push_back(name);
        break;
    }
    layout->columns.push_back(column);
  }
  if (layout->response_names.empty()) return NoResponse(header, options.response);
  if (layout->factor_names.empty()) return Status::Data("the sheet has no factor column");
  return Status::Ok();
}

}  // namespace l8
