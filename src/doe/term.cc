// Terms of the model and their text.
#include "doe/term.h"

#include <utility>

namespace l8 {

Term MainEffectTerm(int factor) { return Term{{factor}}; }

Term InteractionTerm(int first, int second) {
  // Putting the lower index first lets the member-wise == match terms given either way round: (2,
  // 0) and (0, 2) both become {0, 2}.
  if (first > second) std::swap(first, second);
  return Term{{first, second}};
}

bool TermInExperiment(const Term& term, const ArrayExperiment& experiment) {
  if (term.factors.empty()) return false;
  for (int f : term.factors) {
    // Rejects an index before TermText uses it, since the unchecked [] there relies on this range.
    if (f < 0 || f >= static_cast<int>(experiment.factors.size())) return false;
  }
  return true;
}

std::string TermText(const Term& term, const ArrayExperiment& experiment) {
  std::string text;
  for (int f : term.factors) {
    text += (text.empty() ? "" : "*") + experiment.factors[static_cast<std::size_t>(f)].letter;
  }
  return text;
}

}  // namespace l8
