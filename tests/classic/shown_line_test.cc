// A console line kept as its items: written through a console stream it
// follows the 80-column rules as if written directly.
#include "classic/shown_line.h"

#include <gtest/gtest.h>

#include "support/lines_sink.h"

namespace l8 {
namespace {

TEST(ShownLineTest, ItemsAsAStreamWritesThem) {
  ShownLine line;
  line.Integer(2).Tab(20).Text("! LABEL ").Number(1.5f);
  EXPECT_EQ(line.Plain(), " 2 " + std::string(16, ' ') + "! LABEL  1.5 ");
  ShownLine zoned;
  zoned.Text("ABC").Zone().Text("X");
  EXPECT_EQ(zoned.Plain(), "ABC" + std::string(11, ' ') + "X");
  EXPECT_EQ(ShownLine().Plain(), "");
}

TEST(ShownLineTest, ConsoleWidthRulesApplyWhenWritten) {
  // A value that passes column 19 ends the line before the TAB; a text past
  // column 80 wraps; an item that does not fit starts a new line.
  ShownLine wide;
  wide.Text(std::string(25, 'N')).Tab(20).Text("! NAME");
  ShownLine wrapped;
  wrapped.Text(std::string(90, 'T'));
  ShownLine fitted;
  fitted.Text(std::string(75, 'a')).Number(-1.25f);
  LinesSink sink;
  OutputStream console(&sink, 80);
  wide.WriteTo(console);
  wrapped.WriteTo(console);
  fitted.WriteTo(console);
  EXPECT_EQ(sink.Lines(), (std::vector<std::string>{
                              std::string(25, 'N'), std::string(19, ' ') + "! NAME",
                              std::string(80, 'T'), std::string(10, 'T'),
                              std::string(75, 'a'), "-1.25 "}));
  EXPECT_EQ(wide.Plain(), std::string(25, 'N') + "\n" + std::string(19, ' ') + "! NAME");
}

}  // namespace
}  // namespace l8
