// Console and report lines of the analysis of variance, pooling and optimum.
#include "classic/analysis_log.h"

#include <cmath>
#include <string>

#include "classic/anova_tables.h"
#include "classic/number_cells.h"

namespace l8 {

namespace {

// Writes each factor's letter followed by its optimum level and leaves the line open, so the
// caller can add a note and must end the line. OPTLEV has to be chosen before this runs; a pooled
// factor shows 0.
void WritePairs(const ExperimentDesign& design, const AnovaResult& anova, OutputStream& out) {
  for (int i = 1; i <= design.NFACT; ++i) {
    out.Text(design.FACTCHAR[i]).Integer(anova.OPTLEV[i]);
  }
}

// Used both before and after the verdict text, so the block stands between two identical frames.
void WriteFrame(OutputStream& console) {
  console.Line("");
  console.Line(" +++++++");
  console.Line("");
}

}  // namespace

void WriteLevelAverageLines(int nfact, const AnovaResult& anova, OutputStream& log) {
  for (int i = 1; i <= nfact; ++i) {
    // LEVELS is filled by ComputeLevelAverages, so that step has to come first; while LEVELS is
    // still 0 the loop writes nothing.
    for (int j = 1; j <= anova.LEVELS[i]; ++j) {
      log.Text(" MEANFACT(").Number(static_cast<float>(i)).Text(",")
          .Number(static_cast<float>(j)).Text(")=").Number(anova.MEANFACT[i][j])
          .EndLine();
    }
  }
}

void WriteOverallAverageLine(const AnovaResult& anova, OutputStream& out) {
  out.Text(" OVERALL AVERAGE = ").Number(anova.OVMEAN).EndLine();
}

void WriteErrorFigures(const AnovaResult& anova, OutputStream& console) {
  // ERRSQ is a difference of two sums and rounding can take it below 0. The magnitude is printed
  // because ComputeVarianceAnalysis derives MEANSQERR from the magnitude too.
  console.Text(" ERRSQ =").Number(std::fabs(anova.ERRSQ))
      .Text(" TOTSUMSQ =").Number(anova.TOTSUMSQ)
      .Text(" TOTFACTSQ =").Number(anova.TOTFACTSQ)
      .EndLine();
  console.Text(" DEGREES OF FREEDOM USED BY THE EXPT =").Integer(anova.DOFUSED)
      .Text(" DEGREES OF FREEDOM FOR ERROR =").Integer(anova.DOFERR)
      .EndLine();
  // Without degrees of freedom for error, MEANSQERR holds the undivided magnitude of ERRSQ, so a
  // line calling it a value per degree of freedom would be wrong.
  if (anova.DOFERR > 0) {
    console.Text(" MEANSQERR (PER DEGREE OF FREEDOM) =").Number(anova.MEANSQERR).EndLine();
  }
}

// The verdict is taken from the uncut ratio and not from P, so the two can seem to disagree at a
// limit: a ratio of 0.1004 prints as 10 percent but is already kPoor.
void WriteVerdictBlock(Additivity verdict, float P, OutputStream& console) {
  WriteFrame(console);
  switch (verdict) {
    case Additivity::kExcellent:
      console.Text(" ANOVA ERROR IS very low ").Number(P)
          .Text("% INDICATING excellent ADDITIVITY").EndLine();
      break;
    case Additivity::kPoor:
      console.Text(" ANOVA ERROR IS rather high ").Number(P)
          .Text("% INDICATING poor ADDITIVITY").EndLine();
      break;
    case Additivity::kFailure:
      console.Text(" ANOVA ERROR IS very very high ").Number(P)
          .Text("% INDICATING failure OF ADDITIVITY").EndLine();
      // This only explains the failure; JudgeTheError writes the abort notice after the closing
      // frame and returns the fatal stop.
      console.Line(
          " SOME FACTORS ARE INTERACTING strongly  OR SOME IMPORTANT FACTOR IS not included");
      break;
  }
  WriteFrame(console);
}

void WritePooledFactorLine(const ExperimentDesign& design, const AnovaResult& anova, int i,
                           OutputStream& out) {
  // The percentage comes from ComputeContributions, which therefore has to run before the pooling
  // lines are written.
  out.Text(" FACTOR ").Text(design.FACTCHAR[i]).Text("-").Text(design.FACTNAME[i])
      .Tab(30).Text("").Integer(anova.PCTFACT[i]).Text("%  IS TAKEN AS POOLED ERROR")
      .EndLine();
}

void WritePoolingSummary(const AnovaResult& anova, const PoolingDecision& pooling,
                         OutputStream& console, OutputStream& pooling_log) {
  // POOLED is tested first because pooling adds to DOFERR; the two branches below describe an
  // analysis in which nothing was pooled, with and without degrees of freedom for error.
  if (pooling.POOLED) {
    WritePooledErrorLine(anova, pooling, console);
    WritePooledErrorLine(anova, pooling, pooling_log);
  } else if (anova.DOFERR <= 0) {
    console.Line(" NO POOLING OF ERRORS ??????   DEG-FREE FOR ERR = 0");
    pooling_log.Line(" NO POOLING OF ERRORS ??????    DEG-FREE FOR ERR = 0");
  } else {
    console.Line(" POOLING OF ERRORS IS     N O T     RECOMMENDED !!!!!!  ");
    pooling_log.Line(" POOLING OF ERRORS IS      N O T     RECOMMENDED !!!!!!  ");
    // These figures read the same on both outputs, so one loop serves them, while the headings
    // above are written separately because their spacing differs.
    for (OutputStream* out : {&console, &pooling_log}) {
      out->Text(" DEG-FREE FOR ERROR =").Integer(anova.DOFERR)
          .Text(" UNPOOLED ERRSQ =").Text(RESULTCELL(pooling.POOLSQ))
          .Text("   MEAN (UNPOOLED) SQ ERR =").Text(RESULTCELL(anova.MEANSQERR))
          .EndLine();
    }
  }
  // Written after all three branches, and to the pooling log only.
  pooling_log.Line("");
}

void WriteOptimumLineTable49(const ExperimentDesign& design, const AnovaResult& anova,
                             const PoolingDecision& pooling, OutputStream& out) {
  out.Text("     OPTIMUM  LEVELS  --->  ");
  WritePairs(design, anova, out);
  // WritePairs has left the line open, so both branches must end it.
  if (pooling.POOLED) {
    out.Tab(46).Text("").Text(" ===> 0 LEVEL INDICATES POOLED FACTOR").EndLine();
  } else {
    out.Text("").EndLine();
  }
}

void WriteOptimumLineRunLog(const ExperimentDesign& design, const AnovaResult& anova,
                            OutputStream& log) {
  // One leading blank and 87 asterisks make a rule 88 characters wide, used above and below the
  // optimum line.
  const std::string stars = " " + std::string(87, '*');
  log.Line("").Line("").Line("");
  log.Line(stars);
  log.Text("     OPTIMUM  LEVELS  --->   ");
  WritePairs(design, anova, log);
  log.EndLine();
  log.Tab(50).Text("").Text(" 0 LEVEL INDICATES POOLED FACTOR").EndLine();
  log.Line(stars);
  log.Line("");
}

void WritePredictionBand(const AnovaResult& anova, OutputStream& console,
                         OutputStream& table49, OutputStream& log) {
  // One lambda writes the sentence to all three outputs, so its wording cannot drift apart; only
  // the spacing around it differs. SDPRED must already be set by ComputePredictionError.
  const auto band = [&anova](OutputStream& out) {
    out.Text(" STANDARD DEVIATION OF PREDICTION ERROR = + - ").Text(RESULTCELL(anova.SDPRED))
        .Text(" (dB)").EndLine();
  };
  band(console);
  band(table49);
  table49.Line(" ");
  log.Line("");
  band(log);
  log.Tab(43).Text("").Text("***************").EndLine();
  log.Line(" ");
}

}  // namespace l8
