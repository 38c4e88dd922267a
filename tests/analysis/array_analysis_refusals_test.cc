// What the analysis of an experiment on any orthogonal array refuses, with
// its one error line and status (2 for a usage error, 1 for data that
// cannot be analysed as asked), and the null values and notes of the
// degenerate analyses it accepts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/array_analysis.h"
#include "doe/factor_letter.h"
#include "doe/orthogonal_array.h"

namespace l8 {
namespace {

using Rows = std::vector<std::vector<int>>;
using Observations = std::vector<std::vector<double>>;

// The third column is the interaction of the first two: level 1 where they agree, 2 where they
// differ. Cases on columns 1 and 2 therefore leave it free for the error.
const Rows kRefusalL4Rows = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}};

Rows L8Rows() { return L8OrthogonalArray().rows; }

// The L9: columns i, j, i + j and 2i + j (mod 3); the interaction of the
// first two lies in the last two.
Rows L9Rows() {
  Rows rows;
  for (int i = 0; i < 3; ++i) {
    // The loop adds 1 because the arithmetic runs on 0 to 2 and levels run from 1: i = 1, j = 2
    // gives the row 2, 3, 1, 2.
    for (int j = 0; j < 3; ++j)
      rows.push_back({i + 1, j + 1, (i + j) % 3 + 1, (2 * i + j) % 3 + 1});
  }
  return rows;
}

// The Plackett-Burman twelve-run array: the cyclic shifts of one row and a
// row of level 2. The interaction of two of its columns is spread over all
// the others.
Rows L12Rows() {
  // Six 1s and five 2s; the closing row of 2s evens them out.
  const int generator[11] = {1, 1, 2, 1, 1, 1, 2, 2, 2, 1, 2};
  Rows rows;
  for (int r = 0; r < 11; ++r) {
    std::vector<int> row;
    // Row r is the generator moved r places to the right. The 11 added keeps the index from going
    // negative: for r = 1, c = 0 it is 10, so the second row starts with the generator's last
    // entry, 2.
    for (int c = 0; c < 11; ++c) row.push_back(generator[(c + 11 - r) % 11]);
    rows.push_back(row);
  }
  // Without this row every column would hold six 1s but only five 2s, and the columns would not be
  // balanced.
  rows.push_back(std::vector<int>(11, 2));
  return rows;
}

// An experiment with factors A, B, ... on `columns` (1-based) of `rows`,
// two-level or three-level as the columns are; observations from `y`, or
// two made-up ones per run.
ArrayExperiment OnColumns(const Rows& rows, const std::vector<int>& columns,
                          const Observations& y = {}) {
  ArrayExperiment e;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    int levels = 0;
    // The number of levels is the highest level found in the column, so a column must use the
    // levels from 1 up without a gap. A column holding only 1s gives a factor with one level,
    // which one refusal below relies on.
    for (const std::vector<int>& row : rows) levels = std::max(levels, row[columns[k] - 1]);
    const std::string letter = FactorLetter(static_cast<int>(k));
    ArrayFactor factor{letter, "factor " + letter, {}, columns[k]};
    for (int j = 1; j <= levels; ++j) factor.level_names.push_back(letter + std::to_string(j));
    e.factors.push_back(factor);
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ArrayRun run;
    run.run = static_cast<int>(r + 1);
    // Levels are pushed in the order of the factors, so run.levels[k] belongs to e.factors[k].
    for (int c : columns) run.levels.push_back(rows[r][c - 1]);
    // The made-up pair is positive and unequal in every run (1 and 2.5 in run 1, 3 and 3.7 in run
    // 3), so no ratio meets a zero, a negative mean or a variance of 0 by accident. A given `y`
    // must have one entry per row, since y[r] is read without a check.
    run.observations =
        y.empty() ? std::vector<double>{1.0 + r, 2.5 + 0.3 * r * r} : y[r];
    e.runs.push_back(run);
  }
  return e;
}

// One refusal: the experiment, the change made to default options (null for none), and the exit
// status and whole error line expected.
struct RefusalCase {
  const char* what;
  ArrayExperiment experiment;
  std::function<void(ArrayAnalysisOptions*)> options;
  int status;
  std::string line;
};

// Builds the table the first test runs through. Cases about the data spoil the experiment; cases
// about the options use one of the two sound experiments, so that the option alone causes the
// refusal.
std::vector<RefusalCase> RefusalCases() {
  const ArrayExperiment l4 = OnColumns(kRefusalL4Rows, {1, 2});
  // Columns 1, 2 and 4 leave column 3, where A*B lies, without a factor, so here A*B can be
  // estimated.
  const ArrayExperiment l8 = OnColumns(L8Rows(), {1, 2, 4});
  // Interactions name factors by index from 0, so {0, 1} is A*B.
  const auto with_ab = [](ArrayAnalysisOptions* o) { o->interactions = {{0, 1}}; };
  const auto sn = [](ArraySnType type) {
    // The type is captured by value because the returned function is called later, from the test,
    // when this parameter no longer exists.
    return [type](ArrayAnalysisOptions* o) { o->sn_type = type; };
  };
  return {
      {"interaction on a factor's column", OnColumns(L8Rows(), {1, 2, 3}), with_ab, 1,
       "l8static: A*B is confounded with factor C, so it cannot be estimated"},
      {"two interactions on one column", OnColumns(L8Rows(), {1, 2, 4, 7}),
       [](ArrayAnalysisOptions* o) {
         // D and C sit on columns 7 and 4, whose interaction lies in column 3, the same as that of
         // columns 1 and 2. The pair is given as D, C but the line must write C*D.
         o->interactions = {{0, 1}, {3, 2}};
       },
       1, "l8static: A*B is confounded with the interaction C*D, so it cannot be estimated"},
      {"three-level interaction holding two factors", OnColumns(L9Rows(), {1, 2, 3, 4}), with_ab, 1,
       "l8static: A*B is confounded with factor C and factor D, so it cannot be estimated"},
      {"interaction spread over columns", OnColumns(L12Rows(), {1, 2, 3, 4}), with_ab, 1,
       "l8static: A*B is spread over other columns (it overlaps factor C and factor D), so it "
       "cannot be estimated"},
      {"factors not orthogonal", OnColumns({{1, 1}, {1, 2}, {2, 1}, {2, 1}}, {1, 2}), nullptr, 1,
       "l8static: factors A and B are not orthogonal"},
      {"a zero for larger",
       OnColumns(kRefusalL4Rows, {1, 2}, {{1.0, 2.0}, {0.0, 1.0}, {1.0}, {2.0}}),
       sn(ArraySnType::kLarger), 1,
       "l8static: run 2: an observation is 0, so the larger ratio needs a division by 0"},
      {"a zero for inverse-mean",
       OnColumns(kRefusalL4Rows, {1, 2}, {{1.0}, {2.0}, {3.0, 0.0}, {2.0}}),
       sn(ArraySnType::kInverseMean), 1,
       "l8static: run 3: an observation is 0, so the inverse-mean ratio needs a division by 0"},
      {"negative reciprocals for inverse-mean",
       OnColumns(kRefusalL4Rows, {1, 2}, {{1.0}, {-2.0, -1.0}, {3.0}, {2.0}}),
       sn(ArraySnType::kInverseMean), 1,
       "l8static: run 2: the mean of the reciprocals of its observations is not above 0, so the "
       "inverse-mean ratio has no logarithm"},
      {"all zero for smaller", OnColumns(kRefusalL4Rows, {1, 2}, {{1.0}, {2.0}, {3.0}, {0.0, 0.0}}),
       nullptr, 1,
       "l8static: run 4: all its observations are 0, so the smaller ratio needs the logarithm of "
       "0"},
      {"one observation for nominal",
       OnColumns(kRefusalL4Rows, {1, 2}, {{1.0, kNotObserved}, {2.0, 3.0}, {3.0, 1.0}, {2.0, 1.0}}),
       sn(ArraySnType::kNominal), 1,
       "l8static: run 1: it has one observation, so the nominal ratio has no standard deviation "
       "to work with"},
      {"equal observations for nominal-variance",
       OnColumns(kRefusalL4Rows, {1, 2}, {{1.0, 2.0}, {2.0, 3.0}, {3.0, 3.0}, {2.0, 1.0}}),
       sn(ArraySnType::kNominalVariance), 1,
       "l8static: run 3: all its observations are equal, so the nominal-variance ratio needs the "
       "logarithm of a variance of 0"},
      // 10.7 three times sums to 32.099999999999994: the spread of the
      // readings about their mean is not 0, but the variance is.
      {"equal observations for nominal",
       OnColumns(kRefusalL4Rows, {1, 2}, {{1.0, 2.0}, {2.0, 3.0}, {10.7, 10.7, 10.7}, {2.0, 1.0}}),
       sn(ArraySnType::kNominal), 1,
       "l8static: run 3: all its observations are equal, so the nominal ratio needs the "
       "logarithm of a variance of 0"},
      {"a zero mean for nominal",
       OnColumns(kRefusalL4Rows, {1, 2}, {{1.0, 2.0}, {-1.0, 1.0}, {3.0, 1.0}, {2.0, 1.0}}),
       sn(ArraySnType::kNominal), 1,
       "l8static: run 2: the mean of its observations is 0, so the nominal ratio needs the "
       "logarithm of 0"},
      {"a negative mean for mean",
       OnColumns(kRefusalL4Rows, {1, 2}, {{1.0}, {2.0}, {-1.0, -2.0}, {2.0}}),
       sn(ArraySnType::kMean), 1,
       "l8static: run 3: the mean of its observations is not above 0, so the mean ratio has no "
       "logarithm"},
      {"a run without observations",
       OnColumns(kRefusalL4Rows, {1, 2}, {{1.0}, {2.0}, {3.0}, {kNotObserved}}), nullptr, 1,
       "l8static: run 4: it has no observation"},
      {"a factor with one level", OnColumns({{1, 1}, {1, 2}}, {1, 2}), nullptr, 1,
       "l8static: factor A has a single level"},
      {"pooling an unknown interaction", l8,
       [](ArrayAnalysisOptions* o) {
         // B is a term of the model, so the refusal has to come from the second entry. It is given
         // as C, A and reported as A*C.
         o->pooling = {PoolingRule::Kind::kList, {MainEffectTerm(1), InteractionTerm(2, 0)}};
       },
       2, "l8static: --pool names A*C, which is not a term of the model"},
      {"pooling an unknown factor", l8,
       [](ArrayAnalysisOptions* o) {
         // Index 25 is far past the three factors, whose indices are 0 to 2.
         o->pooling = {PoolingRule::Kind::kList, {MainEffectTerm(25)}};
       },
       2, "l8static: --pool names a factor that the sheet does not have"},
      {"pooling a main effect of an unpooled interaction", l8,
       [](ArrayAnalysisOptions* o) {
         o->interactions = {{0, 1}};
         // Pooling C is allowed; only B is tied to A*B, which stays in the model, so the line must
         // name B although C comes first in the list.
         o->pooling = {PoolingRule::Kind::kList, {MainEffectTerm(2), MainEffectTerm(1)}};
       },
       2, "l8static: --pool names B, a main effect of the unpooled interaction A*B"},
      {"usage before data",
       OnColumns(kRefusalL4Rows, {1, 2}, {{1.0}, {2.0}, {3.0}, {kNotObserved}}),
       [](ArrayAnalysisOptions* o) {
         // Two things are wrong here: index 2 names a third factor where the sheet has two, and
         // run 4 has no observation. The usage error (2) must be reported before the data error
         // (1).
         o->pooling = {PoolingRule::Kind::kList, {MainEffectTerm(2)}};
       },
       2, "l8static: --pool names a factor that the sheet does not have"},
      {"a target for smaller", l4, [](ArrayAnalysisOptions* o) { o->target = 3.0; }, 2,
       "l8static: a target needs the S/N type nominal or nominal-variance"},
      {"an interaction of a factor with itself", l8,
       [](ArrayAnalysisOptions* o) {
         o->interactions = {{1, 1}};
       },
       2, "l8static: the interaction B*B joins a factor with itself"},
      {"an interaction given twice", l8,
       [](ArrayAnalysisOptions* o) {
         // The order within a pair does not count, so A*B and B*A are the same interaction.
         o->interactions = {{0, 1}, {1, 0}};
       },
       2, "l8static: the interaction A*B is given twice"},
      {"an interaction with a missing factor", l8,
       [](ArrayAnalysisOptions* o) {
         // Index 3 is the first one past the three factors.
         o->interactions = {{0, 3}};
       },
       2, "l8static: an interaction names a factor that the sheet does not have"},
      {"a resolution for smaller", l4, [](ArrayAnalysisOptions* o) { o->resolution = 0.1; }, 2,
       "l8static: a resolution needs the S/N type nominal or nominal-variance"},
      {"a resolution below 1e-100", l4,
       [](ArrayAnalysisOptions* o) {
         // The type has to be one that takes a resolution, or the refusal of the case "a
         // resolution for smaller" would come instead of the range check.
         o->sn_type = ArraySnType::kNominal;
         o->resolution = 9e-101;
       },
       2, "l8static: the resolution must lie within 1e-100 to 1e100"},
      {"a resolution above 1e100", l4,
       [](ArrayAnalysisOptions* o) {
         // The other type that takes a resolution, so the range is checked under both.
         o->sn_type = ArraySnType::kNominalVariance;
         o->resolution = 2e100;
       },
       2, "l8static: the resolution must lie within 1e-100 to 1e100"},
      {"a resolution of 0", l4,
       [](ArrayAnalysisOptions* o) {
         o->sn_type = ArraySnType::kNominal;
         // A resolution of 0 counts as one given and is out of range; it does not stand for no
         // resolution.
         o->resolution = 0.0;
       },
       2, "l8static: the resolution must lie within 1e-100 to 1e100"},
      {"pooling up at 1", l4,
       [](ArrayAnalysisOptions* o) {
         o->pooling.kind = PoolingRule::Kind::kUp;
         // The bound itself is refused, since the range is open at both ends.
         o->pooling.alpha = 1.0;
       },
       2, "l8static: the level of pooling up must lie strictly between 0 and 1"},
      {"a confidence of 1", l4, [](ArrayAnalysisOptions* o) { o->confidence = 1.0; }, 2,
       "l8static: the confidence must lie strictly between 0 and 1"},
      {"no confirmation run", l4, [](ArrayAnalysisOptions* o) { o->confirmation_runs = 0; }, 2,
       "l8static: the confirmation runs must be 1 to 1000000"},
      {"more confirmation runs than taken", l4,
       [](ArrayAnalysisOptions* o) { o->confirmation_runs = 1000001; }, 2,
       "l8static: the confirmation runs must be 1 to 1000000"},
      {"a prediction without every factor", l4,
       [](ArrayAnalysisOptions* o) { o->predictions = {{1}}; }, 2,
       "l8static: a set of levels to predict needs one level per factor (2)"},
      {"a prediction at a level not there", l4,
       [](ArrayAnalysisOptions* o) {
         // The 0 leaves A out of the prediction and is accepted; only level 3 of the two-level B
         // is at fault.
         o->predictions = {{0, 3}};
       },
       2, "l8static: factor B has no level 3 to predict at"},
  };
}

// Runs each case from fresh options, so no setting carries over to the next, and compares the
// whole line, not a part of it.
TEST(ArrayAnalysisRefusalTest, NamesWhatIsWrongInOneLine) {
  for (const RefusalCase& c : RefusalCases()) {
    SCOPED_TRACE(c.what);
    ArrayAnalysisOptions options;
    // Cases with a null function keep the defaults; calling an empty std::function would throw.
    if (c.options) c.options(&options);
    const Result<ArrayAnalysis> result = AnalyseArray(c.experiment, options);
    // An accepted case ends the test here, as there is no refusal to compare.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.status().message(), c.line);
    EXPECT_EQ(result.status().exit_status(), c.status);
  }
}

// The product in GF(8), its elements 0 ... 7 as polynomials over GF(2)
// reduced by x^3 + x + 1.
int Gf8Times(int a, int b) {
  int product = 0;
  // Multiplies without carries: for each bit set in b, a shifted by that bit is added by XOR. With
  // a and b below 8 the product has at most bits 0 to 4.
  for (int bit = 0; bit < 3; ++bit) {
    if (b & (1 << bit)) product ^= a << bit;
  }
  // Clears bits 4 and 3 by XOR with the shifted modulus, which brings the result back to 0 to 7.
  // For 3 times 7 the raw product is 9 (binary 1001), and 9 XOR 11 gives 2.
  for (int bit = 4; bit >= 3; --bit) {
    if (product & (1 << bit)) product ^= 0b1011 << (bit - 3);
  }
  return product;
}

// Eight eight-level factors on 64 runs (columns i, j and i + a j over
// GF(8)) whose levels scale the readings: every factor moves the mean and
// none the S/N ratio, so with a target all eight are adjustment factors,
// 8^8 combinations, more than the search tries.
TEST(ArrayAnalysisRefusalTest, RefusesTooManyCombinationsOfAdjustmentLevels) {
  Rows rows;
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      std::vector<int> row = {i + 1, j + 1};
      // XOR is the addition of GF(8). Distinct values of a make any two columns show each pair of
      // levels exactly once in the 64 runs, so the factors are orthogonal. With i = 1, j = 7, a =
      // 3 the level is (1 XOR 2) + 1 = 4.
      for (int a = 1; a <= 6; ++a) row.push_back((i ^ Gf8Times(a, j)) + 1);
      rows.push_back(row);
    }
  }
  Observations y;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    double scale = 1;
    for (int level : rows[r]) scale *= 1 + 0.2 * level;
    // Lies between 9.6 and 10.4. Without this change from run to run every run would have the same
    // S/N ratio and the analysis would see no variation in it.
    const double middle = 10 + 0.4 * std::sin(1.7 * static_cast<double>(r + 1));
    // All three readings share the factor `scale`, so mean and standard deviation grow together
    // and their ratio does not depend on the levels.
    y.push_back({scale * 9, scale * middle, scale * 11});
  }
  ArrayAnalysisOptions options;
  options.sn_type = ArraySnType::kNominal;
  options.target = 1000;
  options.pooling.kind = PoolingRule::Kind::kUp;
  // A level this strict keeps the small pattern of the sine from passing as a factor's effect on
  // the ratio; all eight must remain adjustment factors for the search to be too large.
  options.pooling.alpha = 1e-6;
  const Result<ArrayAnalysis> result =
      AnalyseArray(OnColumns(rows, {1, 2, 3, 4, 5, 6, 7, 8}, y), options);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.status().message(),
            "l8static: the adjustment factors A, B, C, D, E, F, G, H have too many combinations "
            "of levels to search for the target");
  // The options are valid in themselves, so this is a data error, not a usage error.
  EXPECT_EQ(result.status().exit_status(), 1);
}

// The pooling list may name an interaction together with its main effects;
// the pooled terms come in term order.
TEST(ArrayAnalysisRefusalTest, PoolsAnInteractionWithItsMainEffects) {
  ArrayAnalysisOptions options;
  // Given as B, A on purpose: the last check expects the pair back as (0, 1).
  options.interactions = {{1, 0}};
  // B may be pooled here because A*B is pooled with it; with A*B left in the model the same entry
  // is refused.
  options.pooling = {PoolingRule::Kind::kList, {InteractionTerm(1, 0), MainEffectTerm(1)}};
  const Result<ArrayAnalysis> result = AnalyseArray(OnColumns(L8Rows(), {1, 2, 4}), options);
  ASSERT_TRUE(result.ok()) << result.status().message();
  EXPECT_EQ(result.value().anova.pooled, (std::vector<Term>{Term{{1}}, Term{{0, 1}}}));
  EXPECT_EQ(result.value().interactions.at(0).term, (Term{{0, 1}}));
  EXPECT_EQ(result.value().options.interactions.at(0), std::make_pair(0, 1));
}

// Raw values y = a + b + c/2 on the L8: additive, so the error before
// pooling (columns 3, 5, 6, 7) is exactly 0: V_e = 0 leaves F ratios and
// p-values null with a note; equal deltas of A and B share rank 1.
TEST(ArrayAnalysisRefusalTest, ZeroErrorMeanSquareAndTiedRanks) {
  const Rows rows = L8Rows();
  Observations y;
  // row[3] is column 4, which carries C. The values run from 2.5 to 5 in steps of 0.5, which
  // doubles hold exactly, so the error can be compared with 0 without a tolerance.
  for (const std::vector<int>& row : rows) y.push_back({row[0] + row[1] + 0.5 * row[3]});
  ArrayAnalysisOptions options;
  options.sn_type = ArraySnType::kRaw;
  options.pooling.kind = PoolingRule::Kind::kNone;
  const Result<ArrayAnalysis> result = AnalyseArray(OnColumns(rows, {1, 2, 4}, y), options);
  ASSERT_TRUE(result.ok()) << result.status().message();
  const ArrayAnalysis& a = result.value();
  const VarianceBlock& before = a.anova.before_pooling;
  EXPECT_EQ(before.error_ss, 0.0);
  EXPECT_EQ(before.error_dof, 4);
  ASSERT_TRUE(before.note.has_value());
  EXPECT_EQ(*before.note, "the error mean square is 0: F ratios and p-values are not defined");
  EXPECT_FALSE(before.terms[0].f_ratio.has_value());
  EXPECT_FALSE(before.terms[0].p_value.has_value());
  // A and B each move y by 0.5 about the mean and C by 0.25, so their sums of squares are 8 * 0.25
  // = 2, 2 and 8 * 0.0625 = 0.5, and T is 4.5. With no error there is nothing to take off A's
  // share.
  EXPECT_DOUBLE_EQ(*before.terms[0].percent_pure, 100.0 * 2.0 / 4.5);
  EXPECT_EQ(a.response_sn_db[0].rank, 1);
  EXPECT_EQ(a.response_sn_db[1].rank, 1);
  // The two factors tied at 1 use up rank 2 as well, so C comes third.
  EXPECT_EQ(a.response_sn_db[2].rank, 3);
  EXPECT_FALSE(a.response_std_dev.has_value());  // one observation per run
  EXPECT_EQ(a.optimum.levels, (std::vector<int>{2, 2, 2}));
  // Level 2 throughout gives 2 + 2 + 0.5 * 2 = 5, which is also the value measured there.
  EXPECT_DOUBLE_EQ(a.optimum.predicted_db, 5.0);
  ASSERT_TRUE(a.optimum.confidence_interval_db.has_value());
  EXPECT_EQ((*a.optimum.confidence_interval_db)[0], 5.0);  // no error: no width
}

// Every run alike: T = 0 leaves the percents, F ratios and p-values null,
// pools nothing under the percent rule, and the optimum takes the lower
// level of every tie, over the combinations of A and B too.
TEST(ArrayAnalysisRefusalTest, NoVariationAtAll) {
  Observations y(8, std::vector<double>{3.0, 5.0});
  ArrayAnalysisOptions options;
  // With A*B in the model the optimum has to be chosen over combinations of A and B, so the tie
  // rule is tested there as well as for C alone.
  options.interactions = {{0, 1}};
  const Result<ArrayAnalysis> result = AnalyseArray(OnColumns(L8Rows(), {1, 2, 4}, y), options);
  ASSERT_TRUE(result.ok()) << result.status().message();
  const ArrayAnalysis& a = result.value();
  EXPECT_EQ(a.anova.total_ss, 0.0);
  EXPECT_TRUE(a.anova.pooled.empty());
  for (const VarianceBlock* block : {&a.anova.before_pooling, &a.anova.after_pooling}) {
    ASSERT_TRUE(block->note.has_value());
    EXPECT_NE(block->note->find("no variation"), std::string::npos) << *block->note;
    for (const TermTest& t : block->terms) {
      // Tests whether a value is present, not whether it is zero: a percent of 0 would fail here
      // too.
      EXPECT_FALSE(t.percent_raw || t.percent_pure || t.f_ratio || t.p_value)
          << t.term.factors.at(0);
    }
  }
  EXPECT_FALSE(a.anova.after_pooling.error_percent_pure.has_value());
  EXPECT_EQ(a.optimum.levels, (std::vector<int>{1, 1, 1}));
  // Nothing is pooled, so A, B, C and A*B each count one degree of freedom beside the mean: 8 / (1
  // + 4).
  EXPECT_EQ(a.optimum.effective_replications, 8.0 / 5.0);
}

// All seven columns of the L8 taken by factors and nothing pooled: no
// error at all, so no t quantile or interval, and both blocks say why.
TEST(ArrayAnalysisRefusalTest, NoErrorDegreeOfFreedom) {
  ArrayAnalysisOptions options;
  // Pooling any factor would hand its degree of freedom to the error, and the case tested here
  // would be gone.
  options.pooling.kind = PoolingRule::Kind::kNone;
  // Only A at level 1 and G at level 2 take part; the zeros leave the other five factors out. That
  // is why the prediction below has 8 / (1 + 2) effective replications.
  options.predictions = {{1, 0, 0, 0, 0, 0, 2}};
  const Result<ArrayAnalysis> result =
      AnalyseArray(OnColumns(L8Rows(), {1, 2, 3, 4, 5, 6, 7}), options);
  ASSERT_TRUE(result.ok()) << result.status().message();
  const ArrayAnalysis& a = result.value();
  EXPECT_EQ(a.anova.after_pooling.error_dof, 0);
  EXPECT_FALSE(a.anova.after_pooling.error_ms.has_value());
  EXPECT_TRUE(a.anova.before_pooling.note.has_value());
  EXPECT_TRUE(a.anova.after_pooling.note.has_value());
  EXPECT_FALSE(a.optimum.t.has_value());
  EXPECT_FALSE(a.optimum.confidence_interval_db.has_value());
  ASSERT_EQ(a.predictions.size(), 1u);
  EXPECT_EQ(a.predictions[0].effective_replications, 8.0 / 3.0);
  // The predicted value itself still exists; only what needs an error estimate is left null.
  EXPECT_FALSE(a.predictions[0].prediction_interval_db.has_value());
}

TEST(ArrayAnalysisRefusalTest, ReadsTheSnTypeWords) {
  EXPECT_EQ(ParseArraySnType("Nominal-The-Best"), ArraySnType::kNominal);
  EXPECT_EQ(ParseArraySnType("5"), ArraySnType::kInverseMean);
  EXPECT_EQ(ParseArraySnType("RAW-smaller"), ArraySnType::kRawSmaller);
  EXPECT_EQ(ParseArraySnType("nominal-variance"), ArraySnType::kNominalVariance);
  EXPECT_EQ(ParseArraySnType("6"), std::nullopt);
  EXPECT_EQ(ParseArraySnType("raw-larger"), std::nullopt);
  EXPECT_STREQ(ArraySnTypeWord(ArraySnType::kInverseMean), "inverse-mean");
  // Four factors, so that index 3 has a letter, D, to be written with.
  const ArrayExperiment e = OnColumns(L8Rows(), {1, 2, 4, 7});
  // The list is written in the order given, not sorted into term order as the analysis does with
  // its pooled terms; within an interaction the letters are put in order, so (2, 0) reads A*C.
  EXPECT_EQ(PoolingRuleText({PoolingRule::Kind::kList,
                             {MainEffectTerm(1), MainEffectTerm(3), InteractionTerm(2, 0)}},
                            e),
            "B,D,A*C");
  EXPECT_EQ(PoolingRuleText({PoolingRule::Kind::kHalf, {}}, e), "half");
}

}  // namespace
}  // namespace l8
