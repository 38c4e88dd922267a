// Text encoding: the JSON results, the SVG pictures and the report page are
// UTF-8; a text of the input files is taken as UTF-8 when its bytes are
// valid UTF-8 and as Latin-1 characters otherwise (the classic saved picture
// always reads Latin-1). These helpers turn one into the other, keep control
// characters out of markup and escape text for XML and HTML.
#pragma once

#include <string>
#include <string_view>

namespace l8 {

// Every byte of `latin1` as the Latin-1 character it stands for, encoded in
// UTF-8 (bytes below 0x80 stay as they are; 0xC4 becomes "Ä", C3 84). Never
// fails: every byte is a Latin-1 character.
std::string Latin1ToUtf8(std::string_view latin1);

// True when every byte of `text` belongs to a well-formed UTF-8 sequence
// (no overlong form, surrogate or code point beyond U+10FFFF). Plain ASCII
// is valid UTF-8.
bool IsValidUtf8(std::string_view text);

// An input-file text as UTF-8: `text` as it is when IsValidUtf8, else
// Latin1ToUtf8. A file written in UTF-8 keeps its characters ("\xC2\xB5m"
// stays "µm"); one written in Latin-1 is converted ("\xB5m" becomes "µm").
std::string InputTextToUtf8(std::string_view text);

// `utf8` with every character that cannot stand in markup text replaced by
// U+FFFD: control characters (U+0000 to U+001F, U+007F to U+009F) and every
// byte that is not part of a well-formed UTF-8 sequence. The result is valid
// UTF-8 and holds no control character, not even TAB or a line end.
std::string CleanUtf8(std::string_view utf8);

// `text` with &, <, >, " and ' written as character references, fit for XML
// and HTML text and for attribute values in double or single quotes.
std::string XmlEscape(std::string_view text);

// Input-file bytes as markup text: Latin1ToUtf8, CleanUtf8, XmlEscape.
std::string Latin1ToMarkup(std::string_view latin1);

}  // namespace l8
