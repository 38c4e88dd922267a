// The sheet reader: the sheets it refuses, each with its one line and exit
// status, and what it reads from sheets in any row order, with notes
// columns, missing observations, a byte-order mark and CR LF line ends.
#include "sheet/sheet_reader.h"

#include <gtest/gtest.h>

#include "base/shortest_decimal.h"

namespace l8 {
namespace {

// The experiment as one line: "letter name[levels]" per factor, the
// response names, then per run "run@row levels | observations" ("-" for a
// missing one), parts separated by "; ".
std::string DumpSheetExperiment(const ArrayExperiment& experiment) {
  std::string dump;
  for (const ArrayFactor& factor : experiment.factors) {
    dump += factor.letter + " " + factor.name + "[";
    for (std::size_t i = 0; i < factor.level_names.size(); ++i) {
      dump += (i > 0 ? "," : "") + factor.level_names[i];
    }
    dump += "]; ";
  }
  for (const std::string& name : experiment.response_names) dump += name + " ";
  for (const ArrayRun& run : experiment.runs) {
    dump += "; " + std::to_string(run.run) + "@" + std::to_string(run.sheet_row);
    for (int level : run.levels) dump += " " + std::to_string(level);
    dump += " |";
    for (const auto& y : run.observations) dump += " " + (Observed(y) ? ShortestDecimal(y) : "-");
  }
  return dump;
}

// Four runs of two factors on the L4's first two columns, a cell of which
// each refused sheet below spoils.
constexpr char kGoodL4Sheet[] =
    "Temp,Time,y1,y2\n150,10,4.5,4.7\n150,20,5.1,\n180,10,3.9,4\n180,20,6.2,6.1\n";

TEST(SheetReaderTest, RefusesWithOneLineNamingWhereAndWhy) {
  const struct {
    std::string text;
    std::vector<std::string> ignored;
    int status;
    std::string message;
    std::vector<std::string> other_responses = {};  // read alongside y
  } kRefusedSheets[] = {
      {"", {}, 1, "the sheet is empty; it needs a header row"},
      {"\xEF\xBB\xBF\n\r\n,,\n", {}, 1, "the sheet is empty; it needs a header row"},
      {"Temp,Time,y1\n\n", {}, 1, "the sheet has a header but no runs"},
      {"Temp,Time,y1\n150,10,4\n150,20,\"1,5\"\n180,10,3\n180,20,6\n", {}, 1,
       "row 3: \"1,5\" in y1 has a decimal comma; save the sheet with semicolons between cells, "
       "or use a point"},
      {"Temp,Time,y1\n150,10,4\n150,20,four\n180,10,3\n180,20,6\n", {}, 1,
       "row 3: \"four\" in y1 is not a number"},
      {"Temp,Time,y1\n150,10,4\n150,20,1e999\n180,10,3\n180,20,6\n", {}, 1,
       "row 3: \"1e999\" in y1 is outside the range of double-precision numbers"},
      {"Temp,Time,y1,y2\n150,10,4,4\n150,20,5,6\n180,10,3,1e-200\n180,20,6,6\n", {}, 1,
       "row 4: \"1e-200\" in y2 is too small to analyse (magnitudes from 1e-100 to 1e100 are "
       "accepted); give it in other units"},
      {"Temp,Time,y1\n150,10,4\n150,20,-9.9e-101\n180,10,3\n180,20,6\n", {}, 1,
       "row 3: \"-9.9e-101\" in y1 is too small to analyse (magnitudes from 1e-100 to 1e100 are "
       "accepted); give it in other units"},
      {"Temp,Time,y1\n150,10,4\n150,20,1.0000000001e100\n180,10,3\n180,20,6\n", {}, 1,
       "row 3: \"1.0000000001e100\" in y1 is too large to analyse (magnitudes from 1e-100 to "
       "1e100 are accepted); give it in other units"},
      {"Temp,Time,y1\n150,10,4\n150,\xB5m,5\n180,10,3\n180,20,6\n", {}, 1,
       "row 3: cell 2 holds bytes that are not UTF-8; the sheet must be UTF-8 text"},
      {"Temp,Time,y1\n150,10,4\n\n180,10,3\n180,20,6\n", {}, 1,
       "row 3 is empty; empty lines may only end the sheet"},
      {"Temp,Time,y1\n150,10,4\n150,20,5\n180,10\n180,20,6\n", {}, 1,
       "row 4 has 2 cells; the header has 3"},
      {"Temp,Time,y1\n150,10,4\n\"150,20,5\n180,10,3\n", {}, 1,
       "row 3: cell 1 opens a quote on line 3 that is never closed"},
      {"Temp,Time,y1\r150,10,4\r", {}, 1,
       "row 1: a carriage return without a line feed on line 1; lines must end in LF or CR LF"},
      {"Temp,Time,,y1\n150,10,,4\n150,20,x,5\n180,10,,3\n180,20,,6\n", {}, 1,
       "column 3 has no header but holds \"x\" in row 3"},
      {"Temp,Time,Temp,y1\n", {}, 1, "column 3: the header \"Temp\" repeats column 1"},
      {"A,B,A,B,A,y1\n", {}, 1, "column 3: the header \"A\" repeats column 1"},
      {"A,y2,B,y02,y2\n", {}, 1,
       "column 4: the response \"y02\" has the number of \"y2\" in column 2; each response needs "
       "its own number"},
      {"y1,A,Y1,y1\n", {}, 1,
       "column 3: the response \"Y1\" has the number of \"y1\" in column 1; each response needs "
       "its own number"},
      // y1 heads a response of y and the response y1: the first such
      // column is refused, unless an earlier refusal comes first.
      {"A,y2,y1,y1,B,y1\n", {}, 1,
       "column 3: the header \"y1\" would head a column of two responses; each column belongs to "
       "one",
       {"y1"}},
      {"A,B,A,y1,y2\n", {}, 1, "column 3: the header \"A\" repeats column 1", {"y1"}},
      // Another response's columns are skipped but their headers compared.
      {"A,y01,z1,B,y1\n", {}, 1,
       "column 5: the response \"y1\" has the number of \"y01\" in column 2; each response "
       "needs its own number",
       {"z"}},
      {"A,z1,y1,z1\n", {}, 1, "column 4: the header \"z1\" repeats column 2", {"z"}},
      {"run,Temp,RUN,y1\n", {}, 1, "column 3: \"RUN\" is a second run column after column 1"},
      {"Order,Temp,order,y1\n", {}, 1,
       "column 3: \"order\" is a second order column after column 1"},
      {"Temp,Time,yield\n150,10,4\n", {}, 1,
       "the sheet has no response column: none is headed y, y1, y 1, y_1, ...; its headers are "
       "\"Temp\", \"Time\", \"yield\""},
      {"run,y1,Y2\n1,4,5\n", {}, 1, "the sheet has no factor column"},
      {"run,Temp,Time,y1\n1,150,10,4\n,150,20,5\n3,180,10,3\n4,180,20,6\n", {}, 1,
       "row 3: the run number is missing"},
      {"run,Temp,Time,y1\n1,150,10,4\n2.0,150,20,5\n3,180,10,3\n4,180,20,6\n", {}, 1,
       "row 3: the run number \"2.0\" is not a whole number"},
      {"run,Temp,Time,y1\n1,150,10,4\n5,150,20,5\n3,180,10,3\n4,180,20,6\n", {}, 1,
       "row 3: the run number \"5\" is out of range; the sheet has runs 1 to 4"},
      {"run,Temp,Time,y1\n1,150,10,4\n000,150,20,5\n3,180,10,3\n4,180,20,6\n", {}, 1,
       "row 3: the run number \"000\" is out of range; the sheet has runs 1 to 4"},
      {"run,Temp,Time,y1\n1,150,10,4\n99999999999,150,20,5\n", {}, 1,
       "row 3: the run number \"99999999999\" is out of range; the sheet has runs 1 to 2"},
      {"run,Temp,Time,y1\n1,150,10,4\n3,150,20,5\n03,180,10,3\n4,180,20,6\n", {}, 1,
       "row 4: the run number \"03\" repeats that of row 3"},
      {"Temp,Time,y1\n150,10,4\n150,  ,5\n180,10,3\n180,20,6\n", {}, 1,
       "row 3: the level of factor B (\"Time\") is empty; every run needs a level of every factor"},
      {"Temp,Time,y1,y2\n150,10,4,\n150,20,,\n180,10,3,\n180,20,6,\n", {}, 1,
       "run 2 (row 3) has no observation; every run needs one at least"},
      {"Temp,Time,y1\n150,10,4\n150,20,5\n150,10,3\n150,20,6\n", {}, 1,
       "factor A (\"Temp\") has the one level \"150\" in every run; a factor needs two levels or more"},
      {"Temp,Time,y1\n150,10,4\n150,10,5\n180,20,3\n180,20,6\n", {}, 1,
       "factors A (\"Temp\") and B (\"Time\") are not orthogonal: A = \"150\" and B = \"10\" occur "
       "together in 2 runs instead of 1"},
      {"Temp,Time,y1\n150,10,4\n150,10,5\n180,10,3\n180,20,6\n", {}, 1,
       "factors A (\"Temp\") and B (\"Time\") are not orthogonal: A = \"150\" and B = \"10\" occur "
       "together in 2 runs instead of 3/2; factor B (\"Time\"): level \"20\" is in row 5 only, "
       "while \"10\" is in 3 rows"},
      {kGoodL4Sheet, {"Notes"}, 2, "--ignore \"Notes\": the sheet has no column with that header"},
      {kGoodL4Sheet, {"Temp", " "}, 2, "--ignore needs a column name; an empty one names no column"},
      {"", {""}, 2, "--ignore needs a column name; an empty one names no column"},
  };
  for (const auto& c : kRefusedSheets) {
    const Result<ArrayExperiment> reading = ReadSheet(c.text, {c.ignored, "y", std::nullopt, c.other_responses});
    EXPECT_EQ(reading.status().exit_status(), c.status) << c.text;
    EXPECT_EQ(reading.status().message(), c.message) << c.text;
  }
}

TEST(SheetReaderTest, ReadsRowsInAnyOrderByTheirRunNumbers) {
  // The L8 on columns 1, 2 and 4, run 8 first: the levels are numbered by
  // first appearance in run order, not in row order.
  const std::string shuffled =
      "Run,order,Temp,Time,Speed,y1\n"
      "8,1,hot,long,fast,8\n"
      "3,2,cold,long,slow,3\n"
      "1,3,cold,short,slow,1\n"
      "6,4,hot,short,fast,6\n"
      "2,5,cold,short,fast,2\n"
      "7,6,hot,long,slow,7\n"
      "4,7,cold,long,fast,4\n"
      "5,8,hot,short,slow,5\n";
  const Result<ArrayExperiment> reading = ReadSheet(shuffled, {});
  ASSERT_TRUE(reading.ok()) << reading.status().message();
  EXPECT_EQ(DumpSheetExperiment(reading.value()),
            "A Temp[cold,hot]; B Time[short,long]; C Speed[slow,fast]; y1 "
            "; 1@4 1 1 1 | 1; 2@6 1 1 2 | 2; 3@3 1 2 1 | 3; 4@8 1 2 2 | 4"
            "; 5@9 2 1 1 | 5; 6@5 2 1 2 | 6; 7@7 2 2 1 | 7; 8@2 2 2 2 | 8");
}

TEST(SheetReaderTest, SkipsNotesAndEmptyColumnsAndKeepsMissingObservations) {
  // A byte-order mark, CR LF, blanks around cells, a quoted header, a notes
  // column ignored by name, an empty unheaded column and empty rows at the
  // end as a spreadsheet saves them; level texts compared with their case.
  const std::string sheet =
      "\xEF\xBB\xBF" " Temp , \"Time, min\" ,Notes,y1,,Y2\r\n"
      "150,low,first try, 4.5 ,,4.7\r\n"
      "150,Low,,5.1,,\r\n"
      "180,low,\"redo, see log\",,,4.0\r\n"
      "180,Low,,-.5e1,,6.1\r\n"
      ",,,,,\r\n"
      "\r\n";
  const Result<ArrayExperiment> reading = ReadSheet(sheet, {{" Notes "}, "y", std::nullopt, {}});
  ASSERT_TRUE(reading.ok()) << reading.status().message();
  EXPECT_EQ(DumpSheetExperiment(reading.value()),
            "A Temp[150,180]; B Time, min[low,Low]; y1 Y2 "
            "; 1@2 1 1 | 4.5 4.7; 2@3 1 2 | 5.1 -; 3@4 2 1 | - 4; 4@5 2 2 | -5 6.1");
  EXPECT_FALSE(reading.value().array_name.has_value());
  EXPECT_FALSE(reading.value().factors[0].column.has_value());
}

// The bounds themselves and 0 are readings like any other.
TEST(SheetReaderTest, AcceptsReadingsAtTheMagnitudeBoundsAndZero) {
  const Result<ArrayExperiment> reading =
      ReadSheet("A,B,y1\n1,1,1e-100\n1,2,-1e100\n2,1,0\n2,2,-0\n", {});
  ASSERT_TRUE(reading.ok()) << reading.status().message();
  EXPECT_EQ(reading.value().runs[0].observations[0], 1e-100);
  EXPECT_EQ(reading.value().runs[1].observations[0], -1e100);
  EXPECT_EQ(reading.value().runs[2].observations[0], 0.0);
}

TEST(SheetReaderTest, ReadsTheRecordsOfAnyCsvText) {
  // Without a run column the rows are the runs in order; records read
  // elsewhere give the same experiment.
  const CsvReading csv = ReadCsv(kGoodL4Sheet);
  ASSERT_TRUE(csv.ok());
  const Result<ArrayExperiment> reading = ReadSheetRecords(csv.records, {});
  ASSERT_TRUE(reading.ok()) << reading.status().message();
  EXPECT_EQ(DumpSheetExperiment(reading.value()),
            "A Temp[150,180]; B Time[10,20]; y1 y2 "
            "; 1@2 1 1 | 4.5 4.7; 2@3 1 2 | 5.1 -; 3@4 2 1 | 3.9 4; 4@5 2 2 | 6.2 6.1");
}

}  // namespace
}  // namespace l8
