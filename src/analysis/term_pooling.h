// Which terms of the model are pooled into the error, by one of the five
// rules: percent, half, up, none or a list of terms, and why.
#pragma once

#include <string>
#include <vector>

#include "analysis/array_analysis_options.h"
#include "analysis/array_model.h"
#include "base/result.h"
#include "base/stop_signal.h"
#include "doe/array_experiment.h"

namespace l8 {

// What the rules look at.
struct PoolingInputs {
  const std::vector<ModelTerm>* terms = nullptr;
  const std::vector<double>* term_ss = nullptr;
  double total_ss = 0;  // T
  int error_dof = 0;    // of the error before pooling
  int runs = 0;         // N (N r on the readings): half bounds the error by (runs - 1) / 2
  double error_ss = 0;  // of the error before pooling
  StopSignal* stop = nullptr;  // looked at before each step of pooling up (null: never)
};

// The rule's choice: one flag per term, true when it is pooled, and for
// each pooled term the rule's reason in words ("" for the others).
struct PoolingChoice {
  std::vector<bool> pooled;
  std::vector<std::string> reasons;
};

// The level of the percent rule's guard, whatever the confidence asked for.
inline constexpr double kPercentGuardLevel = 0.05;

// The choice of `rule`:
// - percent: 100 SS / T below 5 or below 30 / (number of terms), on the
//   exact percent; nothing when T is 0. When the error before pooling has a
//   degree of freedom, a term is kept whatever its share when its p-value
//   against that error is at most 0.05, or when that error's mean square is
//   0 and the term's is not;
// - half: terms in increasing mean square (ties in term order), each pooled
//   when the error's dof before pooling plus those pooled so far plus its
//   own are at most (N - 1) / 2 (rounded down), else the next is tried; a
//   main effect of an interaction not pooled (yet) is skipped;
// - up: repeatedly the term of smallest mean square among those that may be
//   pooled (not yet pooled, not a main effect of an interaction not yet
//   pooled; ties in term order): pooled when the error has no degree of
//   freedom yet, when its mean square is 0, or when its p-value against the
//   error so far exceeds rule.alpha; the first that is not pooled ends the
//   rule (against an error mean square of 0 any positive mean square does);
// - none; or the terms the list names.
// Under every rule a main effect of an unpooled interaction stays unpooled.
// A list fails with a usage error when it names a factor the experiment
// does not have, a term that is not in the model, or a main effect of an
// interaction it does not name. Any rule fails with Status::Stopped once
// in.stop has a stop signal.
Result<PoolingChoice> ChoosePooled(const ArrayExperiment& experiment, const PoolingRule& rule,
                                   const PoolingInputs& in);

}  // namespace l8
