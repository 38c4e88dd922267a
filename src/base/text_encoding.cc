// Latin-1 to UTF-8, the UTF-8 check of input texts, clean UTF-8 for markup,
// and XML escaping.
#include "base/text_encoding.h"

#include <cstdint>

namespace l8 {
namespace {

// U+FFFD as its three UTF-8 bytes, so CleanUtf8 can append it to the output without encoding it.
constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsControl(uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// Length of the well-formed UTF-8 sequence at text[i] and its code point;
// 0 when the bytes there do not start one (overlong forms, surrogates and
// code points beyond U+10FFFF included).
std::size_t DecodeAt(std::string_view text, std::size_t i, uint32_t* code) {
  // The cast to unsigned matters where char is signed: a byte such as 0xC3 would otherwise be
  // negative and fail the range tests below. The caller must pass i < text.size(), because the
  // lead byte is read unchecked.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  uint32_t value;
  if (lead < 0x80) {
    *code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // Leads 0xC0 and 0xC1 could only start overlong forms and are kept out by the range, so the
    // overlong test below needs lengths 3 and 4 only.
    length = 2, value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, which reads the continuation bytes; a sequence cut off by the end
  // of the text is refused here.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C2 B5 starts with 0x02 and gives (0x02 << 6) | 0x35 =
    // 0xB5.
    value = (value << 6) | (byte(k) & 0x3F);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (overlong || surrogate || value > 0x10FFFF) return 0;
  *code = value;
  return length;
}

}  // namespace

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // The top two bits go into the lead byte and the low six into the next: 0xE4 gives C3 A4.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    uint32_t code = 0;
    const std::size_t length = DecodeAt(text, i, &code);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string InputTextToUtf8(std::string_view text) {
  // The choice covers the whole text: one malformed byte makes every byte be read as Latin-1.
  return IsValidUtf8(text) ? std::string(text) : Latin1ToUtf8(text);
}

std::string CleanUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    uint32_t code = 0;
    const std::size_t length = DecodeAt(utf8, i, &code);
    if (length == 0 || IsControl(code)) {
      out += kReplacement;
      // After a malformed byte only that byte is skipped, so a good character right behind it
      // survives: E2 41 gives U+FFFD and "A". A control character is replaced whole, even when it
      // takes two bytes.
      i += length == 0 ? 1 : length;
    } else {
      out.append(utf8.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string XmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      // Looking at single bytes is enough, since all bytes of a multi-byte UTF-8 sequence are 0x80
      // or above and cannot match these ASCII characters.
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Latin1ToMarkup(std::string_view latin1) {
  return XmlEscape(CleanUtf8(Latin1ToUtf8(latin1)));
}

}  // namespace l8
