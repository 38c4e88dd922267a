// The roles of the columns of a sheet, from its headers.
#include "sheet/sheet_layout.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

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
// `earlier` is the first column before it of the same number, or -1.
Status TakeResponseNumber(const std::vector<std::string>& header, int index, int earlier) {
  if (earlier < 0) return Status::Ok();
  return Status::Data(ColumnName(index) + ": the response " + QuotedSheetText(header[index]) +
                      " has the number of " + QuotedSheetText(header[earlier]) + " in " +
                      ColumnName(earlier) + "; each response needs its own number");
}

// For each column, the first column before it whose key is the same, or
// -1; `keys` holds (key, column) for the columns compared, in column order.
// An open-addressed table of the first column of each key: a sheet may
// have hundreds of thousands of columns.
std::vector<int> EarlierSameKey(const std::vector<std::pair<std::string_view, int>>& keys,
                                std::size_t columns) {
  std::size_t size = 16;
  while (size < 2 * keys.size()) size *= 2;
  std::vector<int> first(size, -1);  // index into keys
  std::vector<int> earlier(columns, -1);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::size_t slot = std::hash<std::string_view>()(keys[i].first) & (size - 1);
    while (first[slot] >= 0 && keys[static_cast<std::size_t>(first[slot])].first != keys[i].first) {
      slot = (slot + 1) & (size - 1);
    }
    if (first[slot] < 0) {
      first[slot] = static_cast<int>(i);
    } else {
      earlier[static_cast<std::size_t>(keys[i].second)] =
          keys[static_cast<std::size_t>(first[slot])].second;
    }
  }
  return earlier;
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

// What each column's header says before the checks: whether it is skipped
// (ignored or empty), what it would head, and, among the columns compared,
// the first earlier one it repeats (by name, and by response number).
struct HeaderRoles {
  std::vector<char> skipped;             // ignored or empty
  std::vector<Result<bool>> other;       // OfOtherResponse, for the columns not skipped
  std::vector<HeaderKind> kinds;         // KindOfHeader with the response read
  std::vector<int> repeats;              // EarlierSameKey by name
  std::vector<int> same_number;          // EarlierSameKey by response number
};

// The roles of the header's columns; Status::Stopped once the stop of
// `options` is raised (looked at every 4,096 columns).
Status ReadHeaderRoles(const std::vector<std::string>& header, const SheetOptions& options,
                       HeaderRoles* read) {
  HeaderRoles& roles = *read;
  const std::size_t n = header.size();
  std::vector<std::pair<std::string_view, int>> names, numbers;
  std::vector<std::string> number_texts;
  number_texts.reserve(n);
  for (std::size_t c = 0; c < n; ++c) {
    if (c % 4096 == 0) L8_RETURN_IF_ERROR(StopStatus(options.stop));
    const std::string& name = header[c];
    const bool ignored = std::find(options.ignored_columns.begin(), options.ignored_columns.end(),
                                   name) != options.ignored_columns.end();
    roles.skipped.push_back(ignored || name.empty());
    roles.other.push_back(false);
    roles.kinds.push_back(HeaderKind::kFactor);
    if (roles.skipped.back()) continue;
    names.emplace_back(name, static_cast<int>(c));
    roles.other.back() = OfOtherResponse(name, static_cast<int>(c), options);
    roles.kinds.back() = KindOfHeader(name, options.response);
    if (roles.other.back().ok() && !roles.other.back().value() &&
        roles.kinds.back() == HeaderKind::kResponse) {
      number_texts.push_back(ResponseNumberOf(name, options.response));
      numbers.emplace_back(number_texts.back(), static_cast<int>(c));
    }
  }
  roles.repeats = EarlierSameKey(names, n);
  roles.same_number = EarlierSameKey(numbers, n);
  return StopStatus(options.stop);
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
  HeaderRoles roles;
  L8_RETURN_IF_ERROR(ReadHeaderRoles(header, options, &roles));
  int order_column = -1;
  for (int c = 0; c < static_cast<int>(header.size()); ++c) {
    // A header may have hundreds of thousands of columns.
    if (c % 4096 == 0) L8_RETURN_IF_ERROR(StopStatus(options.stop));
    const std::string& name = header[c];
    SheetColumn column;
    if (roles.skipped[c]) {
      if (name.empty()) L8_RETURN_IF_ERROR(CheckUnheadedColumn(rows, c));
      layout->columns.push_back(column);
      continue;
    }
    if (roles.repeats[c] >= 0) {
      return Status::Data(ColumnName(c) + ": the header " + QuotedSheetText(name) + " repeats " +
                          ColumnName(roles.repeats[c]));
    }
    L8_ASSIGN_OR_RETURN(const bool other, roles.other[c]);
    if (other) {
      layout->columns.push_back(column);
      continue;
    }
    switch (roles.kinds[c]) {
      case HeaderKind::kRun:
        L8_RETURN_IF_ERROR(TakeSpecialColumn(name, kRunHeader, c, &layout->run_column));
        column.role = SheetColumnRole::kRun;
        break;
      case HeaderKind::kOrder:
        L8_RETURN_IF_ERROR(TakeSpecialColumn(name, kOrderHeader, c, &order_column));
        column.role = SheetColumnRole::kOrder;
        break;
      case HeaderKind::kResponse:
        L8_RETURN_IF_ERROR(TakeResponseNumber(header, c, roles.same_number[c]));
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
