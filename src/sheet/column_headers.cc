// The kinds of a sheet's column headers, and the headers a sheet is
// written with.
#include "sheet/column_headers.h"

#include <algorithm>

namespace l8 {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `header` is `name` in any ASCII case.
bool EqualsIgnoringCase(std::string_view header, std::string_view name) {
  return std::equal(header.begin(), header.end(), name.begin(), name.end(),
                    [](char h, char n) { return LowerAscii(h) == LowerAscii(n); });
}

// The digits after `response` in `header`, or npos when `header` is not a
// response header; the size of `header` for the name alone.
std::size_t DigitsStart(std::string_view header, std::string_view response) {
  if (header.size() < response.size() ||
      !EqualsIgnoringCase(header.substr(0, response.size()), response)) {
    return std::string_view::npos;
  }
  std::size_t at = response.size();
  if (at == header.size()) return at;
  if (std::string_view(" _.-").find(header[at]) != std::string_view::npos) ++at;
  if (at == header.size() ||
      header.find_first_not_of("0123456789", at) != std::string_view::npos) {
    return std::string_view::npos;
  }
  return at;
}

}  // namespace

bool IsReservedHeader(std::string_view name) {
  return EqualsIgnoringCase(name, kRunHeader) || EqualsIgnoringCase(name, kOrderHeader);
}

HeaderKind KindOfHeader(std::string_view header, std::string_view response) {
  if (EqualsIgnoringCase(header, kRunHeader)) return HeaderKind::kRun;
  if (EqualsIgnoringCase(header, kOrderHeader)) return HeaderKind::kOrder;
  return DigitsStart(header, response) != std::string_view::npos ? HeaderKind::kResponse
                                                                  : HeaderKind::kFactor;
}

std::string_view ResponseNumberOf(std::string_view header, std::string_view response) {
  const std::string_view digits = header.substr(DigitsStart(header, response));
  if (digits.empty()) return digits;
  const std::size_t first = digits.find_first_not_of('0');
  // All zeros: the last of them.
  return digits.substr(first == std::string_view::npos ? digits.size() - 1 : first);
}

std::string ResponseHeader(int n) { return "y" + std::to_string(n); }

}  // namespace l8
