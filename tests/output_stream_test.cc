// The output stream: TAB, print zones, console width and line ends.
#include "base/output_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace l8 {
namespace {

// Collects a stream's characters, lines ended by "|" so that line ends and
// blanks are both visible in one string.
class StringSink : public LineSink {
 public:
  void Put(std::string_view chars) override { text += chars; }
  void EndLine() override { text += "|\n"; }
  std::string text;
};

TEST(OutputStreamTest, TabMovesToTheColumnOrEndsTheLineFirst) {
  StringSink sink;
  OutputStream out(&sink, 0);
  out.Text("AB").Tab(5).Text("C").EndLine();
  out.Text("ABCDEF").Tab(5).Text("C").EndLine();  // already past column 5
  out.Text("ABCD").Tab(5).Text("C").EndLine();    // exactly at column 5
  out.Tab(0).Text("X").Tab(-3).Text("Y").EndLine();  // TAB below 1 is TAB(1)
  EXPECT_EQ(sink.text, "AB  C|\nABCDEF|\n    C|\nABCDC|\nX|\nY|\n");
}

TEST(OutputStreamTest, NumberFollowedByTabWhenTheNumberReachesTheColumn) {
  StringSink sink;
  OutputStream out(&sink, 0);
  out.Text("123456789012345678").Number(1.5f).Tab(20).Text("!LABEL").EndLine();
  EXPECT_EQ(sink.text, "123456789012345678 1.5 |\n                   !LABEL|\n");
}

TEST(OutputStreamTest, ZoneSeparator) {
  struct Case {
    int before;        // characters written before the separator
    int next_column;   // column (from 1) of the next item
  } cases[] = {{0, 15}, {1, 15}, {13, 15}, {14, 29}, {27, 29}, {28, 43}, {70, 85}};
  for (const Case& c : cases) {
    StringSink sink;
    OutputStream out(&sink, 0);
    out.Text(std::string(c.before, 'x')).Zone();
    EXPECT_EQ(out.column() + 1, c.next_column) << "after " << c.before;
  }
}

TEST(OutputStreamTest, ConsoleZoneEndsTheLineWhenTooLittleRoomRemains) {
  StringSink sink;
  OutputStream out(&sink, 80);
  out.Text(std::string(50, 'x')).Zone().Text("A").EndLine();  // zone 57 fits
  out.Text(std::string(57, 'x')).Zone().Text("B").EndLine();  // zone 71 does not
  EXPECT_EQ(sink.text, std::string(50, 'x') + std::string(6, ' ') + "A|\n" +
                           std::string(57, 'x') + "|\nB|\n");
}

TEST(OutputStreamTest, ConsoleItemThatDoesNotFitStartsANewLine) {
  StringSink sink;
  OutputStream out(&sink, 80);
  out.Text(std::string(75, 'x')).Text("123456").EndLine();
  out.Text(std::string(74, 'x')).Text("123456").EndLine();  // fits exactly
  out.Text(std::string(90, 'y')).EndLine();                 // longer than a line
  EXPECT_EQ(sink.text, std::string(75, 'x') + "|\n123456|\n" + std::string(74, 'x') +
                           "123456|\n" + std::string(80, 'y') + "|\n" +
                           std::string(10, 'y') + "|\n");
}

TEST(OutputStreamTest, ConsoleTabIsTakenModulo80) {
  StringSink sink;
  OutputStream out(&sink, 80);
  out.Text("AB").Tab(85).Text("C").EndLine();
  EXPECT_EQ(sink.text, "AB  C|\n");
}

TEST(OutputStreamTest, ReportLinesHaveNoWidthLimit) {
  StringSink sink;
  OutputStream out(&sink, 0);
  out.Text(std::string(100, 'x')).Tab(150).Text("|").EndLine();
  EXPECT_EQ(sink.text, std::string(100, 'x') + std::string(49, ' ') + "||\n");
}

}  // namespace
}  // namespace l8
