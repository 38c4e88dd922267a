// TerminalSafe: text from input files made fit to be sent to a terminal.
#pragma once

#include <string>
#include <string_view>

namespace l8 {

// `text` with every control character (bytes 0 to 31 and 127) replaced by
// '?', so that an ESC in a title cannot drive the terminal. Other bytes,
// UTF-8 sequences among them, are kept.
std::string TerminalSafe(std::string_view text);

// True when `text` holds a control character as above.
bool HasControlCharacter(std::string_view text);

}  // namespace l8
