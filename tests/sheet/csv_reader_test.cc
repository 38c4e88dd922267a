// The CSV reader: records and their line numbers from RFC 4180 text, and
// the texts it refuses.
#include "sheet/csv_reader.h"

#include <gtest/gtest.h>

#include <csignal>

#include "support/stop_at.h"

namespace l8 {
namespace {

// The records as one line: each record as "row@line[field|field]", the
// records separated by blanks; line ends in fields shown as \n and \r.
std::string DumpCsvRecords(const CsvReading& reading) {
  std::string dump;
  for (const CsvRecord& record : reading.records) {
    if (!dump.empty()) dump += ' ';
    dump += std::to_string(record.row) + "@" + std::to_string(record.line) + "[";
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
      if (i > 0) dump += '|';
      for (char c : record.fields[i]) {
        dump += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
      }
    }
    dump += ']';
  }
  return dump;
}

TEST(CsvReaderTest, ReadsRecords) {
  const struct {
    std::string text;
    std::string records;
  } kCsvTexts[] = {
      {"", ""},
      {"a", "1@1[a]"},
      {"a,b\n1,2\n", "1@1[a|b] 2@2[1|2]"},
      {"a,b\r\n1,2\r\n", "1@1[a|b] 2@2[1|2]"},
      {"a,b\r\n1,2", "1@1[a|b] 2@2[1|2]"},
      {"\xEF\xBB\xBF" "a,b\n", "1@1[a|b]"},
      {"a,\xEF\xBB\xBF\n", "1@1[a|\xEF\xBB\xBF]"},  // only a leading mark is skipped
      {",,\n", "1@1[||]"},
      {"a,b,\n", "1@1[a|b|]"},
      {"a\n\n\nb\n\n", "1@1[a] 2@2[] 3@3[] 4@4[b] 5@5[]"},
      {" a , b \n", "1@1[ a | b ]"},
      {"\"a,b\",c\n", "1@1[a,b|c]"},
      {"\"say \"\"hi\"\"\",\"\"\n", "1@1[say \"hi\"|]"},
      {"\"two\nlines\",x\nnext\n", "1@1[two\\nlines|x] 2@3[next]"},
      {"\"crlf\r\ninside\"\r\nnext", "1@1[crlf\\r\\ninside] 2@3[next]"},
      {"  \"quoted\"  ,x\n", "1@1[quoted|x]"},
      {"12\" pipe,x\n", "1@1[12\" pipe|x]"},
      {"a;b;c\n", "1@1[a;b;c]"},
      {"\xFF\xFE,x\n", "1@1[\xFF\xFE|x]"},
  };
  for (const auto& c : kCsvTexts) {
    const CsvReading reading = ReadCsv(c.text);
    EXPECT_TRUE(reading.ok()) << c.text << ": " << reading.error;
    EXPECT_EQ(DumpCsvRecords(reading), c.records) << c.text;
  }
}

TEST(CsvReaderTest, RefusesBrokenQuotesAndBareCarriageReturns) {
  const struct {
    std::string text;
    std::string error;
  } kBrokenCsvTexts[] = {
      {"a,b\n1,\"2\n3,4\n", "row 2: cell 2 opens a quote on line 2 that is never closed"},
      {"a,b\n\"\"\"", "row 2: cell 1 opens a quote on line 2 that is never closed"},
      {"a,\"x\ny\",\"z\n", "row 1: cell 3 opens a quote on line 2 that is never closed"},
      {"a,\"b\"c\n", "row 1: cell 2 has text after its closing quote; a quoted cell must end at its "
                     "quote"},
      {"a,\"b\"\r\r\n", "row 1: cell 2 has text after its closing quote; a quoted cell must end at "
                        "its quote"},
      {"a,b\r1,2\r", "row 1: a carriage return without a line feed on line 1; lines must end in LF "
                     "or CR LF"},
  };
  for (const auto& c : kBrokenCsvTexts) {
    const CsvReading reading = ReadCsv(c.text);
    EXPECT_EQ(reading.error, c.error) << c.text;
    EXPECT_TRUE(reading.records.empty()) << c.text;
  }
}

// The separator from the header row outside quotes, or from a sep= line,
// and the records read with it.
TEST(CsvReaderTest, FindsTheSeparatorAsSpreadsheetsExportIt) {
  const struct {
    const char* text;
    char separator;
    bool sep_line;
  } cases[] = {
      {"a,b;c\n", ',', false},         {"a;b\tc\n1,5;2\n", ';', false},
      {"a\tb\n", '\t', false},        {"a\n1;2,3\n", ',', false},
      {"\"a,b\";c\n", ';', false},     {"\"x\ny\";c\n", ';', false},
      {"sep=;\r\na,b\n", ';', true},   {"\xEF\xBB\xBFsep=\t\na\n", '\t', true},
      {"sep=\\t\na\n", '\t', true},  {"sep=|\na;b\n", ',', false},
  };
  for (const auto& c : cases) {
    const CsvDialect dialect = FindCsvDialect(c.text);
    EXPECT_EQ(dialect.separator, c.separator) << c.text;
    EXPECT_EQ(dialect.sep_line, c.sep_line) << c.text;
  }
  // A tab separates fields, so it is no blank around a quoted one.
  const CsvReading tabs = ReadCsv("\t\t\"x\ty\"\t\n", '\t');
  ASSERT_TRUE(tabs.ok()) << tabs.error;
  EXPECT_EQ(tabs.records[0].fields, (std::vector<std::string>{"", "", "x\ty", ""}));
  // After a sep= line the header is row 1 and starts on line 2.
  const CsvReading skipped = ReadCsv("sep=;\na;b\n1;2\n", ';', true);
  ASSERT_EQ(skipped.records.size(), 2u);
  EXPECT_EQ(skipped.records[0].row, 1);
  EXPECT_EQ(skipped.records[0].line, 2);
  EXPECT_EQ(skipped.records[1].fields, (std::vector<std::string>{"1", "2"}));
}

// The stop looked at before every record and every 64 KiB: in a long
// unquoted field, in a long quoted one, and between short records.
TEST(CsvReaderTest, LooksAtTheStopOnEveryRecordAndEvery64KiB) {
  const std::string kTexts[] = {
      std::string(200000, 'a') + ",b\n",
      "\"" + std::string(200000, 'q') + "\"\n",
      [] {
        std::string text;
        for (int r = 0; r < 40; ++r) text += std::string(2000, 'x') + ",2.5\n";
        return text;
      }(),
  };
  for (const std::string& text : kTexts) {
    StopAt count(0);
    const CsvReading whole = ReadCsv(text, ',', false, &count);
    ASSERT_TRUE(whole.ok());
    EXPECT_GE(count.checks(), static_cast<int>(whole.records.size() + (text.size() >> 16)));
    for (int at = 1; at <= count.checks(); ++at) {
      StopAt stop(at);
      const CsvReading read = ReadCsv(text, ',', false, &stop);
      EXPECT_EQ(read.stop_signal, SIGTERM) << at;
      EXPECT_TRUE(read.error.empty() && read.records.empty()) << at;
      EXPECT_EQ(read.status().code(), Status::Code::kStopped) << at;
      EXPECT_EQ(stop.checks(), at);
    }
  }
}

}  // namespace
}  // namespace l8
