// Tables 4.1 and 4.2: whole lines of the factor table and the L8 array table,
// and the columns of their bars and level digits.
#include "classic/factor_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/experiment_design.h"
#include "classic/l8_array.h"
#include "classic/output_stream.h"
#include "support/expect_lines.h"
#include "support/lines_sink.h"

namespace l8 {
namespace {

// The tables print the cells as they are stored, so a test design needs them at full width: too
// long a text is cut, too short a one filled up with blanks.
std::string PadCell(const std::string& text, std::size_t width) {
  std::string padded = text.substr(0, width);
  padded.resize(width, ' ');
  return padded;
}

// Control factor in column c as the parameter reader stores it.
void SetFactor(ExperimentDesign* d, int c, const std::string& symbol, const std::string& name,
               const std::string& level1, const std::string& level2) {
  d->FACTCHAR[c] = symbol;
  // The two leading blanks are part of the 12 characters and separate the name from the symbol in
  // Table 4.1.
  d->FACTNAME[c] = PadCell("  " + name, 12);
  d->NLEVELS[c] = 2;
  d->LEVNAME[c][1] = PadCell(level1, 6);
  d->LEVNAME[c][2] = PadCell(level2, 6);
}

// The plating study: five control factors and the operator as a two-level
// noise factor placed in column 6.
ExperimentDesign PlatingDesign() {
  // Built by hand with the values that the reader's worked example expects for the same study, so
  // these tests do not depend on the reader.
  ExperimentDesign d;
  d.TITLE = "PLATING THICKNESS STUDY";
  d.NFACT = 5;
  SetFactor(&d, 1, "A", "BATH TEMP", "LOW", "HIGH");
  SetFactor(&d, 2, "B", "CURRENT", "10A", "15A");
  SetFactor(&d, 3, "C", "TIME", "5MIN", "8MIN");
  SetFactor(&d, 4, "D", "PH", "4.5", "5.0");
  SetFactor(&d, 5, "E", "AGITATION", "OFF", "ON");
  d.CHAR1 = "NOISE";
  d.NNOISE = 1;
  d.NOISENAME[1] = PadCell("OPERATOR", 12);
  d.NOISECOL[1] = 6;
  // Entry 0 is not used. The two noise factors that do not exist have one level each, which keeps
  // the product at 2.
  d.NOISELEVELS = {0, 2, 1, 1};
  d.FACTCHAR[6] = "6";
  // A placed noise factor also enters its name as the name of the column, as a control factor
  // would.
  d.FACTNAME[6] = d.NOISENAME[1];
  d.NOISELEVNAME[6][1] = PadCell("DAY", 6);
  d.NOISELEVNAME[6][2] = PadCell("NIGHT", 6);
  d.NOISECOMB = 2;
  d.NOISEMULT = 10;
  d.LOGCOLS = 6;
  return d;
}

// Works on its own copy and clears every noise field that PlatingDesign sets, so that the two
// designs differ in nothing else.
ExperimentDesign WithoutNoise(ExperimentDesign d) {
  d.CHAR1 = "0";
  d.NNOISE = 0;
  d.NOISECOL = {};
  d.NOISELEVELS = {};
  // The symbol has to go as well: the header of Table 4.2 prints whatever symbol a column has,
  // with or without noise factors.
  d.FACTCHAR[6].clear();
  d.FACTNAME[6].clear();
  d.NOISELEVNAME = {};
  d.NOISECOMB = 1;
  d.NOISEMULT = 0;
  d.LOGCOLS = 0;
  return d;
}

const char* const kBorder41 = "    |----------------------------------------------------|";
const char* const kBlank41 = "    |                                                    |";

TEST(FactorTablesTest, Table41WithoutNoiseFactors) {
  LinesSink sink;
  OutputStream out(&sink, 0);
  WriteTable41(WithoutNoise(PlatingDesign()), out);
  // The whole table is compared, with its closing empty line. Without noise factors the noise
  // section is missing altogether, headings included.
  ExpectLines(sink.lines(),
              {"         TABLE 4.1 CONTROL FACTORS AND THEIR LEVELS       ",
               kBorder41,
               "    |                           LEVEL                    |",
               kBlank41,
               "    | CONTROL FACTOR        1          2                 |",
               kBlank41,
               kBorder41,
               kBlank41,
               "    | A.   BATH TEMP       LOW        HIGH               |",
               "    | B.   CURRENT         10A        15A                |",
               "    | C.   TIME            5MIN       8MIN               |",
               "    | D.   PH              4.5        5.0                |",
               "    | E.   AGITATION       OFF        ON                 |",
               kBlank41,
               kBorder41,
               ""});
}

TEST(FactorTablesTest, Table41NoiseSection) {
  ExperimentDesign d = PlatingDesign();
  // A second, three-level noise factor sharing control column 2.
  d.NNOISE = 2;
  d.NOISENAME[2] = PadCell("HUMIDITY", 12);
  d.NOISECOL[2] = 2;
  d.NOISELEVELS[2] = 3;
  // The level names are filed under the column, here 2, and not under the number of the noise
  // factor, which happens to be 2 as well.
  d.NOISELEVNAME[2][1] = PadCell("DRY", 6);
  d.NOISELEVNAME[2][2] = PadCell("MEDIUM", 6);
  d.NOISELEVNAME[2][3] = PadCell("WET", 6);
  LinesSink sink;
  OutputStream out(&sink, 0);
  WriteTable41(d, out);
  ASSERT_EQ(sink.lines().size(), 24u);
  // Skips the title, the headings and the five factor rows, 8 + 5 = 13 lines that the test before
  // has checked; 11 lines are left.
  const std::vector<std::string> tail(sink.lines().begin() + 13, sink.lines().end());
  // The label behind NZ- is the symbol of the column: "6" for the placed factor, "B" for the one
  // that shares column 2. A factor with two levels leaves the third cell blank.
  ExpectLines(tail, {kBlank41,
                     kBorder41,
                     kBlank41,
                     "    |  NOISE  FACTOR                 LEVEL               |",
                     "    |                       1          2         3       |",
                     kBlank41,
                     "    | NZ-6 OPERATOR       DAY        NIGHT               |",
                     "    | NZ-B HUMIDITY       DRY        MEDIUM     WET      |",
                     kBlank41,
                     kBorder41,
                     ""});
}

TEST(FactorTablesTest, Table42Header) {
  struct Case {
    ExperimentDesign design;
    const char* symbol_line;
  };
  ExperimentDesign six = WithoutNoise(PlatingDesign());
  // Gives column 6 a symbol again after WithoutNoise has cleared it.
  SetFactor(&six, 6, "F", "SPEED", "1", "2");
  six.NFACT = 6;
  // Nothing but the symbol is set and NNOISE stays 0, yet the header must show the 7: the line
  // goes by the symbols alone.
  six.FACTCHAR[7] = "7";  // a noise factor placed in column 7
  const Case cases[] = {
      {WithoutNoise(PlatingDesign()),
       "    |  No.         A   B   C   D   E               |"},
      {PlatingDesign(), "    |  No.         A   B   C   D   E   6           |"},
      {six, "    |  No.         A   B   C   D   E   F   7       |"},
  };
  for (const Case& c : cases) {
    LinesSink sink;
    OutputStream out(&sink, 0);
    WriteTable42Header(c.design, out);
    // Only the symbol line depends on the design. The column numbers always run to 7, and a column
    // without a factor has a blank under its number.
    ExpectLines(sink.lines(),
                {"                 TABLE 4.2 L8 ORTHOGONAL ARRAY AND FACTOR ASSIGNMENT              ",
                 "    |----------------------------------------------|",
                 "    |                  Column Numbers and          |",
                 "    |                  Factor Assignment*          |",
                 "    |             ----------------------------     |",
                 "    | Expt         1   2   3   4   5   6   7       |",
                 c.symbol_line,
                 "    |----------------------------------------------|",
                 "    |                                              |"});
  }
}

TEST(FactorTablesTest, Table42RowsAndClosing) {
  ExperimentDesign d = PlatingDesign();
  L8Array array;
  BuildCodedArray(d, &array);
  LinesSink sink;
  OutputStream out(&sink, 0);
  // The rows are written from the array without the design, so all seven columns get their levels
  // although column 7 has no factor here.
  for (int r = 1; r <= 8; ++r) WriteTable42Row(array, r, out);
  WriteTable42Closing(out);
  // Eight rows and the three closing lines.
  ASSERT_EQ(sink.lines().size(), 11u);
  EXPECT_EQ(sink.lines()[0], "    |  1           1   1   1   1   1   1   1       |");
  EXPECT_EQ(sink.lines()[7], "    |  8           2   2   1   2   1   1   2       |");
  // One string per run, one digit per column. Each column has four 1s and four 2s, and a wrong
  // digit is reported below with its run and column.
  const char* const levels[8] = {"1111111", "1112222", "1221122", "1222211",
                                 "2121212", "2122121", "2211221", "2212112"};
  for (int r = 1; r <= 8; ++r) {
    const std::string& line = sink.lines()[r - 1];
    // Has to hold before the characters are read by index; the last one used is 51, the closing
    // bar in column 52.
    ASSERT_EQ(line.size(), 52u) << line;
    EXPECT_EQ(line[7], static_cast<char>('0' + r)) << line;  // run number in column 8
    for (int c = 1; c <= 7; ++c) {
      // Level digits in columns 20, 24, ..., 44 under the column numbers.
      EXPECT_EQ(line[16 + 4 * c - 1], levels[r - 1][c - 1]) << "run " << r << " column " << c;
    }
    EXPECT_EQ(line[51], '|') << line;
  }
  EXPECT_EQ(sink.lines()[8], "    |                                              |");
  EXPECT_EQ(sink.lines()[9], "    |----------------------------------------------|");
  // The closing ends with a line of one blank, not with an empty line as Table 4.1 does.
  EXPECT_EQ(sink.lines()[10], " ");
}

}  // namespace
}  // namespace l8
