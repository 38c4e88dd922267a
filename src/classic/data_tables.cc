// Tables 4.4 and 4.5 and the S/N lines of the run log.
#include "classic/data_tables.h"

#include <string>

#include "classic/number_cells.h"

namespace l8 {
namespace {

// The frame lines of the two tables: a bar, dashes, a bar.
const std::string kRule44 = "  |" + std::string(79, '-') + "|";
const std::string kRule45 = "    |" + std::string(61, '-') + "|";
const std::string kSpacer45 = "    |" + std::string(61, ' ') + "|";

}  // namespace

void WriteTable44Header(const ObservationTable& table, OutputStream& out) {
  out.Line(" ");
  out.Text(" .               TABLE 4.4    ").Text(table.QCNAME).Text("  ( ");
  out.Text(table.QCNAME).Text(" AT TEST POINTS)").EndLine();
  out.Line(kRule44);
  out.Line("  |  Expt                                                                         |");
  // The numbers 1 to 8 stand nine columns apart, the same step WriteTable44Row uses for its
  // values.
  out.Line("  |  No.    1        2        3        4        5        6        7        8      |");
  out.Line(kRule44);
}

void WriteTable44Row(const ObservationTable& table, int run, OutputStream& out) {
  const std::vector<float>& row = table.YOBS.at(run);
  out.Text("  | ").Number(static_cast<float>(run));
  // Observations start at index 1; element 0 of the row is skipped.
  for (std::size_t k = 1; k < row.size(); ++k) {
    // Eight columns of nine characters, starting at 11: k = 1 gives 11, k = 8 gives 9 * 7 + 11 =
    // 74, and k = 9 wraps back to 11.
    const int column = 9 * static_cast<int>((k - 1) % 8) + 11;
    out.Tab(column).Text("").Text(OBSCELL(ShownValue(table.YIDEAL, table.YMAX, row[k])));
  }
  out.Tab(83).Text("").Text("|").EndLine();
}

void WriteTable44Closing(OutputStream& out) {
  out.Line(kRule44);
  out.Line(" ");
}

void WriteTable45Header(const ExperimentDesign& design, const ObservationTable& table,
                        OutputStream& out) {
  out.Line(" ");
  out.Line("    .          TABLE 4.5 DATA SUMMARY BY EXPERIMENTS             ");
  out.Line(kRule45);
  out.Text("    |            Experiment Conditions       ").Tab(50).Text("");
  out.Text(table.QCNAME).Text("     |").EndLine();
  out.Line("    |                    Matrix                                   |");
  out.Text("    | Expt       --------------------- ").Tab(45).Text("").Text(" Mean");
  out.Tab(60).Text("").Text(" S/N   |").EndLine();
  out.Text("    |  No.        ");
  // Runs over all kColumns columns of the array, not just the first NFACT factors, because
  // WriteTable45Row prints a level for each column; both loops need the same bound.
  for (int c = 1; c <= kColumns; ++c) {
    out.Text(design.FACTCHAR[c]);
    if (c < kColumns) out.Text("  ");
  }
  out.Tab(40).Text("").Text(" ( ").Text(table.QCUNITS).Text(" )");
  out.Tab(60).Text("").Text(" (dB)  |").EndLine();
  out.Line(kRule45);
  out.Line(kSpacer45);
}

// YMEAN[run] and SN[run] must already be computed. The data phase calls ComputeSnRatio for a run
// just before writing its row, so the rest of anova need not be filled yet.
void WriteTable45Row(const L8Array& array, const ObservationTable& table,
                     const AnovaResult& anova, int run, OutputStream& out) {
  out.Text("    | ").Number(static_cast<float>(run)).Tab(15).Text("").Text("   ");
  for (int c = 1; c <= kColumns; ++c) out.Number(array.LEVNUM[run][c]).Text("");
  // The mean goes through the same ShownValue conversion as the observations in Table 4.4; the S/N
  // ratio, being in dB, is printed as computed.
  const float mean = ShownValue(table.YIDEAL, table.YMAX, anova.YMEAN[run]);
  out.Tab(45).Text("").Text(RESULTCELL(mean)).Text(" ");
  out.Tab(58).Text("").Text(RESULTCELL(anova.SN[run]));
  out.Tab(67).Text("").Text("|").EndLine();
}

void WriteTable45Closing(OutputStream& out) {
  // Mirrors the end of the header, which draws the rule and then the spacer.
  out.Line(kSpacer45);
  out.Line(kRule45);
  out.Line(" ");
}

// Formats SN[run] with RESULTCELL just as WriteTable45Row does, so the log and the table show the
// same figure for a run.
void WriteSnLogLine(const ObservationTable& table, const AnovaResult& anova, int run,
                    OutputStream& out) {
  out.Text(" SN").Text(table.QCNAME).Text("(").Number(static_cast<float>(run)).Text(")=");
  out.Text(RESULTCELL(anova.SN[run])).EndLine();
}

}  // namespace l8
