// Terms of the model: an interaction's factors put in increasing order, and
// the text made from the experiment's letters, past Z too.
#include "doe/term.h"

#include <gtest/gtest.h>

#include "doe/factor_letter.h"

namespace l8 {
namespace {

TEST(TermTest, IsItsFactorsAndReadsInTheExperimentsLetters) {
  ArrayExperiment e;
  for (int f = 0; f < 28; ++f) e.factors.push_back({FactorLetter(f), "", {}, {}});
  const struct {
    Term term;
    const char* text;
  } kTerms[] = {{MainEffectTerm(0), "A"},
                {MainEffectTerm(26), "AA"},
                {InteractionTerm(2, 0), "A*C"},
                {InteractionTerm(27, 1), "B*AB"}};
  for (const auto& c : kTerms) {
    EXPECT_TRUE(TermInExperiment(c.term, e)) << c.text;
    EXPECT_EQ(TermText(c.term, e), c.text);
  }
  EXPECT_EQ(InteractionTerm(2, 0), (Term{{0, 2}}));
  EXPECT_TRUE(IsInteraction(InteractionTerm(2, 0)));
  EXPECT_FALSE(IsInteraction(MainEffectTerm(2)));
  for (const Term& outside : {MainEffectTerm(28), InteractionTerm(-1, 3), Term{}}) {
    EXPECT_FALSE(TermInExperiment(outside, e));
  }
}

}  // namespace
}  // namespace l8
