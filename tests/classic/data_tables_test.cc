// Tables 4.4 and 4.5 and the S/N lines of the run log: whole lines, cell and
// bar columns, the wrap after eight observations, the rebuilt values.
#include "classic/data_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "classic/factor_tables.h"
#include "classic/number_cells.h"
#include "support/lines_sink.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

// Checks the two observation tables and the S/N log line character by character, without a whole
// run. The fixture holds the table, coded array and ANOVA numbers that the writers take as input;
// each test fills in what it needs by hand, calls the writers directly and compares the lines that
// pass through an output stream into a sink. Nothing is computed from the observations here, so
// means and S/N ratios are whatever a test puts into the result. Output in the shared sink
// accumulates over a test, which is why the table-driven tests make a fresh sink for each case.
class DataTablesTest : public ::testing::Test {
 protected:
  DataTablesTest() : out_(&sink_, 0) {
    // The blanks around the name and units belong to the expected output: the log line is " SN"
    // followed by this name exactly as padded.
    table_.QCNAME = "  ROUGHNESS ";
    table_.QCUNITS = " MICRON     ";
    BuildCodedArray(design_, &array_);
  }

  // Run 1 holds `values`; YIDEAL and YMAX as given.
  void SetRun(const std::vector<float>& values, float yideal = 0, float ymax = 100) {
    // NOBS must agree with the number of values stored below.
    table_.NOBS = static_cast<float>(values.size());
    table_.YIDEAL = yideal;
    table_.YMAX = ymax;
    // Index 0 is a filler, so that observation k sits at YOBS[1][k], counted from 1.
    table_.YOBS[1].assign(1, 0.0f);
    table_.YOBS[1].insert(table_.YOBS[1].end(), values.begin(), values.end());
  }

  // The stream holds a pointer to the sink, so the sink is declared first and outlives it.
  LinesSink sink_;
  OutputStream out_;
  ObservationTable table_;
  ExperimentDesign design_;
  L8Array array_;
  AnovaResult anova_;
};

const std::string kRule44 = "  |" + std::string(79, '-') + "|";
const std::string kRule45 = "    |" + std::string(61, '-') + "|";
const std::string kSpacer45 = "    |" + std::string(61, ' ') + "|";

TEST_F(DataTablesTest, Table44HeaderAndClosing) {
  WriteTable44Header(table_, out_);
  WriteTable44Closing(out_);
  const std::vector<std::string> lines = sink_.Lines();
  // With no rows written between them, the closing rule directly follows the header's last rule.
  ExpectLines(lines,
              {" ",
               " .               TABLE 4.4      ROUGHNESS   (   ROUGHNESS  AT TEST POINTS)",
               kRule44,
               "  |  Expt                                                                         |",
               "  |  No.    1        2        3        4        5        6        7        8      |",
               kRule44, kRule44, " "});
  // The two head lines must end under the rule: 2 blanks, a bar, 79 dashes and a bar make 83
  // columns.
  for (int i : {2, 3, 4}) EXPECT_EQ(lines[i].size(), 83u) << "line " << i + 1;
}

TEST_F(DataTablesTest, Table44RowsPlaceEightCellsToALine) {
  struct Case {
    std::vector<float> values;
    std::vector<std::string> lines;
  };
  std::vector<float> twelve;
  for (int k = 1; k <= 12; ++k) twelve.push_back(static_cast<float>(k));
  std::vector<std::pair<int, std::string>> first_eight = {{1, "  |  1 "}};
  // Cells are 8 wide and start every 9 columns: k = 1 gives column 11, k = 8 gives column 74.
  for (int k = 1; k <= 8; ++k) first_eight.push_back({9 * k + 2, OBSCELL(static_cast<float>(k))});
  std::vector<std::pair<int, std::string>> full_line = first_eight;
  full_line.push_back({83, "|"});
  // The closing bar comes only on a run's last line. Eight values fill one line and add no empty
  // second one; the ninth starts a new line at column 11, without the run number.
  const Case cases[] = {
      {{1.2f, 1.4f, 0.9f},
       {Row({{1, "  |  1 "}, {11, " 1.2    "}, {20, " 1.4    "}, {29, " .9     "}, {83, "|"}})}},
      {{0.0f}, {Row({{1, "  |  1 "}, {11, "0      "}, {83, "|"}})}},
      {{1, 2, 3, 4, 5, 6, 7, 8}, {Row(full_line)}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9},
       {Row(first_eight), Row({{11, " 9      "}, {83, "|"}})}},
      {twelve,
       {Row(first_eight), Row({{11, " 9      "}, {20, " 10     "}, {29, " 11     "},
                                   {38, " 12     "}, {83, "|"}})}},
  };
  for (const Case& c : cases) {
    LinesSink sink;
    OutputStream out(&sink, 0);
    SetRun(c.values);
    WriteTable44Row(table_, 1, out);
    SCOPED_TRACE(testing::Message() << c.values.size() << " observations");
    ExpectLines(sink.Lines(), c.lines);
  }
}

TEST_F(DataTablesTest, RowsRebuildTheMeasuredValue) {
  // Ideal value at or above YMAX: the value is YIDEAL minus the deviation.
  SetRun({0.5f, 0.2f}, 10.0f, 9.9f);
  WriteTable44Row(table_, 1, out_);
  anova_.YMEAN[1] = 0.3f;
  WriteTable45Row(array_, table_, anova_, 1, out_);
  // Ideal value below YMAX: the value is YIDEAL plus the deviation.
  SetRun({2.0f}, 1.0f, 5.0f);
  WriteTable44Row(table_, 1, out_);
  anova_.YMEAN[1] = 2.0f;
  WriteTable45Row(array_, table_, anova_, 1, out_);

  const std::vector<std::string> lines = sink_.Lines();
  ASSERT_EQ(lines.size(), 4u);
  // Columns 11 to 27: two 8-wide cells and the blank between them.
  EXPECT_EQ(lines[0].substr(10, 17), OBSCELL(10.0f - 0.5f) + " " + OBSCELL(10.0f - 0.2f));
  EXPECT_EQ(lines[1].substr(44, 6), RESULTCELL(10.0f - 0.3f));
  EXPECT_EQ(lines[2].substr(10, 8), " 3      ");
  EXPECT_EQ(lines[3].substr(44, 6), " 3    ");
}

TEST_F(DataTablesTest, Table45HeaderShowsAllSevenColumnSymbols) {
  struct Case {
    std::vector<std::string> symbols;
    std::string symbol_line;
  };
  // The symbol text is 31 columns long with five symbols and 37 with seven; cutting that many off
  // the tail keeps the units at column 40 and the S/N head at 60.
  const std::string tail = Row({{40, " ( " + table_.QCUNITS + " )"}, {60, " (dB)  |"}});
  const Case cases[] = {
      {{"A", "B", "C", "D", "E", "", ""},
       Row({{1, "    |  No.        A  B  C  D  E"}}) + tail.substr(31)},
      {{"A", "B", "C", "D", "E", "F", "G"},
       Row({{1, "    |  No.        A  B  C  D  E  F  G"}}) + tail.substr(37)},
      {{"A", "B", "C", "D", "E", "6", "7"},
       Row({{1, "    |  No.        A  B  C  D  E  6  7"}}) + tail.substr(37)},
  };
  for (const Case& c : cases) {
    for (int col = 1; col <= 7; ++col) design_.FACTCHAR[col] = c.symbols[col - 1];
    LinesSink sink;
    OutputStream out(&sink, 0);
    WriteTable45Header(design_, table_, out);
    WriteTable45Closing(out);
    SCOPED_TRACE(c.symbol_line);
    ExpectLines(sink.Lines(),
                {" ", "    .          TABLE 4.5 DATA SUMMARY BY EXPERIMENTS             ", kRule45,
                 Row({{1, "    |            Experiment Conditions       "},
                        {50, "  ROUGHNESS "},
                        {62, "     |"}}),
                 "    |                    Matrix                                   |",
                 Row({{1, "    | Expt       --------------------- "},
                        {45, " Mean"},
                        {60, " S/N   |"}}),
                 c.symbol_line, kRule45, kSpacer45, kSpacer45, kRule45, " "});
    for (const std::string& line : sink.Lines()) {
      // Skips the blank lines and the title, which have no side bars; 4 blanks, a bar, 61 columns
      // and a bar make 67.
      if (line.rfind("    |", 0) == 0) {
        EXPECT_EQ(line.size(), 67u) << Visible(line);
      }
    }
  }
}

TEST_F(DataTablesTest, Table45RowsUnderTheirHeads) {
  SetRun({1.2f, 1.4f, 1.3f});
  // Must follow SetRun, which sets YMAX to 100. YIDEAL 0 stays below it, so the mean prints
  // unchanged.
  table_.YMAX = 2.1f;
  for (int r = 1; r <= 8; ++r) {
    anova_.YMEAN[r] = 1.3f;
    anova_.SN[r] = -2.3f;
  }
  // Too long for the 6-wide cell: it is cut to -123.4, not rounded to -123.5.
  anova_.SN[8] = -123.456f;
  WriteTable45Row(array_, table_, anova_, 1, out_);
  WriteTable45Row(array_, table_, anova_, 8, out_);
  ExpectLines(sink_.Lines(),
              {Row({{1, "    |  1 "},
                      {18, " 1  1  1  1  1  1  1 "},
                      {45, " 1.3   "},
                      {58, "-2.3  "},
                      {67, "|"}}),
               Row({{1, "    |  8 "},
                      {18, " 2  2  1  2  1  1  2 "},
                      {45, " 1.3   "},
                      {58, "-123.4"},
                      {67, "|"}})});
}

TEST_F(DataTablesTest, SnLogLine) {
  anova_.SN[3] = -2.28f;
  WriteSnLogLine(table_, anova_, 3, out_);
  // The ratio fills a 6-wide cell, hence the blank at the end.
  ExpectLines(sink_.Lines(), {" SN  ROUGHNESS ( 3 )=-2.28 "});
}

}  // namespace
}  // namespace l8
