// The number rule, the file-item reader and keyboard answer splitting.
#include "classic/input_items.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "support/stop_at.h"

namespace l8 {
namespace {

// The return value is how many leading characters form a number, and the number itself comes back
// through the pointer. A broken exponent is left out of the count, so "1e" gives 1. The letter D
// serves as an exponent mark, so "2.5D-1" gives 6 and 0.25. Hexadecimal and "inf" are not read as
// such: "0x1A" stops after its 0.
TEST(ScanNumberTest, LongestNumericPrefix) {
  struct Case {
    const char* text;
    std::size_t length;
    double value;
  } cases[] = {
      {"12", 2, 12},       {"-1.5", 4, -1.5},   {"+.5", 3, 0.5},   {"3abc", 1, 3},
      {"1E3", 3, 1000},    {"2.5D-1", 6, 0.25}, {"1e", 2, 1},      {"abc", 0, 0},
      {".", 0, 0},         {"-", 0, 0},         {"0x1A", 1, 0},    {"inf", 0, 0},
      {"7.", 2, 7},
  };
  for (const Case& c : cases) {
    // No row expects -99, so a call that left the value unwritten when the length is 0 would fail
    // the check.
    double value = -99;
    EXPECT_EQ(ScanNumber(c.text, &value), c.length) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// A comma or a line end closes an item. The empty line and the line of blanks therefore each give
// an empty item. Quotes keep commas and line breaks inside one item, and the text after a closing
// quote starts a new item even without a comma, as "tail" does.
TEST(ItemCursorTest, TextItems) {
  ItemCursor file(
      "  A , B  \r\n"
      "\r\n"
      "   \r\n"
      "\"1,5\"  , next\r\n"
      "\"across\r\nlines\" tail\n"
      "LF only\n"
      "last");
  std::vector<std::string> items;
  // The final item has no line end behind it, so the loop also checks that such an item is still
  // delivered before AtEnd turns true.
  while (!file.AtEnd()) {
    std::string item;
    ASSERT_TRUE(file.NextText(&item).ok());
    items.push_back(item);
  }
  EXPECT_EQ(items, (std::vector<std::string>{"A", "B", "", "", "1,5", "next",
                                             "across\r\nlines", "tail", "LF only",
                                             "last"}));
  std::string more;
  // Reading beyond the end must fail with a status, because an empty text is a valid item and
  // could not signal the end.
  Status past = file.NextText(&more);
  EXPECT_EQ(past.exit_status(), 2);
  EXPECT_EQ(past.lines(), std::vector<std::string>{"Input past end of file"});
}

TEST(ItemCursorTest, ANulByteIsPartOfItsItem) {
  // The length 11 has to be passed: built from the bare literal, the string would stop at the
  // first NUL and hold only "A".
  ItemCursor file(std::string("A\0B , C\0\r\nD", 11));
  std::vector<std::string> items;
  while (!file.AtEnd()) {
    std::string item;
    ASSERT_TRUE(file.NextText(&item).ok());
    items.push_back(item);
  }
  EXPECT_EQ(items,
            (std::vector<std::string>{std::string("A\0B", 3), std::string("C\0", 2), "D"}));
}

TEST(ItemCursorTest, NumberItems) {
  ItemCursor file("3 4\r\n5,6\r\n\r\nabc\r\n2.5, 3.5\r\n 7  \r\n1E39\r\n40000\r\n");
  std::vector<float> singles;
  // For numbers a blank separates too, so "3 4" fills two reads. The empty line and "abc" both
  // read as 0 without an error.
  for (int i = 0; i < 6; ++i) {
    float v = -1;
    ASSERT_TRUE(file.NextSingle(&v).ok());
    singles.push_back(v);
  }
  EXPECT_EQ(singles, (std::vector<float>{3, 4, 5, 6, 0, 0}));
  int16_t a = 0, b = 0, c = 0;
  ASSERT_TRUE(file.NextInteger(&a).ok());
  ASSERT_TRUE(file.NextInteger(&b).ok());
  ASSERT_TRUE(file.NextInteger(&c).ok());
  EXPECT_EQ(a, 2);  // halves to even
  EXPECT_EQ(b, 4);
  EXPECT_EQ(c, 7);
  float huge = 0;
  // 1E39 exceeds the largest single, about 3.4E38. The refused item is still consumed, since the
  // next read meets 40000, which is too large for 16 bits.
  EXPECT_EQ(file.NextSingle(&huge).lines(), std::vector<std::string>{"Overflow"});
  int16_t big = 0;
  Status overflow = file.NextInteger(&big);
  EXPECT_EQ(overflow.exit_status(), 2);
  EXPECT_EQ(overflow.lines(), std::vector<std::string>{"Overflow"});
  EXPECT_TRUE(file.AtEnd());
}

// The file name comes from the constructor and the item's description from each call. Both go into
// the message together with the refused text, and the reader moves on to the next item after each
// refusal.
TEST(ItemCursorTest, NamedReadsSayWhichFileEndedAndWhichItemIsOutOfRange) {
  ItemCursor file("1E39, 40000, \"-1E40\"\r\n", "SPLD7.DAT");
  float single = 0;
  int16_t whole = 0;
  EXPECT_EQ(file.NextSingle(&single, "the ideal value").lines(),
            std::vector<std::string>{"SPLD7.DAT: the ideal value is out of range: \"1E39\""});
  EXPECT_EQ(file.NextInteger(&whole, "the column of noise factor 1").lines(),
            std::vector<std::string>{
                "SPLD7.DAT: the column of noise factor 1 is out of range: \"40000\""});
  // The item is quoted in the file, yet the message shows one pair of quotes, just as for the
  // unquoted 1E39.
  EXPECT_EQ(file.NextSingle(&single, "observation 1 of experiment 1").lines(),
            std::vector<std::string>{
                "SPLD7.DAT: observation 1 of experiment 1 is out of range: \"-1E40\""});
  std::string text;
  const Status ended = file.NextText(&text, "observation 2 of experiment 6");
  EXPECT_EQ(ended.exit_status(), 2);
  EXPECT_EQ(ended.lines(),
            std::vector<std::string>{"SPLD7.DAT ended before observation 2 of experiment 6"});
  ItemCursor unnamed("");
  EXPECT_EQ(unnamed.NextText(&text, "the title").lines(),
            std::vector<std::string>{"the input file ended before the title"});
}

// An item counts as a number only if the numeric prefix reaches its end, trailing blanks aside.
// "1.O6" has the letter O, so the value is 1 but the flag is false. A leading blank inside quotes
// also makes it no number, with value 0.
TEST(ItemCursorTest, StrictNumbersKeepTheItemAsWritten) {
  struct Case {
    const char* item;
    const char* written;
    bool is_number;
    float value;
  } cases[] = {
      {"1.5", "1.5", true, 1.5f},      {"-2E3", "-2E3", true, -2000.0f},
      {"1.O6", "1.O6", false, 1.0f},   {"abc", "abc", false, 0.0f},
      {"", "", false, 0.0f},           {"\"2.5 \"", "2.5 ", true, 2.5f},
      {"\" 2.5\"", " 2.5", false, 0.0f}, {"3mm", "3mm", false, 3.0f},
      {"  7  ", "7", true, 7.0f},
  };
  for (const Case& c : cases) {
    ItemCursor file(std::string(c.item) + "\r\n");
    float value = -1;
    std::string written;
    // Starting from the opposite of the expected flag exposes a call that does not set it.
    bool is_number = !c.is_number;
    ASSERT_TRUE(file.NextStrictSingle(&value, &written, &is_number).ok()) << c.item;
    EXPECT_EQ(written, c.written) << c.item;
    EXPECT_EQ(is_number, c.is_number) << c.item;
    EXPECT_EQ(value, c.value) << c.item;
    EXPECT_TRUE(file.AtEnd()) << c.item;
  }
}

TEST(ItemCursorTest, LineOfEachItemCountsEveryKindOfLineEnd) {
  ItemCursor file("a\r\nb\nc\rd, e\r\n\r\n  \"x\ny\" z\n\n\r\n1E99");
  std::vector<std::size_t> lines;
  std::vector<std::string> items;
  EXPECT_EQ(file.LineOfLastItem(), 1u);
  while (!file.AtEnd()) {
    std::string item;
    bool is_number = true;
    ASSERT_TRUE(file.NextNumberText(&item, &is_number).ok());
    items.push_back(item);
    lines.push_back(file.LineOfLastItem());
    // 1E99 would overflow a single, but this read returns text and only judges the form, so it
    // succeeds.
    EXPECT_EQ(is_number, item == "1E99") << item;  // no number range for the text
  }
  EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "c", "d", "e", "", "x\ny", "z", "", "",
                                             "1E99"}));
  EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10}));
  // Asked again, the line stays that of the last item.
  EXPECT_EQ(file.LineOfLastItem(), 10u);
  std::string more;
  bool is_number = false;
  EXPECT_EQ(file.NextNumberText(&more, &is_number).exit_status(), 2);
}

// The answer must hold exactly the requested number of items. An empty line is one empty item: it
// gives 0 when one number is wanted, but a redo when three are. A number outside -32768 to 32767
// is reported as overflow, not as a redo.
TEST(KeyboardAnswerTest, WholeNumbers) {
  struct Case {
    const char* line;
    int count;
    AnswerCheck check;
    std::vector<int16_t> values;
  } cases[] = {
      {"2 ", 1, AnswerCheck::kAccepted, {2}},
      {"  2", 1, AnswerCheck::kAccepted, {2}},
      {"", 1, AnswerCheck::kAccepted, {0}},
      {"2.5", 1, AnswerCheck::kAccepted, {2}},
      {"1,,3", 3, AnswerCheck::kAccepted, {1, 0, 3}},
      {"1, 2, 1, 2, 1", 5, AnswerCheck::kAccepted, {1, 2, 1, 2, 1}},
      {"2x", 1, AnswerCheck::kRedo, {}},
      {"2,3", 1, AnswerCheck::kRedo, {}},
      {"", 3, AnswerCheck::kRedo, {}},
      {"1,2", 3, AnswerCheck::kRedo, {}},
      {"\"1\"", 1, AnswerCheck::kRedo, {}},
      {"1 2", 1, AnswerCheck::kRedo, {}},
      {"40000", 1, AnswerCheck::kOverflow, {}},
      {"-32769", 1, AnswerCheck::kOverflow, {}},
      {"-32768", 1, AnswerCheck::kAccepted, {-32768}},
  };
  for (const Case& c : cases) {
    std::vector<int16_t> values;
    EXPECT_EQ(SplitWholeNumbers(c.line, c.count, &values), c.check) << "'" << c.line << "'";
    // The values are compared only for accepted answers; what a refused answer leaves in the
    // vector is not fixed here.
    if (c.check == AnswerCheck::kAccepted) {
      EXPECT_EQ(values, c.values) << c.line;
    }
  }
}

// The whole line must be one item. A comma is allowed only inside quotes, and anything but blanks
// after the closing quote asks for a redo.
TEST(KeyboardAnswerTest, Text) {
  struct Case {
    const char* line;
    AnswerCheck check;
    const char* text;
  } cases[] = {
      {"  TEST.PAR  ", AnswerCheck::kAccepted, "TEST.PAR"},
      {"", AnswerCheck::kAccepted, ""},
      {"\"A,B\"", AnswerCheck::kAccepted, "A,B"},
      {"A,B", AnswerCheck::kRedo, ""},
      {"\"A\" B", AnswerCheck::kRedo, ""},
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_EQ(SplitText(c.line, &text), c.check) << c.line;
    if (c.check == AnswerCheck::kAccepted) {
      EXPECT_EQ(text, c.text) << c.line;
    }
  }
}

// One item read as text ('t'), a whole number ('i') or a single ('s').
std::string ReadOne(ItemCursor& file, char kind) {
  std::string text;
  if (kind == 't') {
    // The checks in this helper are EXPECT, since the fatal ASSERT forms work only in functions
    // that return void.
    EXPECT_TRUE(file.NextText(&text).ok());
  } else if (kind == 'i') {
    int16_t whole = 0;
    EXPECT_TRUE(file.NextInteger(&whole).ok());
    text = std::to_string(whole);
  } else {
    float single = 0;
    EXPECT_TRUE(file.NextSingle(&single).ok());
    char buf[32];
    // With %g the text has no trailing zeros, so 0.4 and 7 match the strings in the test's item
    // list.
    std::snprintf(buf, sizeof buf, "%g", single);
    text = buf;
  }
  return text;
}

// A stop raised at the k-th item ends the reading there: items 1 to k-1 are
// read, the k-th is not taken from the file, and the stop is asked once per
// item (a quoted number too).
TEST(ItemCursorTest, StopSignalEndsTheReadingAtTheItemItArrivesAt) {
  const std::string kinds = "tissssi";
  const std::vector<std::string> items = {"QC", "3", "0.4", "1.5", "2.5", "7", "0"};
  for (int at = 1; at <= 7; ++at) {
    SCOPED_TRACE("stop at item " + std::to_string(at));
    StopAt stop(at);
    ItemCursor file("QC\n3, 0.4\n1.5, \"2.5\", 7\n0\n", "F.DAT");
    file.WatchStop(&stop);
    std::vector<std::string> read;
    // The counter lives outside the try block because it must still name the interrupted item
    // afterwards; it advances only once a read has returned.
    int item = 0;
    try {
      for (; item < 7; ++item) read.push_back(ReadOne(file, kinds[item]));
    } catch (const ConsoleInterrupted& interrupted) {
      EXPECT_EQ(interrupted.signal_number, SIGTERM);
    }
    // With the stop at item 3, for example, exactly "QC" and "3" have been read and the stop was
    // asked 3 times.
    EXPECT_EQ(read, std::vector<std::string>(items.begin(), items.begin() + at - 1));
    EXPECT_EQ(stop.checks(), at);
    // While the stop stays raised, the same item throws again. Once it is lowered, that item reads
    // in full, which shows that the interrupted reads took nothing from the file.
    EXPECT_THROW(ReadOne(file, kinds[item]), ConsoleInterrupted);
    stop.Lower();
    EXPECT_EQ(ReadOne(file, kinds[item]), items[at - 1]);
  }
  StopAt never(0);
  ItemCursor file("QC\n3, 0.4\n1.5, \"2.5\", 7\n0\n");
  file.WatchStop(&never);
  for (int item = 0; item < 7; ++item) EXPECT_EQ(ReadOne(file, kinds[item]), items[item]);
  EXPECT_EQ(never.checks(), 7);
}

}  // namespace
}  // namespace l8
