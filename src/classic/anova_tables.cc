// Tables 4.6 and 4.9: headers, bodies and closings.
#include "classic/anova_tables.h"

#include <cmath>

#include "classic/l8_array.h"  // DOFFACT
#include "classic/number_cells.h"

namespace l8 {

namespace {

// The rows in WriteTable46Body put their right bar at Tab(78), so this border, the heading lines
// and that Tab must keep the same width.
constexpr const char* kBorder46 =
    "|----------------------------------------------------------------------------|";
// Wider than the Table 4.6 border and indented by four blanks; its right bar matches the Tab(83)
// that ends each line of WriteTable49Body.
constexpr const char* kBorder49 =
    "    |-----------------------------------------------------------------------------|";

}  // namespace

std::array<std::string, 8> BuildFactorLabels(const ExperimentDesign& design) {
  std::array<std::string, 8> labels;
  // Element 0 stays empty so that a label has the same 1-based index as its factor. All seven are
  // built whatever NFACT is; the table bodies read only the first NFACT. FACTCHAR "A" with
  // FACTNAME "SPEED" gives "A.SPEED".
  for (int i = 1; i <= 7; ++i) labels[i] = design.FACTCHAR[i] + "." + design.FACTNAME[i];
  return labels;
}

void WriteTable46Header(const ObservationTable& table, OutputStream& out) {
  out.Line(" ");
  // Outside the frame, so the length of QCNAME cannot move a bar here.
  out.Text(".                  TABLE 4.6 ANALYSIS OF  ")
      .Text(table.QCNAME)
      .Text("  DATA                       ")
      .EndLine();
  out.Line(kBorder46);
  out.Line("|                        Average n by                                        |");
  out.Line("|                        Factor Level     Degrees   Sum             Main-    |");
  out.Line("|                           (dB)            of       of     Mean   Effect    |");
  out.Line("|   Factor                1       2       Freedom  Squares  Square   %     F |");
  out.Line(kBorder46);
}

void WriteTable49Header(const ObservationTable& table, OutputStream& out) {
  out.Line(" ");
  out.Line(" .                     TABLE 4.9 SUMMARY OF FACTOR EFFECTS                        ");
  out.Line(kBorder49);
  out.Text("    |                                                       ")
      .Text(table.QCNAME)
      .Text("          |")
      .EndLine();
  out.Line("    |                                                                             |");
  out.Line("    |                                 POOLING          n      Mean     Main       |");
  out.Line("    |        Factor      Level        OF ERROR       (dB)    Squares  Effect%  F  |");
  out.Line(kBorder49);
}

void WriteTable46Body(const ExperimentDesign& design,
                        const std::array<std::string, 8>& FACTLABEL,
                        const AnovaResult& anova, const PoolingDecision& pooling,
                        OutputStream& out) {
  // NFACT must not exceed 7: FACTLABEL ends at element 7 and operator[] does not check the index.
  for (int i = 1; i <= design.NFACT; ++i) {
    out.Text("|  ").Text(FACTLABEL[i]);
    out.Tab(24).Text("").Text(RESULTCELL(anova.MEANFACT[i][1]));
    out.Tab(32).Text("").Text(RESULTCELL(anova.MEANFACT[i][2]));
    // The degrees of freedom are one constant shared by all factors, not a figure taken from
    // anova.
    out.Tab(46).Text("").Number(DOFFACT);
    out.Tab(52).Text("").Text(RESULTCELL(anova.FACTSQ[i]));
    out.Tab(60).Text("").Text(RESULTCELL(anova.MEANSQFACT[i]));
    out.Tab(68).Text("").Integer(anova.PCTFACT[i]);
    // Without degrees of freedom for error there is no error mean square to divide by, so the F
    // column stays blank. A pooled factor keeps its ratio here and gets "@" after it, whereas
    // Table 4.9 prints "-" in its place.
    if (anova.DOFERR > 0) {
      out.Tab(72).Text("").Integer(anova.FRATIO[i]);
      if (pooling.POOLFLAG[i]) out.Tab(75).Text("").Text("@");
    }
    out.Tab(78).Text("").Text("|").EndLine();
    // Each row brings its own border, so the last one also closes the frame and
    // WriteTable46Closing draws none.
    out.Line(kBorder46);
  }
}

// Takes its figures from two structs, so anova and pooling must describe the same state of the
// pooling: POOLSQ comes from the decision, DOFERR and MEANSQERR from the result.
void WritePooledErrorLine(const AnovaResult& anova, const PoolingDecision& pooling,
                          OutputStream& out) {
  out.Text(" DEG-FREE FOR ERROR =").Integer(anova.DOFERR)
      .Text(" POOLED ERRSQ =").Text(RESULTCELL(pooling.POOLSQ))
      .Tab(50).Text("MEAN (POOLED) SQ ERR =").Text(RESULTCELL(anova.MEANSQERR))
      .EndLine();
}

void WriteTable46Closing(const AnovaResult& anova, const PoolingDecision& pooling,
                         OutputStream& out) {
  out.Line("");
  out.Text(" OVMEAN =").Number(anova.OVMEAN).EndLine();
  // Only the magnitude of ERRSQ is shown: -0.25 prints as 0.25. The value in anova keeps its sign,
  // and the two totals print unchanged.
  out.Text(" ERRSQ =").Number(std::fabs(anova.ERRSQ))
      .Text(" TOTSUMSQ =").Number(anova.TOTSUMSQ)
      .Text(" TOTFACTSQ =").Number(anova.TOTFACTSQ)
      .EndLine();
  out.Line("");
  // POOLED is tested first, so DOFERR matters only when nothing was pooled. The unpooled line also
  // reads its error sum from POOLSQ rather than ERRSQ, so POOLSQ has to be filled in either case.
  if (pooling.POOLED) {
    WritePooledErrorLine(anova, pooling, out);
  } else if (anova.DOFERR > 0) {
    out.Text(" DEG-FREE FOR ERROR =").Integer(anova.DOFERR)
        .Text(" UNPOOLED ERRSQ =").Text(RESULTCELL(pooling.POOLSQ))
        .Tab(50).Text("MEAN (UNPOOLED) SQ ERR =").Text(RESULTCELL(anova.MEANSQERR))
        .EndLine();
  }
  out.Line("");
  out.Line("");
}

// The first line of a factor carries its label and level 1, the second level 2 together with the
// figures that belong to the factor as a whole, and the third is a blank spacer.
void WriteTable49Body(const ExperimentDesign& design,
                        const std::array<std::string, 8>& FACTLABEL,
                        const AnovaResult& anova, const PoolingDecision& pooling,
                        OutputStream& out) {
  for (int i = 1; i <= design.NFACT; ++i) {
    out.Text("    |  ").Text(FACTLABEL[i]);
    out.Tab(25).Text("").Text(anova.OPTMARK[i][1]).Text(design.LEVNAME[i][1]);
    out.Tab(53).Text("").Text(RESULTCELL(anova.MEANFACT[i][1]));
    out.Tab(83).Text("").Text("|").EndLine();

    // The flag alone is not enough. With POOLFLAG set and DOFERR 2 the row shows "POOLED" and "-";
    // with the same flag and DOFERR 0 it shows neither, and the F column gets two blanks.
    const bool pooled_row = anova.DOFERR > 0 && pooling.POOLFLAG[i];
    out.Text("    |  ");
    out.Tab(25).Text("").Text(anova.OPTMARK[i][2]).Text(design.LEVNAME[i][2]);
    if (pooled_row) out.Tab(40).Text("").Text("POOLED");
    out.Tab(53).Text("").Text(RESULTCELL(anova.MEANFACT[i][2]));
    out.Tab(62).Text("").Text(RESULTCELL(anova.MEANSQFACT[i]));
    out.Tab(72).Text("").Integer(anova.PCTFACT[i]).Text("%");
    out.Tab(78).Text("");
    if (anova.DOFERR <= 0) {
      out.Text("  ");
    } else if (pooled_row) {
      out.Text("-");
    } else {
      out.Integer(anova.FRATIO[i]);
    }
    out.Tab(83).Text("").Text("|").EndLine();

    out.Text("    |  ").Tab(83).Text("").Text("|").EndLine();
  }
}

void WriteTable49Closing(OutputStream& out) {
  // The body ends on a spacer line, not a border, so the bottom of the frame has to be drawn here.
  out.Line(kBorder49);
  out.Line(" ");
}

}  // namespace l8
