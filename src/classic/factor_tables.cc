// Tables 4.1 (factors and their levels, channel 1) and 4.2 (the L8 array and
// factor assignment, channel 2).
#include "classic/factor_tables.h"

#include <string>

namespace l8 {
namespace {

// Table 4.1 frame: 58 columns, bars in columns 5 and 58.
constexpr const char* kBorder41 =
    "    |----------------------------------------------------|";
constexpr const char* kBlank41 =
    "    |                                                    |";
// Table 4.2 frame: 52 columns, bars in columns 5 and 52.
constexpr const char* kBorder42 = "    |----------------------------------------------|";
constexpr const char* kBlank42 = "    |                                              |";

// Name of level k (1 to 3) of the noise factor filed under column `column`;
// empty outside the table.
const std::string& NoiseLevelName(const ExperimentDesign& design, int column, int k) {
  // A static string outlives the call, so the function can return a reference on the empty path
  // too; a local one would dangle.
  static const std::string kEmpty;
  if (column < 1 || column > kMaxColumns || k < 1 || k > 3) return kEmpty;
  return design.NOISELEVNAME[column][k];
}

// Looks up a per-column text by a noise factor's column. NOISECOL starts at 0 until a factor is
// placed, and the check turns such an index into an empty cell.
const std::string& ColumnText(const std::array<std::string, kMaxColumns + 1>& texts,
                              int column) {
  static const std::string kEmpty;
  if (column < 1 || column > kMaxColumns) return kEmpty;
  return texts[column];
}

}  // namespace

void WriteTable41(const ExperimentDesign& design, OutputStream& out) {
  out.Line("         TABLE 4.1 CONTROL FACTORS AND THEIR LEVELS       ");
  out.Line(kBorder41);
  out.Line("    |                           LEVEL                    |");
  out.Line(kBlank41);
  out.Line("    | CONTROL FACTOR        1          2                 |");
  out.Line(kBlank41);
  out.Line(kBorder41);
  out.Line(kBlank41);
  // The table lists control factors only, so the loop stops at NFACT even when noise factors fill
  // later columns; the cap keeps the index within the array's own columns.
  const int factors = design.NFACT < kColumns ? design.NFACT : kColumns;
  for (int k = 1; k <= factors; ++k) {
    // No tabs stand between these cells: the level names line up only because the reader pads
    // FACTNAME to 12 characters and LEVNAME to 6. With a one-letter symbol at position 7, the name
    // fills 10 to 21, level 1 starts at 28 and level 2 at 39.
    out.Text("    | ")
        .Text(design.FACTCHAR[k])
        .Text(". ")
        .Text(design.FACTNAME[k])
        .Text("      ")
        .Text(design.LEVNAME[k][1])
        .Text("     ")
        .Text(design.LEVNAME[k][2])
        .Tab(58)
        .Text("|")
        .EndLine();
  }
  out.Line(kBlank41);
  out.Line(kBorder41);
  if (design.NNOISE > 0) {
    out.Line(kBlank41);
    out.Line("    |  NOISE  FACTOR                 LEVEL               |");
    out.Line("    |                       1          2         3       |");
    out.Line(kBlank41);
    const int noise = design.NNOISE < 3 ? design.NNOISE : 3;
    for (int n = 1; n <= noise; ++n) {
      // Symbol and level names are filed by column, but the factor's own name by n, so the column
      // is looked up first. A noise factor sharing column 1 with control factor A shows as NZ-A;
      // one placed in column 8 after seven control factors shows as NZ-8.
      const int column = design.NOISECOL[n];
      out.Text("    | NZ-")
          .Text(ColumnText(design.FACTCHAR, column))
          .Tab(12)
          .Text(design.NOISENAME[n])
          .Tab(27)
          .Text(NoiseLevelName(design, column, 1))
          .Tab(38)
          .Text(NoiseLevelName(design, column, 2))
          .Tab(49)
          .Text(NoiseLevelName(design, column, 3))
          .Tab(58)
          .Text("|")
          .EndLine();
    }
    out.Line(kBlank41);
    out.Line(kBorder41);
  }
  out.Line("");
}

// Comes before the eight rows and the closing, which repeats its last two lines in reverse order
// to complete the frame.
void WriteTable42Header(const ExperimentDesign& design, OutputStream& out) {
  out.Line("                 TABLE 4.2 L8 ORTHOGONAL ARRAY AND FACTOR ASSIGNMENT              ");
  out.Line(kBorder42);
  out.Line("    |                  Column Numbers and          |");
  out.Line("    |                  Factor Assignment*          |");
  out.Line("    |             ----------------------------     |");
  out.Text("    | Expt ");
  for (int c = 1; c <= kColumns; ++c) out.Tab(16 + 4 * c).Text(std::to_string(c));
  out.Tab(52).Text("|").EndLine();
  out.Text("    |  No. ");
  // Columns beyond NFACT show a digit if a noise factor was placed there, else nothing: with five
  // control factors and one noise factor beyond them, column 6 shows 6 and column 7 stays blank.
  for (int c = 1; c <= kColumns; ++c) out.Tab(16 + 4 * c).Text(design.FACTCHAR[c]);
  out.Tab(52).Text("|").EndLine();
  out.Line(kBorder42);
  out.Line(kBlank42);
}

void WriteTable42Row(const L8Array& array, int run, OutputStream& out) {
  // A run outside the array writes nothing, as LEVNUM is indexed by it directly.
  if (run < 1 || run > kRuns) return;
  out.Text("    | ").Integer(run);
  for (int c = 1; c <= kColumns; ++c) out.Tab(15 + 4 * c).Number(array.LEVNUM[run][c]);
  out.Tab(52).Text("|").EndLine();
}

void WriteTable42Closing(OutputStream& out) {
  out.Line(kBlank42);
  out.Line(kBorder42);
  out.Line(" ");
}

}  // namespace l8
