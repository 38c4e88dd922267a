// Text encoding: Latin-1 bytes as UTF-8, markup-safe UTF-8 and escaping.
#include "base/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace l8 {
namespace {

TEST(TextEncodingTest, Latin1BytesBecomeTheirCharactersInUtf8) {
  struct Case {
    std::string latin1, utf8;
  } cases[] = {
      {"PLAIN 1.5MM", "PLAIN 1.5MM"},
      {"\xC4" "NDERUNG", "\xC3\x84NDERUNG"},             // Ä
      {"20\xB0" "C", "20\xC2\xB0" "C"},                   // degree sign
      {"\xFF\x80", "\xC3\xBF\xC2\x80"},                   // ÿ and a C1 control
      {std::string("A\0B", 3), std::string("A\0B", 3)},  // bytes below 0x80 stay
  };
  for (const Case& c : cases) EXPECT_EQ(Latin1ToUtf8(c.latin1), c.utf8) << c.utf8;
}

TEST(TextEncodingTest, InputTextsStayUtf8OnlyWhenEveryByteIsValidUtf8) {
  struct Case {
    std::string in, out;
    bool valid;
  } cases[] = {
      {"PLAIN", "PLAIN", true},
      {"\xC2\xB5m \xE2\x82\xAC \xF0\x9F\x99\x82", "\xC2\xB5m \xE2\x82\xAC \xF0\x9F\x99\x82", true},
      {"\xB5m", "\xC2\xB5m", false},                    // µm in Latin-1
      {"\xC3", "\xC3\x83", false},                      // a lone lead byte
      {"\xC0\xAF", "\xC3\x80\xC2\xAF", false},           // overlong
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80", false},  // a surrogate
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.in), c.valid) << c.in;
    EXPECT_EQ(InputTextToUtf8(c.in), c.out) << c.in;
  }
}

TEST(TextEncodingTest, CleanUtf8ReplacesControlsAndBrokenSequences) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  } cases[] = {
      {"\xC3\x84" "5 \xE2\x82\xAC \xF0\x9F\x99\x82", "\xC3\x84" "5 \xE2\x82\xAC \xF0\x9F\x99\x82"},
      {"A\x1B[2JB", "A" + fffd + "[2JB"},         // ESC
      {std::string("A\0B\tC\n", 6), "A" + fffd + "B" + fffd + "C" + fffd},
      {"\x7F\xC2\x85", fffd + fffd},              // DEL and a C1 control
      {"\xC3", fffd},                             // a lone lead byte (cut "Ä")
      {"\xC0\xAF \xED\xA0\x80", fffd + fffd + " " + fffd + fffd + fffd},  // overlong, surrogate
      {"\xF5\x80\x80\x80", fffd + fffd + fffd + fffd},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(CleanUtf8(c.in), c.out) << c.in;
}

TEST(TextEncodingTest, MarkupEscapesTheFiveSpecialCharacters) {
  EXPECT_EQ(XmlEscape("<script>alert(1)</script> A&B \"q\" 'a'"),
            "&lt;script&gt;alert(1)&lt;/script&gt; A&amp;B &quot;q&quot; &apos;a&apos;");
  EXPECT_EQ(Latin1ToMarkup("<\xC4\x01>"), "&lt;\xC3\x84\xEF\xBF\xBD&gt;");
}

}  // namespace
}  // namespace l8
