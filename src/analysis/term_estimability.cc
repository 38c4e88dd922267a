// The estimability of the model's terms, with Eigen, on the distinct
// combinations of levels of the terms compared.
#include "analysis/term_estimability.h"

#include <Eigen/Dense>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "doe/level_incidence.h"

namespace l8 {
namespace {

// Singular values below this are taken as 0 and above 1 - this as 1: the
// bases are orthonormal, so the tolerance does not depend on the data.
constexpr double kTolerance = 1e-9;

// The most cells of a table of combinations counted directly, beyond the
// runs themselves; more are found by sorting the runs' combinations.
constexpr std::uint64_t kMostExtraCells = 1 << 16;

// The levels (less 1) of up to four factors in one run, 0 past the factors.
using Combination = std::array<int, 4>;

// The distinct combinations of levels of up to four factors among the runs,
// each with the number of runs at it. A matrix over the runs whose columns
// depend on these factors alone has the same inner products of columns as
// the matrix over these rows weighted by the square roots of the counts, so
// the spaces, their dimensions and the angles between them are the same.
struct DistinctRows {
  std::vector<int> factors;          // the factors, at most four
  std::vector<Combination> levels;   // [row][k]: level - 1 of factors[k]
  std::vector<double> weights;       // sqrt(runs at the row)
  double runs = 0;                   // all the runs, N
};

Combination CombinationOf(const ArrayRun& run, const std::vector<int>& factors) {
  Combination c{0, 0, 0, 0};
  for (std::size_t k = 0; k < factors.size(); ++k) c[k] = run.levels[factors[k]] - 1;
  return c;
}

// The rows counted in a table of every combination (`cells` of them).
void CountInTable(const ArrayExperiment& e, std::uint64_t cells, DistinctRows* rows) {
  std::vector<long> table(cells, 0);
  std::vector<std::uint64_t> radix;
  for (int f : rows->factors) radix.push_back(static_cast<std::uint64_t>(LevelCount(e, f)));
  const auto code = [&](const Combination& c) {
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < radix.size(); ++i) {
      k = k * radix[i] + static_cast<std::uint64_t>(c[i]);
    }
    return k;
  };
  for (const ArrayRun& run : e.runs) ++table[code(CombinationOf(run, rows->factors))];
  Combination c{0, 0, 0, 0};
  for (std::uint64_t k = 0; k < cells; ++k) {
    std::uint64_t rest = k;
    for (std::size_t i = radix.size(); i-- > 0;) {
      c[i] = static_cast<int>(rest % radix[i]);
      rest /= radix[i];
    }
    if (table[k] == 0) continue;
    rows->levels.push_back(c);
    rows->weights.push_back(std::sqrt(static_cast<double>(table[k])));
  }
}

// The rows found by sorting the runs' combinations.
void CountBySorting(const ArrayExperiment& e, DistinctRows* rows) {
  std::vector<Combination> all;
  all.reserve(e.runs.size());
  for (const ArrayRun& run : e.runs) all.push_back(CombinationOf(run, rows->factors));
  std::sort(all.begin(), all.end());
  for (std::size_t k = 0; k < all.size();) {
    std::size_t end = k;
    while (end < all.size() && all[end] == all[k]) ++end;
    rows->levels.push_back(all[k]);
    rows->weights.push_back(std::sqrt(static_cast<double>(end - k)));
    k = end;
  }
}

// The distinct rows of `factors` (distinct, at most four).
DistinctRows DistinctRowsOf(const ArrayExperiment& e, std::vector<int> factors) {
  DistinctRows rows;
  rows.factors = std::move(factors);
  rows.runs = static_cast<double>(e.runs.size());
  const std::uint64_t limit = e.runs.size() + kMostExtraCells;
  std::uint64_t cells = 1;
  for (int f : rows.factors) {
    cells = cells > limit ? cells : cells * static_cast<std::uint64_t>(LevelCount(e, f));
  }
  if (cells <= limit) {
    CountInTable(e, cells, &rows);
  } else {
    CountBySorting(e, &rows);
  }
  return rows;
}

// An orthonormal basis of the column space of `m` (its thin Q). A column
// counts as independent when its pivot exceeds kTolerance times `scale`,
// the largest column norm of the matrix `m` was projected from, so that
// what is left of a column wholly within the space taken out (rounding
// alone) never counts, however small the rest of `m` is.
Eigen::MatrixXd Basis(const Eigen::MatrixXd& m, double scale) {
  Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(m);
  Eigen::Index rank = 0;
  while (rank < std::min(m.rows(), m.cols()) &&
         std::fabs(qr.matrixQR()(rank, rank)) > kTolerance * scale) {
    ++rank;
  }
  return qr.householderQ() * Eigen::MatrixXd::Identity(m.rows(), rank);
}

// The largest column norm of `m`.
double Scale(const Eigen::MatrixXd& m) { return m.colwise().norm().maxCoeff(); }

// The weighted indicator columns of the levels (or cells) cell(d) takes.
template <typename Cell>
Eigen::MatrixXd Indicators(const DistinctRows& rows, int cells, Cell cell) {
  const Eigen::Index n = static_cast<Eigen::Index>(rows.levels.size());
  Eigen::MatrixXd m = Eigen::MatrixXd::Zero(n, cells);
  for (Eigen::Index d = 0; d < n; ++d) m(d, cell(d)) = rows.weights[d];
  return m;
}

// `m` with its projection onto the space of orthonormal `basis` taken out.
Eigen::MatrixXd Residual(const Eigen::MatrixXd& m, const Eigen::MatrixXd& basis) {
  return m - basis * (basis.transpose() * m);
}

// The position of factor f in rows.factors.
std::size_t PositionOf(const DistinctRows& rows, int f) {
  return static_cast<std::size_t>(std::find(rows.factors.begin(), rows.factors.end(), f) -
                                  rows.factors.begin());
}

// The orthonormal contrast basis of `term` over `rows` (which hold its factors).
Eigen::MatrixXd TermBasis(const ArrayExperiment& e, const DistinctRows& rows,
                          const ModelTerm& term) {
  const Eigen::Index n = static_cast<Eigen::Index>(rows.levels.size());
  Eigen::MatrixXd ones(n, 1);
  for (Eigen::Index d = 0; d < n; ++d) ones(d, 0) = rows.weights[d] / std::sqrt(rows.runs);
  const int a = term.term.factors[0];
  const std::size_t pa = PositionOf(rows, a);
  const auto level = [&rows](std::size_t p) {
    return [&rows, p](Eigen::Index d) { return rows.levels[d][p]; };
  };
  const Eigen::MatrixXd ia = Indicators(rows, LevelCount(e, a), level(pa));
  if (term.interaction < 0) return Basis(Residual(ia, ones), Scale(ia));
  const int b = term.term.factors[1], sb = LevelCount(e, b);
  const std::size_t pb = PositionOf(rows, b);
  const Eigen::MatrixXd ib = Indicators(rows, sb, level(pb));
  Eigen::MatrixXd mains(n, 1 + ia.cols() + ib.cols());
  mains << ones, ia, ib;
  const Eigen::MatrixXd cells = Indicators(rows, LevelCount(e, a) * sb, [&](Eigen::Index d) {
    return rows.levels[d][pa] * sb + rows.levels[d][pb];
  });
  return Basis(Residual(cells, Basis(mains, Scale(mains))), Scale(cells));
}

// The factors of two terms, each once.
std::vector<int> FactorsOf(const ModelTerm& t, const ModelTerm& u) {
  std::vector<int> factors = t.term.factors;
  for (int f : u.term.factors) {
    if (std::find(factors.begin(), factors.end(), f) == factors.end()) factors.push_back(f);
  }
  return factors;
}

// The singular values of the cosines between two term spaces, and the
// dimension of the smaller.
struct Overlap {
  Eigen::VectorXd cosines;   // largest first
  Eigen::Index smaller = 0;  // the dimension of the smaller space
};

Overlap OverlapOf(const ArrayExperiment& e, const ModelTerm& t, const ModelTerm& u) {
  const DistinctRows rows = DistinctRowsOf(e, FactorsOf(t, u));
  const Eigen::MatrixXd p = TermBasis(e, rows, t), q = TermBasis(e, rows, u);
  return {Eigen::JacobiSVD<Eigen::MatrixXd>(p.transpose() * q).singularValues(),
          std::min(p.cols(), q.cols())};
}

// True when the smaller of the two spaces lies wholly within the other.
bool Within(const Overlap& overlap) {
  if (overlap.cosines.size() < overlap.smaller) return false;
  for (Eigen::Index k = 0; k < overlap.smaller; ++k) {
    if (overlap.cosines(k) < 1.0 - kTolerance) return false;
  }
  return true;
}

std::string Described(const ModelTerm& term) {
  return (term.interaction < 0 ? "factor " : "the interaction ") + term.name;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    text += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
  }
  return text;
}

// The error for interaction t, overlapping the terms `others` (all wholly
// when `wholly`).
Status Confounded(const ModelTerm& term, const std::vector<std::string>& others, bool wholly) {
  if (wholly) {
    return Status::Data("l8static: " + term.name + " is confounded with " + Joined(others) +
                        ", so it cannot be estimated");
  }
  return Status::Data("l8static: " + term.name + " is spread over other columns (it overlaps " +
                      Joined(others) + "), so it cannot be estimated");
}

// The check of term t against the other terms: a main effect against the
// other main effects (an interaction that overlaps it is blamed for it),
// an interaction against every other term.
Status CheckTerm(const ArrayExperiment& e, const std::vector<ModelTerm>& terms,
                 const LevelIncidence& incidence, std::size_t t, StopSignal* stop) {
  std::vector<std::string> others;
  bool wholly = true;
  const bool main = terms[t].interaction < 0;
  for (std::size_t u = 0; u < terms.size(); ++u) {
    if (u == t || (main && terms[u].interaction >= 0)) continue;
    if (main && incidence.Proportional(static_cast<std::size_t>(terms[t].term.factors[0]),
                                       static_cast<std::size_t>(terms[u].term.factors[0]))) {
      continue;
    }
    L8_RETURN_IF_ERROR(StopStatus(stop));
    const Overlap overlap = OverlapOf(e, terms[t], terms[u]);
    if (overlap.cosines.size() == 0 || overlap.cosines(0) < kTolerance) continue;
    if (main && terms[u].interaction < 0) {
      return Status::Data("l8static: factors " + terms[t].name + " and " + terms[u].name +
                          " are not orthogonal");
    }
    others.push_back(Described(terms[u]));
    wholly = wholly && Within(overlap);
  }
  if (others.empty()) return Status::Ok();
  return Confounded(terms[t], others, wholly);
}

// Whether term t spans its degrees of freedom: a main effect when each of
// its levels occurs, an interaction when its contrast space has them all.
Status CheckSpan(const ArrayExperiment& e, const ModelTerm& term, const LevelIncidence& incidence) {
  if (term.interaction < 0) {
    const int f = term.term.factors[0];
    for (int level = 1; level <= LevelCount(e, f); ++level) {
      if (incidence.Count(f, level) > 0) continue;
      return Status::Data("l8static: factor " + term.name + " does not show each of its levels");
    }
    return Status::Ok();
  }
  const DistinctRows rows = DistinctRowsOf(e, term.term.factors);
  if (TermBasis(e, rows, term).cols() >= term.dof) return Status::Ok();
  return Status::Data("l8static: " + term.name +
                      " cannot be estimated: not every "
                      "pair of levels of its two factors occurs in the runs");
}

}  // namespace

Status CheckEstimable(const ArrayExperiment& experiment, const std::vector<ModelTerm>& terms,
                      StopSignal* stop) {
  L8_RETURN_IF_ERROR(StopStatus(stop));
  const LevelIncidence incidence(experiment);
  for (const ModelTerm& term : terms) {
    L8_RETURN_IF_ERROR(StopStatus(stop));
    L8_RETURN_IF_ERROR(CheckSpan(experiment, term, incidence));
  }
  // Main effects come first: two factors that are not orthogonal are named
  // as such before any interaction is blamed for it.
  for (std::size_t t = 0; t < terms.size(); ++t) {
    L8_RETURN_IF_ERROR(StopStatus(stop));
    L8_RETURN_IF_ERROR(CheckTerm(experiment, terms, incidence, t, stop));
  }
  return Status::Ok();
}

}  // namespace l8
