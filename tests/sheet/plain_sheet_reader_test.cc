// The plain sheet reader against the full one: on every sheet it reads, the
// same experiment; every sheet it leaves (the refused, those with doubled
// quotes) left whole to the full reader; the stop flag looked at on every
// row and every 64 KiB.
#include "sheet/plain_sheet_reader.h"

#include <gtest/gtest.h>

#include <csignal>

#include "base/shortest_decimal.h"
#include "sheet/csv_reader.h"
#include "support/stop_at.h"

namespace l8 {
namespace {

// The experiment as one line: factors with their levels, responses, then
// per run its number, sheet row, levels and observations (bits exact).
std::string ExperimentLine(const ArrayExperiment& experiment) {
  std::string line = std::string(1, experiment.separator) + ";";
  for (const ArrayFactor& factor : experiment.factors) {
    line += factor.letter + " " + factor.name + "[";
    for (const std::string& level : factor.level_names) line += level + "|";
    line += "] ";
  }
  for (const std::string& name : experiment.response_names) line += name + " ";
  for (const ArrayRun& run : experiment.runs) {
    line += "; " + std::to_string(run.run) + "@" + std::to_string(run.sheet_row);
    for (int level : run.levels) line += " " + std::to_string(level);
    line += " |";
    for (double y : run.observations) line += " " + (Observed(y) ? ShortestDecimal(y) : "-");
  }
  return line;
}

// What the full reader makes of `bytes`: the experiment's line or the
// refusal's.
std::string FullReading(const std::string& bytes, const SheetOptions& given) {
  const CsvDialect dialect = FindCsvDialect(bytes);
  SheetOptions options = given;
  if (!options.separator) options.separator = dialect.separator;
  const CsvReading csv = ReadCsv(bytes, *options.separator, dialect.sep_line);
  if (!csv.ok()) return csv.error;
  const Result<ArrayExperiment> read = ReadSheetRecords(csv.records, options);
  return read.ok() ? ExperimentLine(read.value()) : read.status().message();
}

TEST(PlainSheetReaderTest, ReadsWhatTheFullReaderReadsAndLeavesTheRest) {
  const struct {
    std::string text;
    SheetOptions options;
    bool plain;  // whether the plain reader reads it
  } kSheets[] = {
      {"A,B,y1,y2\n1,1,1.5,2\n1,2,2.5,\n2,1,3,4\n2,2,4e0,-.5\n", {}, true},
      {"\xEF\xBB\xBF" "A , \"B, x\" ,Notes,y1,,Y2\r\n1,lo,n, 4.5 ,,4.7\r\n1,Lo,,5.1,,\r\n"
       "2,lo,\"a, b\",,,4\r\n2,Lo,,-.5e1,,6.1\r\n,,,,,\r\n\r\n",
       {{"Notes"}, "y", std::nullopt, {}}, true},
      {"sep=;\nA;B;y1\n1;1;1,5\n1;2;2,25\n2;1;+3\n2;2;4\n", {}, true},
      {"A\tB\ty1\n1\t1\t1\n1\t2\t2\n2\t1\t3\n2\t2\t4\n\t\t\n", {}, true},
      {"Run,Order,A,B,y1\n04,1,2,2,4\n2,2,1,2,2\n001,3,1,1,1\n3,4,2,1,3\n", {}, true},
      {"A,B,y1,y2,z1\n1,1,1,1,9\n1,2,2,2,9\n2,1,3,3,9\n2,2,4,4,9\n",
       {{}, "y", std::nullopt, {"z"}}, true},
      {"A,B,y1\n1,1,0.1\n1,2,0.30000000000000004\n2,1,1e-100\n2,2,123456789012345678901\n", {},
       true},
      {"A,B,y1\n\"1\",1,\"1\"\n1,\" 2 \",2\n2,1,  \"3\"  \n2,2,4", {}, true},
      // Left to the full reader, which reads or refuses them.
      {"A,B,y1\n\"1\"\"\",1,1\n\"1\"\"\",2,2\n2,1,3\n2,2,4\n", {}, false},
      {"A,B,y1\n1,1,1\n\n1,2,2\n2,1,3\n2,2,4\n", {}, false},
      {"A,B,y1\n1,1,1\n1,2,2,\n2,1,3\n2,2,4\n", {}, false},
      {"A,B,,y1\n1,1,x,1\n1,2,,2\n2,1,,3\n2,2,,4\n", {}, false},
      {"Run,A,B,y1\n1,1,1,1\n1,1,2,2\n3,2,1,3\n4,2,2,4\n", {}, false},
      {"Run,A,B,y1\n1,1,1,1\n2,1,2,2\n3,2,1,3\n5,2,2,4\n", {}, false},
      {"Run,A,B,y1\n0,1,1,1\n2,1,2,2\n3,2,1,3\n4,2,2,4\n", {}, false},
      {"A,B,y1\n1,1,1\n1,2,\"1,5\"\n2,1,3\n2,2,4\n", {}, false},
      {"A,B,y1\n1,1,1\n1,2,1e999\n2,1,1e-101\n2,2,4\n", {}, false},
      {"A,B,y1\n1,1,1\n1,2,inf\n2,1,0x1p3\n2,2,4\n", {}, false},
      {"A,B,y1\n1,1,1\n1,,2\n2,1,3\n2,2,4\n", {}, false},
      {"A,B,y1\n1,1,1\r1,2,2\n", {}, false},
      {"A,B,y1\n1,1,\"1\n", {}, false},
      {"A,B,y1\n1,1,\"1\"x\n", {}, false},
      {"A,B,y1\n1,\xC3,1\n1,2,2\n2,1,3\n2,2,4\n", {}, false},
      {"A;B;y1\n1;1;1\n", {{}, "y", ',', {}}, false},
      {"A,A,y1\n1,1,1\n", {}, false},
      {"A,B,y1\n", {}, false},
      {"", {}, false},
      // Refusals of different kinds in different rows: the full reader's
      // order (text, UTF-8, rows, header and unheaded columns, runs) holds.
      {"A,B,y1\n1,1,x\n1,2,2\n2,1,3\n2,2,\"4\n", {}, false},
      {"A,B,y1\n1,1,x\n1,2\n2,\xC3,3\n2,2,4\n", {}, false},
      {"A,B,y1\n1,1,x\n1,2,2\n2,1,3\n2,2,4,5\n", {}, false},
      {"A,B,y1\n1,1\n\n1,2,2\n", {}, false},
      {"A,B,y1\n1,1,1\n\n1,2\n", {}, false},
      {"\nA,B,y1\n1,1,1\n", {}, false},
      {"A,B,y1\n\n\n", {}, false},
      {"\n \n", {}, false},
      {"A;B;y1\n1;\xC3;1\n", {{}, "y", ',', {}}, false},
      {"A,,B,,y1\n1,,1,q,x\n1,p,2,,2\n2,,1,,3\n2,,2,,4\n", {}, false},
      {"A,B,,y1\n1,1,,x\n1,2,,2\n2,1,,3\n2,2,z,4\n", {}, false},
      {"A,A,,y1\n1,1,z,1\n", {}, false},
      {"Run,A,B,y1\n9,1,1,1\n1,1,2,x\n3,2,1,3\n4,2,2,4\n", {}, false},
      {"Run,A,B,y1\n1,1,1,1\n1,1,2,x\n3,2,1,3\n4,2,2,4\n", {}, false},
      {"Run,A,B,y1\n2,1,1,1\n2,1,2,2\n3,2,1,3\n4,2,2,4\n", {}, false},
      {"A,B,y1\n\"1\"\"\",1,1\n\"1\"\"\",1,2\n2,2,3\n2,2,4\n", {}, false},
      {"A,B,y1\n\"1\"\"\",1,1\n1,2,2\n2,1,3\n2,2,1,5\n", {}, false},
  };
  for (const auto& sheet : kSheets) {
    SCOPED_TRACE(sheet.text);
    const CsvDialect dialect = FindCsvDialect(sheet.text);
    SheetOptions options = sheet.options;
    if (!options.separator) options.separator = dialect.separator;
    std::optional<ArrayExperiment> plain;
    ASSERT_TRUE(ReadPlainSheet(sheet.text, options, dialect.sep_line, &plain).ok());
    EXPECT_EQ(plain.has_value(), sheet.plain);
    const std::string full = FullReading(sheet.text, sheet.options);
    if (plain) {
      EXPECT_EQ(ExperimentLine(*plain), full);
    }
    const Result<ArrayExperiment> read = ReadSheet(sheet.text, sheet.options);
    EXPECT_EQ(read.ok() ? ExperimentLine(read.value()) : read.status().message(), full);
  }
}

// Levels not orthogonal: the plain reader's refusal is the full reader's.
TEST(PlainSheetReaderTest, RunsThatFailTheChecksAreRefusedAsTheFullReaderRefusesThem) {
  const std::string text = "A,B,y1\n1,1,1\n1,1,2\n2,2,3\n2,2,4\n";
  std::optional<ArrayExperiment> plain;
  const Status status = ReadPlainSheet(text, {{}, "y", ',', {}}, false, &plain);
  EXPECT_FALSE(plain.has_value());
  EXPECT_EQ(status.message(), FullReading(text, {}));
}

TEST(PlainSheetReaderTest, LooksAtTheStopOnEveryRowAndEvery64KiB) {
  // Four rows of 8,000 readings, about 40 KiB each: 160 KiB in all.
  std::string text = "A,B";
  for (int k = 1; k <= 8000; ++k) text += ",y" + std::to_string(k);
  for (const char* levels : {"\n1,1", "\n1,2", "\n2,1", "\n2,2"}) {
    text += levels;
    for (int k = 1; k <= 8000; ++k) text += ",1.5";
  }
  text += "\n";
  StopAt count(0);
  SheetOptions options;
  options.stop = &count;
  ASSERT_TRUE(ReadSheet(text, options).ok());
  EXPECT_GE(count.checks(), 4 + static_cast<int>(text.size() >> 16));
  for (int at = 1; at <= count.checks(); ++at) {
    StopAt stop(at);
    options.stop = &stop;
    const Result<ArrayExperiment> read = ReadSheet(text, options);
    ASSERT_FALSE(read.ok()) << at;
    EXPECT_EQ(read.status().code(), Status::Code::kStopped) << at;
    EXPECT_EQ(read.status().signal_number(), SIGTERM) << at;
    EXPECT_EQ(stop.checks(), at);
  }
}

// Four runs of 8,000 readings, about 160 KiB: `a` the level of factor A
// in rows 2 and 3, `last` the last reading of row 5.
std::string WideSheet(const std::string& a, const std::string& last) {
  std::string text = "A,B";
  for (int k = 1; k <= 8000; ++k) text += ",y" + std::to_string(k);
  const std::string rows[] = {a + ",1", a + ",2", "2,1", "2,2"};
  for (const std::string& row : rows) {
    text += "\n" + row;
    for (int k = 1; k < 8000; ++k) text += ",1.5";
    text += "," + (&row == &rows[3] ? last : "1.5");
  }
  return text + "\n";
}

// The sheets the plain reader leaves: one refused in its last row, found
// by the passes that hold one record at a time, and one with doubled
// quotes, read whole; each stopped at every look at the stop.
TEST(PlainSheetReaderTest, TheSheetsItLeavesLookAtTheStopOnEveryRowAndEvery64KiB) {
  const struct {
    std::string text;
    std::string refusal;  // empty when read
  } kSheets[] = {
      {WideSheet("1", "x"), "row 5: \"x\" in y8000 is not a number"},
      {WideSheet("\"1\"\"\"", "1.5"), ""},
  };
  for (const auto& c : kSheets) {
    StopAt count(0);
    SheetOptions options;
    options.stop = &count;
    const Result<ArrayExperiment> whole = ReadSheet(c.text, options);
    EXPECT_EQ(whole.ok() ? "" : whole.status().message(), c.refusal);
    EXPECT_GE(count.checks(), 4 + static_cast<int>(c.text.size() >> 16));
    for (int at = 1; at <= count.checks(); ++at) {
      StopAt stop(at);
      options.stop = &stop;
      const Result<ArrayExperiment> read = ReadSheet(c.text, options);
      ASSERT_FALSE(read.ok()) << at;
      EXPECT_EQ(read.status().code(), Status::Code::kStopped) << at;
      EXPECT_EQ(stop.checks(), at);
    }
  }
}

}  // namespace
}  // namespace l8
