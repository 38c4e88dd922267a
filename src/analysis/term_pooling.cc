// The pooling rules.
#include "analysis/term_pooling.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace l8 {
namespace {

// The unpooled interaction that holds main effect `t`'s factor, or -1.
int UnpooledInteractionOf(const std::vector<ModelTerm>& terms, const std::vector<bool>& pooled,
                          std::size_t t) {
  if (terms[t].interaction >= 0) return -1;
  const int factor = terms[t].term.factors[0];
  for (std::size_t u = 0; u < terms.size(); ++u) {
    if (terms[u].interaction < 0 || pooled[u]) continue;
    if (terms[u].term.factors[0] == factor || terms[u].term.factors[1] == factor) {
      return static_cast<int>(u);
    }
  }
  return -1;
}

// Unpools every main effect of an unpooled interaction.
void KeepMainEffectsOfInteractions(const std::vector<ModelTerm>& terms, std::vector<bool>* pooled) {
  for (std::size_t t = 0; t < terms.size(); ++t) {
    if ((*pooled)[t] && UnpooledInteractionOf(terms, *pooled, t) >= 0) (*pooled)[t] = false;
  }
}

std::vector<bool> PercentRule(const PoolingInputs& in) {
  const std::vector<ModelTerm>& terms = *in.terms;
  std::vector<bool> pooled(terms.size(), false);
  if (in.total_ss <= 0) return pooled;
  const double small = 30.0 / static_cast<double>(terms.size());
  for (std::size_t t = 0; t < terms.size(); ++t) {
    const double percent = 100.0 * (*in.term_ss)[t] / in.total_ss;
    pooled[t] = percent < 5.0 || percent < small;
  }
  KeepMainEffectsOfInteractions(terms, &pooled);
  return pooled;
}

std::vector<bool> HalfRule(const PoolingInputs& in) {
  const std::vector<ModelTerm>& terms = *in.terms;
  const auto ms = [&](std::size_t t) { return (*in.term_ss)[t] / terms[t].dof; };
  std::vector<std::size_t> order(terms.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return ms(a) < ms(b); });
  std::vector<bool> pooled(terms.size(), false);
  const int bound = (in.runs - 1) / 2;
  int error_dof = in.error_dof;
  for (std::size_t t : order) {
    if (UnpooledInteractionOf(terms, pooled, t) >= 0) continue;
    if (error_dof + terms[t].dof > bound) continue;
    pooled[t] = true;
    error_dof += terms[t].dof;
  }
  return pooled;
}

Result<std::vector<bool>> ListRule(const ArrayExperiment& experiment, const PoolingRule& rule,
                                   const PoolingInputs& in) {
  const std::vector<ModelTerm>& terms = *in.terms;
  std::vector<bool> pooled(terms.size(), false);
  const bool as_typed = rule.typed.size() == rule.terms.size();
  for (std::size_t k = 0; k < rule.terms.size(); ++k) {
    const Term& term = rule.terms[k];
    if (!TermInExperiment(term, experiment)) {
      return Status::Usage("l8static: --pool names a factor that the sheet does not have");
    }
    const int t = FindTerm(terms, term);
    if (t < 0) {
      const std::string named = as_typed ? rule.typed[k] : TermText(term, experiment);
      return Status::Usage("l8static: --pool names " + named +
                           ", which is not a term of the model");
    }
    pooled[t] = true;
  }
  for (std::size_t t = 0; t < terms.size(); ++t) {
    const int u = pooled[t] ? UnpooledInteractionOf(terms, pooled, t) : -1;
    if (u >= 0) {
      return Status::Usage("l8static: --pool names " + terms[t].name +
                           ", a main effect of the unpooled interaction " + terms[u].name);
    }
  }
  return pooled;
}

}  // namespace

Result<std::vector<bool>> ChoosePooled(const ArrayExperiment& experiment, const PoolingRule& rule,
                                       const PoolingInputs& in) {
  switch (rule.kind) {
    case PoolingRule::Kind::kPercent:
      return PercentRule(in);
    case PoolingRule::Kind::kHalf:
      return HalfRule(in);
    case PoolingRule::Kind::kNone:
      return std::vector<bool>(in.terms->size(), false);
    case PoolingRule::Kind::kList:
      break;
  }
  return ListRule(experiment, rule, in);
}

}  // namespace l8
