// Control characters kept from the terminal.
#include "platform/terminal_text.h"

namespace l8 {
namespace {

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there, pass
// the test against 0x20 and be taken for a control character.
bool IsControl(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
  std::string safe(text);
  for (char& c : safe) {
    if (IsControl(c)) c = '?';
  }
  return safe;
}

bool HasControlCharacter(std::string_view text) {
  for (char c : text) {
    if (IsControl(c)) return true;
  }
  return false;
}

}  // namespace l8
