// ArrayAnalysisOptions: what the analysis of an experiment on any
// orthogonal array is asked for: the S/N type, the ideal value and target,
// the interactions of the model, the pooling rule, the sets of levels to
// predict and the interval options.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/interval_defaults.h"
#include "doe/array_experiment.h"
#include "doe/term.h"

namespace l8 {

// The quantity each run is summed up by (eta). The first five are the
// classic program's formulas in double precision.
enum class ArraySnType {
  kSmaller,          // -10 log10 mean(y^2)
  kLarger,           // -10 log10 mean(1 / y^2)
  kNominal,          // 10 log10 (mean^2 / s^2)
  kMean,             // 10 log10 mean
  kInverseMean,      // -10 log10 mean(1 / y)
  kNominalVariance,  // -10 log10 s^2
  kRaw,              // the run mean itself, larger is better
  kRawSmaller,       // the run mean itself, smaller is better
};

// The word of a type in the results ("smaller", "inverse-mean", ...).
const char* ArraySnTypeWord(ArraySnType type);

// The type a --sn value names: a word above, a digit 1 to 5 or a long form
// of the classic five ("smaller-the-better", "larger-the-better",
// "nominal-the-best"), in any case; nullopt for anything else.
std::optional<ArraySnType> ParseArraySnType(const std::string& text);

// The number of a type on the classic program's S/N menu: 1 to 5 for the
// classic five (smaller to inverse-mean), 0 for a type the classic program
// does not have.
int ArraySnTypeMenuNumber(ArraySnType type);

// The level of pooling up when `--pool up` gives none.
inline constexpr double kDefaultPoolingUpLevel = 0.10;

// How terms are pooled into the error.
struct PoolingRule {
  enum class Kind { kPercent, kHalf, kNone, kList, kUp };
  PoolingRule() = default;
  PoolingRule(Kind kind_in, std::vector<Term> terms_in = {},
              std::vector<std::string> typed_in = {})
      : kind(kind_in), terms(std::move(terms_in)), typed(std::move(typed_in)) {}

  Kind kind = Kind::kPercent;
  std::vector<Term> terms;  // kList: the terms named, in the order given
  // kList: each term as the user typed it, trimmed of blanks ("b", "C*A"),
  // one per entry of `terms`, so that the document and the messages echo
  // the list as given; empty when the rule was built in code.
  std::vector<std::string> typed;
  // kUp: a term is pooled while its p-value against the error exceeds this
  // level, 0 < alpha < 1.
  double alpha = kDefaultPoolingUpLevel;
};

// The rule's word ("percent", "half", "none"), "up=" and the shortest
// decimal of its level ("up=0.1"), or the list's terms joined
// by commas: as typed when `typed` has one text per term, else in the
// letters of `experiment` ("B,D,A*C"). REQUIRES: every listed term is in
// the experiment.
std::string PoolingRuleText(const PoolingRule& rule, const ArrayExperiment& experiment);

struct ArrayAnalysisOptions {
  ArraySnType sn_type = ArraySnType::kSmaller;
  std::optional<double> ideal;   // every observation y is used as |y - ideal|
  std::optional<double> target;  // two-step optimisation; nominal types only
  // The interactions of the model, as pairs of factor indices (0-based, in
  // ArrayExperiment::factors), in the order given; (1, 0) means (0, 1).
  std::vector<std::pair<int, int>> interactions;
  PoolingRule pooling;
  // Sets of levels to predict: one level number (1-based) per factor, 0
  // leaving the factor out.
  std::vector<std::vector<int>> predictions;
  // The gauge's resolution H (nominal and nominal-variance only, 1e-100 to
  // 1e100): a run's variance is taken as at least H^2 / 12.
  std::optional<double> resolution;
  double confidence = kDefaultConfidence;            // 0 < confidence < 1
  int confirmation_runs = kDefaultConfirmationRuns;  // 1 ... kMaxConfirmationRuns
};

}  // namespace l8
