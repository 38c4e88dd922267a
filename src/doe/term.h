// Term: a term of the model of an experiment, a main effect or a two-factor
// interaction, held as the indices of the factors it spans; its text ("A",
// "A*C") is made from the factors' letters for display only.
#pragma once

#include <string>
#include <vector>

#include "doe/array_experiment.h"

namespace l8 {

struct Term {
  // 0-based indices into ArrayExperiment::factors: one for a main effect,
  // two in increasing order for an interaction.
  std::vector<int> factors;

  bool operator==(const Term&) const = default;
};

// The main effect of factor `factor`.
Term MainEffectTerm(int factor);

// The interaction of two factors, given in either order (the lower index
// is put first).
Term InteractionTerm(int first, int second);

// True for a term of two factors.
inline bool IsInteraction(const Term& term) { return term.factors.size() == 2; }

// Whether every factor of `term` is one of the experiment's.
bool TermInExperiment(const Term& term, const ArrayExperiment& experiment);

// The term's text: its factors' letters joined by "*" ("A", "A*C",
// "B*AA"). REQUIRES: TermInExperiment(term, experiment).
std::string TermText(const Term& term, const ArrayExperiment& experiment);

}  // namespace l8
