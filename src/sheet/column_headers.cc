// The kinds of a sheet's column headers, and the headers a sheet is
// written with.
#include "sheet/column_headers.h"

#include <algorithm>

namespace l8 {
namespace {

// Whether `header` is `name` in any ASCII case (`name` in lower case).
bool EqualsIgnoringCase(std::string_view header, std::string_view name) {
  return std::equal(header.begin(), header.end(), name.begin(), name.end(), [](char h, char n) {
    return (h >= 'A' && h <= 'Z' ? static_cast<char>(h - 'A' + 'a') : h) == n;
  });
}

}  // namespace

HeaderKind KindOfHeader(std::string_view header) {
  if (EqualsIgnoringCase(header, kRunHeader)) return HeaderKind::kRun;
  if (EqualsIgnoringCase(header, kOrderHeader)) return HeaderKind::kOrder;
  const bool response = header.size() >= 2 && (header[0] == 'y' || header[0] == 'Y') &&
                        header.find_first_not_of("0123456789", 1) == std::string_view::npos;
  return response ? HeaderKind::kResponse : HeaderKind::kFactor;
}

std::string ResponseHeader(int n) { return "y" + std::to_string(n); }

}  // namespace l8
