// Message text: a cell or a name shown on one short line whatever it holds.
#include "base/message_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace l8 {
namespace {

TEST(MessageTextTest, QuotesAtMostFortyCodePointsWithEscapes) {
  const std::string forty_ae = [] {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "\xC3\xA4";  // ä, two bytes each
    return text;
  }();
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"Dry", "\"Dry\""},
      {"a\\b\tc\rd\ne", "\"a\\\\b\\tc\\rd\\ne\""},
      {std::string("5") + '\0' + "x\x01\x7F", "\"5\\0x\\x01\\x7F\""},
      {"bad \xFF byte", "\"bad \\xFF byte\""},
      {std::string(40, 'a'), "\"" + std::string(40, 'a') + "\""},
      {std::string(10'000'000, 'a'), "\"" + std::string(40, 'a') + "\xE2\x80\xA6\""},
      // The 41st code point is cut, never a byte of a sequence.
      {forty_ae + "\xC3\xA4", "\"" + forty_ae + "\xE2\x80\xA6\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedMessageText(c.text), c.shown) << c.shown;
}

TEST(MessageTextTest, ListsAtMostTenItems) {
  std::vector<std::string> items;
  for (int i = 1; i <= 12; ++i) items.push_back("h" + std::to_string(i));
  EXPECT_EQ(QuotedMessageList(items),
            "\"h1\", \"h2\", \"h3\", \"h4\", \"h5\", \"h6\", \"h7\", \"h8\", \"h9\", \"h10\", "
            "\xE2\x80\xA6 (12 in all)");
  items.resize(2);
  EXPECT_EQ(QuotedMessageList(items), "\"h1\", \"h2\"");
}

}  // namespace
}  // namespace l8
