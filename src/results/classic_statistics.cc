// The classic run's reading of the engine's analysis: factor symbols by
// the factor a term is the main effect of, and the notes in the run's words.
#include "results/classic_statistics.h"

#include "doe/term.h"

namespace l8 {
namespace {

constexpr const char* kNoErrorBefore =
    "every column of the array carries a control factor, so no degree of freedom "
    "is left for the error before pooling: no error mean square, F ratio, p-value "
    "or pure contribution";
constexpr const char* kNoErrorAfter =
    "no factor was pooled and every column of the array carries a control factor, "
    "so the error has no degree of freedom: no error mean square, F ratio, "
    "p-value, pure contribution, t quantile or interval";
constexpr const char* kNoVariation =
    "the S/N ratio is the same in every run: there is no variation to divide into "
    "contributions, F ratios or p-values";
constexpr const char* kZeroErrorMeanSquare =
    "the error mean square is 0: F ratios and p-values are not defined";

}  // namespace

const std::string& ClassicLetter(const ClassicStatistics& statistics, int factor) {
  return statistics.letters.at(static_cast<std::size_t>(factor));
}

const TermTest* ClassicFactorTest(const VarianceBlock& block, std::size_t factor) {
  for (const TermTest& test : block.terms) {
    if (test.term == MainEffectTerm(static_cast<int>(factor))) return &test;
  }
  return nullptr;
}

std::optional<std::string> ClassicNote(const ArrayAnalysis& analysis, bool after_pooling) {
  const VarianceBlock& block =
      after_pooling ? analysis.anova.after_pooling : analysis.anova.before_pooling;
  // The engine notes a block exactly when some of its values are null.
  if (!block.note) return std::nullopt;
  if (block.error_dof == 0) return after_pooling ? kNoErrorAfter : kNoErrorBefore;
  return analysis.anova.total_ss == 0 ? kNoVariation : kZeroErrorMeanSquare;
}

}  // namespace l8
