// Texts of messages, shortened and escaped to one line.
#include "base/message_text.h"

#include "base/text_encoding.h"

namespace l8 {
namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  // The lead byte only proposes a length; a stray continuation byte gets 2 here and is refused by
  // the validity check.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text counts as malformed.
  if (at + length > text.size()) return 0;
  return IsValidUtf8(text.substr(at, length)) ? length : 0;
}

std::string HexByte(unsigned char byte) {
  constexpr const char* kDigits = "0123456789ABCDEF";
  return std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

// One ASCII character as a message shows it.
std::string EscapedAscii(char c) {
  switch (c) {
    case '\\': return "\\\\";
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\0': return "\\0";
    default: break;
  }
  // The unsigned value keeps the range test independent of whether char is signed.
  const unsigned char byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7F) return HexByte(byte);
  return std::string(1, c);
}

}  // namespace

std::string MessageText(std::string_view text) {
  std::string shown;
  std::size_t points = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    // Tested only while input remains, so a text of exactly kMessageTextLength code points gets no
    // ellipsis.
    if (points == kMessageTextLength) return shown + "\xE2\x80\xA6";
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) {
      shown += HexByte(static_cast<unsigned char>(text[at]));
      // Steps over one byte only, so a well-formed character right after a bad byte is still shown
      // as itself.
      ++at;
    } else if (length == 1) {
      shown += EscapedAscii(text[at]);
      ++at;
    } else {
      shown += text.substr(at, length);
      at += length;
    }
    // An escape counts as one point however wide it is, so the shown text can be longer than the
    // limit: forty ESC bytes give 160 characters.
    ++points;
  }
  return shown;
}

std::string QuotedMessageText(std::string_view text) { return "\"" + MessageText(text) + "\""; }

std::string QuotedMessageList(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t i = 0; i < items.size() && i < kMessageListLength; ++i) {
    if (i > 0) list += ", ";
    list += QuotedMessageText(items[i]);
  }
  // Twelve items show the first ten, then the ellipsis and "(12 in all)".
  if (items.size() > kMessageListLength) {
    list += ", \xE2\x80\xA6 (" + std::to_string(items.size()) + " in all)";
  }
  return list;
}

}  // namespace l8
