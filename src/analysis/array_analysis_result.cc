// The questions a writer asks of an analysis record.
#include "analysis/array_analysis_result.h"

namespace l8 {

bool FactorKept(const VarianceAnalysis& anova, int factor) {
  for (const TermTest& test : anova.after_pooling.terms) {
    for (int f : test.term.factors) {
      if (f == factor) return true;
    }
  }
  return false;
}

}  // namespace l8
