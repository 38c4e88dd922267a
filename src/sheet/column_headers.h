// The headers of a sheet's columns: the two names the sheet keeps for
// itself (`run` and `order`, in any case), the responses (`y` or `Y` and at
// least one digit: y1, Y2, y07) and every other name a factor. The sheet
// reader reads headers by these rules; `design`, the classic --sheet and the
// check for measured values write and test their headers by them.
#pragma once

#include <string>
#include <string_view>

namespace l8 {

// What a header makes of its column.
enum class HeaderKind {
  kRun,       // `run` in any ASCII case: the run numbers
  kOrder,     // `order` in any ASCII case: the order the runs were done in
  kResponse,  // `y` or `Y`, then one digit or more and nothing else
  kFactor,    // anything else, a bare `y` included
};

// The kind of `header`, taken as it is: blanks around it are not dropped
// (the reader trims its cells first), so " y1" is a factor's name.
HeaderKind KindOfHeader(std::string_view header);

// The headers of the run column and of the order column as a sheet is
// written with them.
inline constexpr std::string_view kRunHeader = "run";
inline constexpr std::string_view kOrderHeader = "order";

// The header of the response column `n` as a sheet is written with it:
// "y1" for 1. REQUIRES: n >= 1.
std::string ResponseHeader(int n);

}  // namespace l8
