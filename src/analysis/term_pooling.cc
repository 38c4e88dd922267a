// The pooling rules.
#include "analysis/term_pooling.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "analysis/distributions.h"
#include "base/fixed_decimals.h"
#include "base/shortest_decimal.h"

namespace l8 {
namespace {

// The unpooled interaction that holds main effect `t`'s factor, or -1.
int UnpooledInteractionOf(const std::vector<ModelTerm>& terms, const std::vector<bool>& pooled,
                          std::size_t t) {
  // Only main effects are held in the model by an interaction; an interaction itself may be pooled
  // at any time.
  if (terms[t].interaction >= 0) return -1;
  const int factor = terms[t].term.factors[0];
  // The interactions follow the main effects (BuildModelTerms): the search
  // starts at the first, so that it costs the interactions alone.
  std::size_t first = terms.size();
  while (first > 0 && terms[first - 1].interaction >= 0) --first;
  for (std::size_t u = first; u < terms.size(); ++u) {
    if (terms[u].interaction < 0 || pooled[u]) continue;
    if (terms[u].term.factors[0] == factor || terms[u].term.factors[1] == factor) {
      return static_cast<int>(u);
    }
  }
  return -1;
}

// Unpools every main effect of an unpooled interaction.
void KeepMainEffectsOfInteractions(const std::vector<ModelTerm>& terms, std::vector<bool>* pooled) {
  // Flags can be cleared during the pass because only those of main effects change, while the
  // search reads only those of interactions.
  for (std::size_t t = 0; t < terms.size(); ++t) {
    if ((*pooled)[t] && UnpooledInteractionOf(terms, *pooled, t) >= 0) (*pooled)[t] = false;
  }
}

double MeanSquare(const PoolingInputs& in, std::size_t t) {
  return (*in.term_ss)[t] / (*in.terms)[t].dof;
}

// The p-value of term t against an error of `ss` on `dof` degrees of
// freedom; null when that error's mean square is 0.
std::optional<double> PValueAgainst(const PoolingInputs& in, std::size_t t, double ss, int dof) {
  // The callers make sure that dof is at least 1 before they ask.
  const double error_ms = ss / dof;
  // Written as a negation so that a NaN mean square also gives null.
  if (!(error_ms > 0)) return std::nullopt;
  return UpperTailF(MeanSquare(in, t) / error_ms, (*in.terms)[t].dof, dof);
}

// True when the percent rule's guard keeps term t: the error before pooling
// has a degree of freedom and the term is significant against it.
bool SignificantBeforePooling(const PoolingInputs& in, std::size_t t) {
  if (in.error_dof < 1) return false;
  const std::optional<double> p = PValueAgainst(in, t, in.error_ss, in.error_dof);
  // Against an error of exactly 0 no F ratio exists, so a term with any variation of its own
  // counts as significant.
  if (!p) return MeanSquare(in, t) > 0;
  return *p <= kPercentGuardLevel;
}

// Judges each term by its own share of the total and against the error as it was before pooling,
// so the order of the terms does not affect the choice. Main effects of interactions that stay are
// put back at the end.
PoolingChoice PercentRule(const PoolingInputs& in) {
  const std::vector<ModelTerm>& terms = *in.terms;
  PoolingChoice choice{std::vector<bool>(terms.size(), false),
                       std::vector<std::string>(terms.size())};
  // Without variation there are no shares to compute, so nothing is pooled.
  if (in.total_ss <= 0) return choice;
  // The larger of 5 % and this limit decides. With 4 terms it is 7.5 %, so a term with 6 % can be
  // pooled; from 6 terms on it is 5 % or less and the fixed limit rules.
  const double small = 30.0 / static_cast<double>(terms.size());
  for (std::size_t t = 0; t < terms.size(); ++t) {
    const double percent = 100.0 * (*in.term_ss)[t] / in.total_ss;
    if (!(percent < 5.0 || percent < small) || SignificantBeforePooling(in, t)) continue;
    choice.pooled[t] = true;
    std::string& why = choice.reasons[t];
    why = "its share of the total, " + FixedDecimals(percent, 2) + " %, is below " +
          (percent < 5.0 ? std::string("5 %")
                         : "30 % / " + std::to_string(terms.size()) + " terms = " +
                               FixedDecimals(small, 2) + " %");
    // Without an error degree of freedom the guard made no test, so the reason ends with the
    // share.
    if (in.error_dof < 1) continue;
    const std::optional<double> p = PValueAgainst(in, t, in.error_ss, in.error_dof);
    why += p ? ", and its p-value before pooling, " + FixedDecimals(*p, 4) + ", is above 0.05"
             : ", and its mean square is 0";
  }
  // Has to wait until the loop is done: main effects come before the interactions, whose flags are
  // not yet settled when a main effect is judged.
  KeepMainEffectsOfInteractions(terms, &choice.pooled);
  // A main effect put back into the model still carries the reason written for pooling it.
  for (std::size_t t = 0; t < terms.size(); ++t) {
    if (!choice.pooled[t]) choice.reasons[t].clear();
  }
  return choice;
}

// The terms in increasing mean square, ties in term order.
std::vector<std::size_t> ByMeanSquare(const PoolingInputs& in) {
  std::vector<std::size_t> order(in.terms->size());
  std::iota(order.begin(), order.end(), 0);
  // A stable sort keeps equal mean squares in term order, so the same input gives the same choice.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return MeanSquare(in, a) < MeanSquare(in, b);
  });
  return order;
}

// Goes once through the terms from the smallest mean square up and pools each one that still fits
// under the bound. No significance test is made, and a main effect passed over because of its
// interaction is not looked at again.
PoolingChoice HalfRule(const PoolingInputs& in) {
  const std::vector<ModelTerm>& terms = *in.terms;
  PoolingChoice choice{std::vector<bool>(terms.size(), false),
                       std::vector<std::string>(terms.size())};
  // Integer division rounds down: 8 runs have 7 degrees of freedom in total, so the error may hold
  // at most 3.
  const int bound = (in.runs - 1) / 2;
  int error_dof = in.error_dof;
  for (std::size_t t : ByMeanSquare(in)) {
    if (UnpooledInteractionOf(terms, choice.pooled, t) >= 0) continue;
    // Goes on instead of stopping, since a later term may be smaller: with bound 3 and 2 already
    // in the error, a term of 2 is passed over but one of 1 still fits.
    if (error_dof + terms[t].dof > bound) continue;
    choice.pooled[t] = true;
    error_dof += terms[t].dof;
    choice.reasons[t] = "its mean square is among the smallest, and the error's degrees of "
                        "freedom stay within half the total's (" + std::to_string(bound) + ")";
  }
  return choice;
}

// The next term pooling up tries: the smallest mean square (the first in
// `order`, the terms by mean square) among the terms that may be pooled, or
// -1 when none is left.
int NextToPoolUp(const PoolingInputs& in, const std::vector<std::size_t>& order,
                 const std::vector<bool>& pooled) {
  // The scan starts afresh on each call because pooling an interaction may release a main effect
  // that stands earlier in the order.
  for (std::size_t t : order) {
    if (!pooled[t] && UnpooledInteractionOf(*in.terms, pooled, t) < 0) return static_cast<int>(t);
  }
  return -1;
}

// Pools one term at a time into a growing error and tests the next against that error, until a
// term is significant at alpha or none is left. Each round pools a term or ends the loop, so it
// runs at most once per term.
Result<PoolingChoice> UpRule(const PoolingInputs& in, double alpha) {
  const std::vector<ModelTerm>& terms = *in.terms;
  PoolingChoice choice{std::vector<bool>(terms.size(), false),
                       std::vector<std::string>(terms.size())};
  double error_ss = in.error_ss;
  int error_dof = in.error_dof;
  const std::vector<std::size_t> order = ByMeanSquare(in);
  for (int next = NextToPoolUp(in, order, choice.pooled); next >= 0;
       next = NextToPoolUp(in, order, choice.pooled)) {
    L8_RETURN_IF_ERROR(StopStatus(in.stop));
    const std::size_t t = static_cast<std::size_t>(next);
    std::string why;
    // Comes before the F test, so a term without variation is pooled even when the error's own
    // mean square is 0.
    if (MeanSquare(in, t) == 0) {
      why = "its mean square is 0";
    } else if (error_dof == 0) {
      why = "the error had no degree of freedom yet, and its mean square is the smallest";
    } else {
      const std::optional<double> p = PValueAgainst(in, t, error_ss, error_dof);
      // Ends the pooling altogether instead of trying the next term. A null p-value means the
      // error's mean square is 0 while this term's is not, which counts as significant.
      if (!p || !(*p > alpha)) break;
      why = "its p-value against the error of " + std::to_string(error_dof) +
            " degrees of freedom, " + FixedDecimals(*p, 4) + ", is above " +
            ShortestDecimal(alpha);
    }
    choice.pooled[t] = true;
    choice.reasons[t] = why;
    // An error of 10 on 2 degrees of freedom that takes in a term of 4 on 1 becomes 14 on 3, so
    // the next term is tested against 4.67 instead of 5.
    error_ss += (*in.term_ss)[t];
    error_dof += terms[t].dof;
  }
  return choice;
}

// Pools exactly the terms listed or fails with a usage error; no statistic is consulted.
Result<PoolingChoice> ListRule(const ArrayExperiment& experiment, const PoolingRule& rule,
                               const PoolingInputs& in) {
  const std::vector<ModelTerm>& terms = *in.terms;
  std::vector<bool> pooled(terms.size(), false);
  // The user's own spelling is quoted only when there is one for each term; otherwise the name is
  // built from the sheet.
  const bool as_typed = rule.typed.size() == rule.terms.size();
  for (std::size_t k = 0; k < rule.terms.size(); ++k) {
    const Term& term = rule.terms[k];
    // Checked before the search so that an unknown factor gets its own message, distinct from a
    // term left out of the model.
    if (!TermInExperiment(term, experiment)) {
      return Status::Usage("l8static: --pool names a factor that the sheet does not have");
    }
    const int t = FindTerm(terms, term);
    if (t < 0) {
      const std::string named = as_typed ? rule.typed[k] : TermText(term, experiment);
      return Status::Usage("l8static: --pool names " + named +
                           ", which is not a term of the model");
    }
    // Naming a term twice just sets the flag again.
    pooled[t] = true;
  }
  // A second pass, once all flags are set, so that the list may name a main effect before its
  // interaction. Unlike the percent rule, a conflict is refused and not mended.
  for (std::size_t t = 0; t < terms.size(); ++t) {
    const int u = pooled[t] ? UnpooledInteractionOf(terms, pooled, t) : -1;
    if (u >= 0) {
      return Status::Usage("l8static: --pool names " + terms[t].name +
                           ", a main effect of the unpooled interaction " + terms[u].name);
    }
  }
  PoolingChoice choice{pooled, std::vector<std::string>(terms.size())};
  for (std::size_t t = 0; t < terms.size(); ++t) {
    if (pooled[t]) choice.reasons[t] = "named in the pooling list";
  }
  return choice;
}

}  // namespace

Result<PoolingChoice> ChoosePooled(const ArrayExperiment& experiment, const PoolingRule& rule,
                                   const PoolingInputs& in) {
  // Looked at once for all rules; only pooling up checks it again, before each term.
  L8_RETURN_IF_ERROR(StopStatus(in.stop));
  switch (rule.kind) {
    case PoolingRule::Kind::kPercent:
      return PercentRule(in);
    case PoolingRule::Kind::kHalf:
      return HalfRule(in);
    case PoolingRule::Kind::kUp:
      return UpRule(in, rule.alpha);
    case PoolingRule::Kind::kNone:
      return PoolingChoice{std::vector<bool>(in.terms->size(), false),
                           std::vector<std::string>(in.terms->size())};
    case PoolingRule::Kind::kList:
      break;
  }
  return ListRule(experiment, rule, in);
}

}  // namespace l8
