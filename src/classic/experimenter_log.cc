// Table 4.3, the experimenter's log on channel 3, in its six forms: five, six
// or seven control factors, without and with noise factors.
#include "classic/experimenter_log.h"

#include <string>

namespace l8 {
namespace {

bool HasNoise(const ExperimentDesign& design) { return design.NNOISE > 0; }

int Factors(const ExperimentDesign& design) {
  if (design.NFACT < 5) return 5;
  return design.NFACT > kColumns ? kColumns : design.NFACT;
}

// Width of the log without noise factors (W): 74, 86 or 98.
int PlainWidth(int factors) { return 12 * factors + 14; }
// Width of the noise border (V): 92, 108 or 124.
int NoiseWidth(int factors) { return 16 * factors + 12; }
// Column of the last bar of the noise header (E): 140, 156 or 172.
int NoiseEnd(int factors) { return 16 * factors + 60; }

// "    |", dashes, "|": a border `width` characters long.
std::string Border(int width) { return "    |" + std::string(width - 6, '-') + "|"; }

void FrameLine(int width, OutputStream& out) { out.Text("    |").Tab(width).Text("|").EndLine(); }

// Name of the level that column c (1 to 7) takes in run r, from the log's copy
// of the level names; empty for the columns beyond the array.
const std::string& LevelText(const L8Array& array, int run, int column) {
  static const std::string kEmpty;
  if (column < 1 || column > kColumns) return kEmpty;
  const int level = static_cast<int>(array.LEVNUM[run][column]);
  if (level < 1 || level > 3) return kEmpty;
  return array.LOGLEVNAME[column][level];
}

const std::string& NoiseLevelText(const ExperimentDesign& design, int column, int level) {
  static const std::string kEmpty;
  if (column < 1 || column > kMaxColumns || level < 1 || level > 3) return kEmpty;
  return design.NOISELEVNAME[column][level];
}

// One cell of a row with noise factors. Column 1 opens with its own bar at
// column 12 and shows its text from column 15; columns 2 to 10 show their
// text at 16J; every cell closes with a bar (28 for column 1, 16J + 12).
void Cell(int column, const std::string& text, OutputStream& out) {
  if (column == 1) {
    out.Tab(12).Text("|  ").Text(text).Tab(28).Text("|");
  } else {
    out.Tab(16 * column).Text(text).Tab(16 * column + 12).Text("|");
  }
}

void WriteNoiseRow(const ExperimentDesign& design, const L8Array& array, int run, int runno,
                   const int levels[4], OutputStream& out) {
  out.Text("    | ").Integer(runno);
  const int noise = design.NNOISE < 3 ? design.NNOISE : 3;
  const int shown = design.LOGCOLS < kMaxColumns ? design.LOGCOLS : kMaxColumns;
  for (int J = 1; J <= shown; ++J) {
    // The first declared noise factor placed in column J decides the cell.
    int noise_level = 0;
    for (int n = 1; n <= noise; ++n) {
      if (design.NOISECOL[n] == J) {
        noise_level = levels[n];
        break;
      }
    }
    if (noise_level != 0) {
      // The control factor's level (if one shares the column) and the noise
      // level of this condition.
      Cell(J, LevelText(array, run, J) + NoiseLevelText(design, J, noise_level), out);
    } else {
      Cell(J, LevelText(array, run, J), out);
    }
  }
  out.Text(" ").EndLine();
}

}  // namespace

void WriteLogHeader(const ExperimentDesign& design, OutputStream& out) {
  const int F = Factors(design);
  if (!HasNoise(design)) {
    const int W = PlainWidth(F);
    out.Text("    .").Tab(19).Text(" TABLE 4.3 EXPERIMENTER'S LOG").EndLine();
    if (F == 7) {
      FrameLine(W, out);
    } else {
      out.Line(Border(W));
    }
    out.Text("    |Expt").Tab(W).Text("|").EndLine();
    out.Text("    | No. ");
    for (int c = 1; c <= F; ++c) out.Tab(12 * c).Text(design.FACTNAME[c]);
    out.Tab(W).Text("|").EndLine();
    FrameLine(W, out);
    out.Line(Border(W));
    FrameLine(W, out);
    return;
  }
  const int V = NoiseWidth(F);
  const int E = NoiseEnd(F);
  out.Text("    .")
      .Tab(19)
      .Text(" TABLE 4.3 EXPERIMENTER'S LOG")
      .Tab(V)
      .Text("( NOISE CAPTURING )")
      .EndLine();
  out.Text("    .").Tab(V).Text("  MEASUREMENTS").EndLine();
  out.Line(Border(V));
  out.Text("    |Expt").Tab(E).Text("|").EndLine();
  // Name line: the names start at 14, 30, 46 and then 63, 79, ... ; the bars
  // stand where the rows put theirs. It shows F + 3 names.
  out.Text("    | No. ").Tab(12).Text("|");
  for (int c = 1; c <= F + 3; ++c) {
    const int start = c <= 3 ? 16 * c - 2 : 16 * c - 1;
    out.Tab(start).Text(design.FACTNAME[c]).Tab(16 * c + 12).Text("|");
  }
  out.EndLine();
  out.Line(Border(V));
  out.Text("    |").Tab(E).Text("|").EndLine();
}

void WriteLogRows(const ExperimentDesign& design, const L8Array& array, int run,
                  OutputStream& out) {
  if (run < 1 || run > kRuns) return;
  const int F = Factors(design);
  if (!HasNoise(design)) {
    const int W = PlainWidth(F);
    out.Text("    | ").Integer(run);
    for (int c = 1; c <= F; ++c) out.Tab(12 * c + 2).Text(LevelText(array, run, c));
    out.Tab(W).Text("|").EndLine();
    if (run % 4 == 0) FrameLine(W, out);
    return;
  }
  // RUNNO counts the noise conditions of the run from NOISEMULT x run; the
  // first noise factor's level changes slowest, the third's fastest.
  int runno = design.NOISEMULT * run;
  int levels[4] = {0, 0, 0, 0};
  for (levels[1] = 1; levels[1] <= design.NOISELEVELS[1]; ++levels[1]) {
    for (levels[2] = 1; levels[2] <= design.NOISELEVELS[2]; ++levels[2]) {
      for (levels[3] = 1; levels[3] <= design.NOISELEVELS[3]; ++levels[3]) {
        runno = runno + 1;
        WriteNoiseRow(design, array, run, runno, levels, out);
      }
    }
  }
  const int shown = design.LOGCOLS < kMaxColumns ? design.LOGCOLS : kMaxColumns;
  out.Text("    |     ");
  for (int k = 0; k <= shown; ++k) out.Tab(12 + 16 * k).Text("|");
  out.EndLine();
  out.Line(Border(NoiseWidth(F)));
  if (run % 4 == 0) {
    out.Text("    |     ");
    for (int k = 0; k <= 7; ++k) out.Tab(12 + 16 * k).Text("|");
    out.EndLine();
  }
}

void WriteLogClosing(const ExperimentDesign& design, OutputStream& out) {
  if (!HasNoise(design)) out.Line(Border(PlainWidth(Factors(design))));
  out.Line(" ");
}

}  // namespace l8
