// Which terms of the model are pooled into the error, by one of the four
// rules: percent, half, none or a list of terms.
#pragma once

#include <vector>

#include "analysis/array_analysis_options.h"
#include "analysis/array_model.h"
#include "base/result.h"
#include "doe/array_experiment.h"

namespace l8 {

// What the rules look at.
struct PoolingInputs {
  const std::vector<ModelTerm>* terms = nullptr;
  const std::vector<double>* term_ss = nullptr;
  double total_ss = 0;  // T
  int error_dof = 0;    // of the error before pooling
  int runs = 0;         // N
};

// One flag per term, true when it is pooled:
// - percent: 100 SS / T below 5 or below 30 / (number of terms), on the
//   exact percent; nothing when T is 0;
// - half: terms in increasing mean square (ties in term order), each pooled
//   when the error's dof before pooling plus those pooled so far plus its
//   own are at most (N - 1) / 2 (rounded down), else the next is tried; a
//   main effect of an interaction not pooled (yet) is skipped;
// - none; or the terms the list names.
// Under every rule a main effect of an unpooled interaction stays unpooled.
// A list fails with a usage error when it names a factor the experiment
// does not have, a term that is not in the model, or a main effect of an
// interaction it does not name.
Result<std::vector<bool>> ChoosePooled(const ArrayExperiment& experiment, const PoolingRule& rule,
                                       const PoolingInputs& in);

}  // namespace l8
