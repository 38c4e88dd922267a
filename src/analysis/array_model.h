// The terms of the model of an experiment on any orthogonal array and
// their fit to one value per run: level means, cell means and sums of
// squares, in double precision.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "doe/array_experiment.h"
#include "doe/term.h"

namespace l8 {

// A main effect (one factor) or an interaction (two factors, the one first
// in letter order first).
struct ModelTerm {
  Term term;
  std::string name;          // TermText(term): "A", "A*C", for the analysis's messages
  int interaction = -1;      // index into the model's interactions, -1 for a main effect
  int dof = 0;               // s - 1, or (s_A - 1)(s_B - 1)
};

// The main effects in letter order, then the interactions in the order
// given. Fails with a usage error when an interaction names a factor that is
// not there, the same factor twice, or a pair given before.
Result<std::vector<ModelTerm>> BuildModelTerms(
    const ArrayExperiment& experiment, const std::vector<std::pair<int, int>>& interactions);

// The fit of the model to values[r], one per run in standard order. Every
// mean is formed as values[0] plus the mean deviation from it, so that
// equal values give exact zeros.
struct ModelFit {
  double grand_mean = 0;                         // eta-bar
  double total_ss = 0;                           // T = sum (v_r - eta-bar)^2
  std::vector<std::vector<double>> level_means;  // [factor][level - 1]
  // [interaction][level of the first factor - 1][level of the second - 1]
  std::vector<std::vector<std::vector<double>>> cell_means;
  // Per term: sum n_j (m_j - eta-bar)^2 over the levels of a main effect;
  // for an interaction the same over its cells less its two main effects'
  // (0 when rounding would make it negative).
  std::vector<double> term_ss;
};

// REQUIRES: every level of every run in range and every level and cell of
// the terms present in some run (the estimability check holds).
ModelFit FitModel(const ArrayExperiment& experiment, const std::vector<ModelTerm>& terms,
                  const std::vector<double>& values);

// The index of `term` in `terms`, or -1.
int FindTerm(const std::vector<ModelTerm>& terms, const Term& term);

}  // namespace l8
