// The CSV writer: which fields are quoted, the line ends, and that the
// reader reads every written text back to the same records.
#include "sheet/csv_writer.h"

#include <gtest/gtest.h>

#include "sheet/csv_reader.h"

namespace l8 {
namespace {

// Checks CsvField on single fields, then CsvLine and CsvText on whole lines, and last sends
// written sheets through ReadCsv. A comma, quote, line feed or carriage return gets a field
// quoted, with inner quotes doubled; blanks and semicolons do not.
TEST(CsvWriterTest, QuotesOnlyTheFieldsThatNeedIt) {
  const struct {
    std::string field;
    std::string written;
  } kWrittenFields[] = {
      {"", ""},
      {"plain", "plain"},
      {" blanks kept ", " blanks kept "},
      {"3.5e-2", "3.5e-2"},
      {"12\" pipe", "\"12\"\" pipe\""},
      {"a,b", "\"a,b\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"semi;colon", "semi;colon"},
      {"\xC2\xB5m", "\xC2\xB5m"},
  };
  for (const auto& c : kWrittenFields) EXPECT_EQ(CsvField(c.field), c.written) << c.field;
}

// The last line is ended too, so a line without fields is a lone line feed, while a text without
// rows is empty.
TEST(CsvWriterTest, LinesEndInLineFeed) {
  EXPECT_EQ(CsvLine({"run", "order", "A", "y1"}), "run,order,A,y1\n");
  EXPECT_EQ(CsvLine({"1", "", "x,y", ""}), "1,,\"x,y\",\n");
  EXPECT_EQ(CsvLine({}), "\n");
  EXPECT_EQ(CsvText({}), "");
  EXPECT_EQ(CsvText({{"a", "b"}, {"1", "2"}}), "a,b\n1,2\n");
}

TEST(CsvWriterTest, WhatIsWrittenReadsBack) {
  // The reader drops blanks before an opening quote, so the field that starts with a blank and a
  // quote keeps its blank only because the whole field is quoted.
  const std::vector<std::vector<std::string>> kRoundTripSheets[] = {
      {{"run", "order", "A", "B", "y1"}, {"1", "3", "150", "low", ""}, {"2", "1", "180", "high", "4.5"}},
      {{"quote \"q\"", "comma, c", "line\nend", "crlf\r\nend"}, {"\"\"", ",", "\n", "\r\n"}},
      {{" lead", "trail ", ""}, {"", "", ""}},
      {{" \"blank then quote", "x"}, {"1", "2"}},
  };
  for (const auto& rows : kRoundTripSheets) {
    const std::string text = CsvText(rows);
    const CsvReading reading = ReadCsv(text);
    ASSERT_TRUE(reading.ok()) << reading.error << "\n" << text;
    std::vector<std::vector<std::string>> read;
    // Only the fields are compared.
    for (const CsvRecord& record : reading.records) read.push_back(record.fields);
    EXPECT_EQ(read, rows) << text;
  }
}

}  // namespace
}  // namespace l8
