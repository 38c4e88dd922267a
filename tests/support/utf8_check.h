// ValidUtf8: a strict check of UTF-8 for what the fuzz targets read back
// from the program's outputs (a page, a summary), written apart from the
// program's own decoder so that a fault there is not hidden by the check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace l8 {

// Strict UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF.
inline bool ValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF             ? 3
                       : lead >= 0xF0 && lead <= 0xF4             ? 4
                                                                  : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
    }
    const uint8_t second = length > 1 ? byte(i + 1) : 0;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace l8
