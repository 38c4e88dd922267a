// Text encoding: the bytes of the input files are Latin-1 characters; the
// JSON results, the SVG pictures and the report page are UTF-8. These
// helpers turn one into the other, keep control characters out of markup
// and escape text for XML and HTML.
#pragma once

#include <string>
#include <string_view>

namespace l8 {

// Every byte of `latin1` as the Latin-1 character it stands for, encoded in
// UTF-8 (bytes below 0x80 stay as they are; 0xC4 becomes "Ä", C3 84). Never
// fails: every byte is a Latin-1 character.
std::string Latin1ToUtf8(std::string_view latin1);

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
