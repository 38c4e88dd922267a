// Message text: cells, names and lists quoted so that a message stays one
// short line whatever the sheet or the command line holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace l8 {

// The most code points of a text a message shows.
inline constexpr std::size_t kMessageTextLength = 40;

// The most items of a list (headers, levels) a message shows.
inline constexpr std::size_t kMessageListLength = 10;

// `text` in double quotes: at most kMessageTextLength code points of it,
// then "…" when there are more (a UTF-8 sequence is never cut); a backslash
// shown as \\, TAB, CR, LF and NUL as \t, \r, \n and \0, every other control
// character (U+0001 to U+001F, U+007F) and every byte that is not part of a
// well-formed UTF-8 sequence as \xNN (two upper-case hex digits).
std::string QuotedMessageText(std::string_view text);

// `text` as QuotedMessageText shows it, without the quotes.
std::string MessageText(std::string_view text);

// The items joined by ", ", each quoted by QuotedMessageText, at most
// kMessageListLength of them, then ", … (N in all)" when there are more.
std::string QuotedMessageList(const std::vector<std::string>& items);

}  // namespace l8
