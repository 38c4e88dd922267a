// The headers of a sheet's columns: the two names the sheet keeps for
// itself (`run` and `order`, in any case), the responses (the response
// name, `y` unless the user names another, alone or followed by at most one
// blank, `_`, `.` or `-` and then digits: y, y1, Y2, y_07, Ra 1) and every
// other name a factor. The sheet reader reads headers by these rules;
// `design`, the classic --sheet and the check for measured values write and
// test their headers by them.
#pragma once

#include <string>
#include <string_view>

namespace l8 {

// What a header makes of its column.
enum class HeaderKind {
  kRun,       // `run` in any ASCII case: the run numbers
  kOrder,     // `order` in any ASCII case: the order the runs were done in
  kResponse,  // the response name in any ASCII case, alone or with its number
  kFactor,    // anything else
};

// The response name a sheet's responses are headed by unless another is
// given.
inline constexpr std::string_view kDefaultResponseName = "y";

// The kind of `header` when the responses are headed by `response` (not
// empty, neither `run` nor `order`), taken as it is: blanks around it are
// not dropped (the reader trims its cells first), so " y1" is a factor's
// name.
HeaderKind KindOfHeader(std::string_view header,
                        std::string_view response = kDefaultResponseName);

// The number a response header carries, without leading zeros ("1" for
// "y1" and "Y01", "0" for "y00"), or "" for the response name alone: a
// view into `header`.
// REQUIRES: KindOfHeader(header, response) == HeaderKind::kResponse.
std::string_view ResponseNumberOf(std::string_view header, std::string_view response);

// Whether `name` is `run` or `order` in any ASCII case, which cannot head
// responses.
bool IsReservedHeader(std::string_view name);

// The headers of the run column and of the order column as a sheet is
// written with them.
inline constexpr std::string_view kRunHeader = "run";
inline constexpr std::string_view kOrderHeader = "order";

// The header of the response column `n` as a sheet is written with it:
// "y1" for 1. REQUIRES: n >= 1.
std::string ResponseHeader(int n);

}  // namespace l8
