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
Status TakeSpecialColumn(std::string_view header, std::string_view kind, int index, int* taken) {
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
Status TakeResponseNumber(const std::vector<std::string_view>& header, int index, int earlier) {
  if (earlier < 0) return Status::Ok();
  return Status::Data(ColumnName(index) + ": the response " + QuotedSheetText(header[index]) +
                      " has the number of " + QuotedSheetText(header[earlier]) + " in " +
                      ColumnName(earlier) + "; each response needs its own number");
}

// For each of the `columns` columns, the first column before it whose key
// is the same, or -1; only the columns `compared` says are compared, by
// the view `key_of` gives of them. An open-addressed table of the first
// column of each key, four bytes a slot: a sheet may have millions of
// columns.
template <typename Compared, typename KeyOf>
std::vector<int> EarlierSameKey(std::size_t columns, Compared compared, KeyOf key_of) {
  std::size_t keys = 0;
  for (std::size_t c = 0; c < columns; ++c) keys += compared(c) ? 1 : 0;
  std::size_t size = 16;
  while (size < 2 * keys) size *= 2;
  std::vector<int> first(size, -1);  // a column
  std::vector<int> earlier(columns, -1);
  for (std::size_t c = 0; c < columns; ++c) {
    if (!compared(c)) continue;
    const std::string_view key = key_of(c);
    std::size_t slot = std::hash<std::string_view>()(key) & (size - 1);
    while (first[slot] >= 0 && key_of(static_cast<std::size_t>(first[slot])) != key) {
      slot = (slot + 1) & (size - 1);
    }
    if (first[slot] < 0) {
      first[slot] = static_cast<int>(c);
    } else {
      earlier[c] = first[slot];
    }
  }
  return earlier;
}

// The refusal of a sheet without a response column, naming its headers.
Status NoResponse(const std::vector<std::string_view>& header, const std::string& response) {
  std::vector<std::string> named;
  for (const std::string_view name : header) {
    if (!name.empty()) named.emplace_back(name);
  }
  const std::string shown = MessageText(response);
  return Status::Data("the sheet has no response column: none is headed " + shown + ", " + shown +
                      "1, " + shown + " 1, " + shown + "_1, ...; its headers are " +
                      QuotedMessageList(named));
}

// Whether column `c`, headed `name`, belongs to another response than the
// one read; refused when it would belong to both.
Result<bool> OfOtherResponse(std::string_view name, int c, const SheetOptions& options) {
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

// What a column's header makes of it before the checks.
enum class Heading : unsigned char {
  kSkipped,   // ignored, or without a header
  kOther,     // a column of another response (or of two: see HeaderRoles)
  kRun,       // KindOfHeader with the response read, for the other columns
  kOrder,
  kResponse,
  kFactor,
};

Heading HeadingOf(HeaderKind kind) {
  switch (kind) {
    case HeaderKind::kRun: return Heading::kRun;
    case HeaderKind::kOrder: return Heading::kOrder;
    case HeaderKind::kResponse: return Heading::kResponse;
    case HeaderKind::kFactor: break;
  }
  return Heading::kFactor;
}

// What each column's header says before the checks, a byte a column, and,
// among the columns compared, the first earlier one it repeats (by name,
// and by response number). Of the columns that would head two responses
// only the first is kept: the checks, made column by column, end there.
struct HeaderRoles {
  std::vector<Heading> headings;   // one per column
  int two_responses = -1;          // the first column of two responses, or -1
  Status two_responses_refusal;    // OfOtherResponse's refusal of that column
  std::vector<int> repeats;        // EarlierSameKey by name
  std::vector<int> same_number;    // EarlierSameKey by response number
  std::size_t responses = 0;       // columns headed kResponse
  std::size_t factors = 0;         // columns headed kFactor
};

// The heading of column `c`, named `name` and not skipped, counted in
// *roles; the first column of two responses kept with its refusal.
void TakeHeading(std::string_view name, int c, const SheetOptions& options, HeaderRoles* roles) {
  Result<bool> other = OfOtherResponse(name, c, options);
  Heading heading = Heading::kOther;
  if (!other.ok()) {
    if (roles->two_responses < 0) {
      roles->two_responses = c;
      roles->two_responses_refusal = other.status();
    }
  } else if (!other.value()) {
    heading = HeadingOf(KindOfHeader(name, options.response));
  }
  roles->responses += heading == Heading::kResponse ? 1 : 0;
  roles->factors += heading == Heading::kFactor ? 1 : 0;
  roles->headings.push_back(heading);
}

// The roles of the header's columns; Status::Stopped once the stop of
// `options` is raised (looked at every 4,096 columns).
Status ReadHeaderRoles(const std::vector<std::string_view>& header, const SheetOptions& options,
                       HeaderRoles* read) {
  HeaderRoles& roles = *read;
  const std::size_t n = header.size();
  roles.headings.reserve(n);
  for (std::size_t c = 0; c < n; ++c) {
    if (c % 4096 == 0) L8_RETURN_IF_ERROR(StopStatus(options.stop));
    const std::string_view name = header[c];
    const bool ignored = std::find(options.ignored_columns.begin(), options.ignored_columns.end(),
                                   name) != options.ignored_columns.end();
    if (ignored || name.empty()) {
      roles.headings.push_back(Heading::kSkipped);
    } else {
      TakeHeading(name, static_cast<int>(c), options, &roles);
    }
  }
  roles.repeats = EarlierSameKey(
      n, [&](std::size_t c) { return roles.headings[c] != Heading::kSkipped; },
      [&](std::size_t c) { return header[c]; });
  roles.same_number = EarlierSameKey(
      n, [&](std::size_t c) { return roles.headings[c] == Heading::kResponse; },
      [&](std::size_t c) { return ResponseNumberOf(header[c], options.response); });
  return StopStatus(options.stop);
}

// The role of column `c` among the columns read before it, or its refusal.
Status TakeColumn(const std::vector<std::string_view>& header, const HeaderRoles& roles, int c,
                  int* order_column, SheetLayout* layout) {
  const std::string_view name = header[c];
  if (roles.repeats[c] >= 0) {
    return Status::Data(ColumnName(c) + ": the header " + QuotedSheetText(name) + " repeats " +
                        ColumnName(roles.repeats[c]));
  }
  if (c == roles.two_responses) return roles.two_responses_refusal;
  SheetColumn column;
  switch (roles.headings[c]) {
    case Heading::kSkipped: break;
    case Heading::kOther: break;
    case Heading::kRun:
      L8_RETURN_IF_ERROR(TakeSpecialColumn(name, kRunHeader, c, &layout->run_column));
      column.role = SheetColumnRole::kRun;
      break;
    case Heading::kOrder:
      L8_RETURN_IF_ERROR(TakeSpecialColumn(name, kOrderHeader, c, order_column));
      column.role = SheetColumnRole::kOrder;
      break;
    case Heading::kResponse:
      L8_RETURN_IF_ERROR(TakeResponseNumber(header, c, roles.same_number[c]));
      column = {SheetColumnRole::kResponse, static_cast<int>(layout->response_names.size())};
      layout->response_names.emplace_back(name);
      break;
    case Heading::kFactor:
      column = {SheetColumnRole::kFactor, static_cast<int>(layout->factor_names.size())};
      layout->factor_names.emplace_back(name);
      break;
  }
  layout->columns.push_back(column);
  return Status::Ok();
}

// The layout of `header`; with `rows` (the header row first), an empty
// header is checked against the cells under it, in column order.
Status LayoutOfHeader(const std::vector<std::string_view>& header,
                      const std::vector<SheetRow>* rows, const SheetOptions& options,
                      SheetLayout* layout) {
  for (const std::string& ignored : options.ignored_columns) {
    if (std::find(header.begin(), header.end(), ignored) == header.end()) {
      return Status::Usage("--ignore " + QuotedSheetText(ignored) +
                           ": the sheet has no column with that header");
    }
  }
  HeaderRoles roles;
  L8_RETURN_IF_ERROR(ReadHeaderRoles(header, options, &roles));
  layout->columns.reserve(header.size());
  layout->response_names.reserve(roles.responses);
  layout->factor_names.reserve(roles.factors);
  int order_column = -1;
  for (int c = 0; c < static_cast<int>(header.size()); ++c) {
    // A header may have millions of columns.
    if (c % 4096 == 0) L8_RETURN_IF_ERROR(StopStatus(options.stop));
    if (roles.headings[c] == Heading::kSkipped) {
      if (header[c].empty() && rows != nullptr) L8_RETURN_IF_ERROR(CheckUnheadedColumn(*rows, c));
      layout->columns.push_back(SheetColumn{});
      continue;
    }
    L8_RETURN_IF_ERROR(TakeColumn(header, roles, c, &order_column, layout));
  }
  if (layout->response_names.empty()) return NoResponse(header, options.response);
  if (layout->factor_names.empty()) return Status::Data("the sheet has no factor column");
  return Status::Ok();
}

}  // namespace

std::string QuotedSheetText(std::string_view text) { return QuotedMessageText(text); }

Status ReadSheetLayout(const std::vector<SheetRow>& rows, const SheetOptions& options,
                       SheetLayout* layout) {
  const std::vector<std::string_view> header(rows[0].cells.begin(), rows[0].cells.end());
  return LayoutOfHeader(header, &rows, options, layout);
}

Status ReadHeaderLayout(const std::vector<std::string_view>& header, const SheetOptions& options,
                        SheetLayout* layout) {
  return LayoutOfHeader(header, nullptr, options, layout);
}

}  // namespace l8
