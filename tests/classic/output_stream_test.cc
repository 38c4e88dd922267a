// The output stream: TAB, print zones, console width and line ends.
#include "classic/output_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/lines_sink.h"

namespace l8 {
namespace {

using Lines = std::vector<std::string>;

// Feeds chains of items to an OutputStream and compares the lines that reach its LinesSink. The
// second constructor argument sets the width: 0 is a report stream without a limit, 80 a console
// that breaks its lines. Columns count from 1, while column() gives the number of characters
// already on the line.
TEST(OutputStreamTest, TabMovesToTheColumnOrEndsTheLineFirst) {
  LinesSink sink;
  OutputStream out(&sink, 0);
  out.Text("AB").Tab(5).Text("C").EndLine();
  out.Text("ABCDEF").Tab(5).Text("C").EndLine();  // already past column 5
  out.Text("ABCD").Tab(5).Text("C").EndLine();    // exactly at column 5
  // X fills column 1, so TAB(1) is already passed and Y goes to a new line.
  out.Tab(0).Text("X").Tab(-3).Text("Y").EndLine();  // TAB below 1 is TAB(1)
  EXPECT_EQ(sink.Lines(), (Lines{"AB  C", "ABCDEF", "    C", "ABCDC", "X", "Y"}));
}

TEST(OutputStreamTest, NumberFollowedByTabWhenTheNumberReachesTheColumn) {
  LinesSink sink;
  OutputStream out(&sink, 0);
  // 18 characters plus the five of " 1.5 " make 23, past column 20, so the label starts a new line
  // behind 19 blanks.
  out.Text("123456789012345678").Number(1.5f).Tab(20).Text("!LABEL").EndLine();
  EXPECT_EQ(sink.Lines(), (Lines{"123456789012345678 1.5 ", "                   !LABEL"}));
}

TEST(OutputStreamTest, ZoneSeparator) {
  // Zones start every 14 columns: 1, 15, 29. After 14 characters the next column is 15 itself, yet
  // the item moves on to 29, so a blank still separates the two.
  struct Case {
    int before;        // characters written before the separator
    int next_column;   // column (from 1) of the next item
  } cases[] = {{0, 15}, {1, 15}, {13, 15}, {14, 29}, {27, 29}, {28, 43}, {70, 85}};
  for (const Case& c : cases) {
    LinesSink sink;
    OutputStream out(&sink, 0);
    out.Text(std::string(c.before, 'x')).Zone();
    EXPECT_EQ(out.column() + 1, c.next_column) << "after " << c.before;
  }
}

TEST(OutputStreamTest, ConsoleZoneEndsTheLineWhenTooLittleRoomRemains) {
  LinesSink sink;
  OutputStream out(&sink, 80);
  // Zone 57 to 70 ends within 80 columns; 71 to 84 would run past them.
  out.Text(std::string(50, 'x')).Zone().Text("A").EndLine();  // zone 57 fits
  out.Text(std::string(57, 'x')).Zone().Text("B").EndLine();  // zone 71 does not
  EXPECT_EQ(sink.Lines(),
            (Lines{std::string(50, 'x') + std::string(6, ' ') + "A", std::string(57, 'x'), "B"}));
}

TEST(OutputStreamTest, ConsoleItemThatDoesNotFitStartsANewLine) {
  LinesSink sink;
  OutputStream out(&sink, 80);
  // 75 + 6 is 81, one too many, so the second item moves whole; only an item longer than a line is
  // cut.
  out.Text(std::string(75, 'x')).Text("123456").EndLine();
  out.Text(std::string(74, 'x')).Text("123456").EndLine();  // fits exactly
  out.Text(std::string(90, 'y')).EndLine();                 // longer than a line
  EXPECT_EQ(sink.Lines(), (Lines{std::string(75, 'x'), "123456", std::string(74, 'x') + "123456",
                                 std::string(80, 'y'), std::string(10, 'y')}));
}

TEST(OutputStreamTest, ConsoleTabIsTakenModulo80) {
  LinesSink sink;
  OutputStream out(&sink, 80);
  // 85 - 80 = 5, reached from "AB" by two blanks.
  out.Text("AB").Tab(85).Text("C").EndLine();
  EXPECT_EQ(sink.Lines(), (Lines{"AB  C"}));
}

TEST(OutputStreamTest, ReportLinesHaveNoWidthLimit) {
  LinesSink sink;
  OutputStream out(&sink, 0);
  out.Text(std::string(100, 'x')).Tab(150).Text("|").EndLine();
  EXPECT_EQ(sink.Lines(), (Lines{std::string(100, 'x') + std::string(49, ' ') + "|"}));
}

}  // namespace
}  // namespace l8
