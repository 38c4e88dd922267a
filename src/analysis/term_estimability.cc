// The estimability of the model's terms, with Eigen.
#include "analysis/term_estimability.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <string>

namespace l8 {
namespace {

// Singular values below this are taken as 0 and above 1 - this as 1: the
// bases are orthonormal, so the tolerance does not depend on the data.
constexpr double kTolerance = 1e-9;

// An orthonormal basis of the column space of `m`.
Eigen::MatrixXd Basis(const Eigen::MatrixXd& m) {
  Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(m.rows(), m.cols());
  qr.setThreshold(kTolerance);
  qr.compute(m);
  const Eigen::MatrixXd q = qr.householderQ();
  return q.leftCols(qr.rank());
}

// The indicator columns of the levels (or cells) cell(r) takes.
template <typename Cell>
Eigen::MatrixXd Indicators(int runs, int cells, Cell cell) {
  Eigen::MatrixXd m = Eigen::MatrixXd::Zero(runs, cells);
  for (int r = 0; r < runs; ++r) m(r, cell(r)) = 1.0;
  return m;
}

// `m` with its projection onto the space of orthonormal `basis` taken out.
Eigen::MatrixXd Residual(const Eigen::MatrixXd& m, const Eigen::MatrixXd& basis) {
  return m - basis * (basis.transpose() * m);
}

// The orthonormal contrast basis of each term.
std::vector<Eigen::MatrixXd> TermBases(const ArrayExperiment& e,
                                       const std::vector<ModelTerm>& terms) {
  const int runs = static_cast<int>(e.runs.size());
  const auto level = [&](int r, int f) { return e.runs[r].levels[f] - 1; };
  const Eigen::MatrixXd ones = Eigen::MatrixXd::Constant(runs, 1, 1.0 / std::sqrt(runs));
  std::vector<Eigen::MatrixXd> bases;
  for (const ModelTerm& term : terms) {
    const int a = term.term.factors[0];
    const Eigen::MatrixXd ia =
        Indicators(runs, LevelCount(e, a), [&](int r) { return level(r, a); });
    if (term.interaction < 0) {
      bases.push_back(Basis(Residual(ia, ones)));
      continue;
    }
    const int b = term.term.factors[1], sb = LevelCount(e, b);
    const Eigen::MatrixXd ib = Indicators(runs, sb, [&](int r) { return level(r, b); });
    Eigen::MatrixXd mains(runs, 1 + ia.cols() + ib.cols());
    mains << ones, ia, ib;
    const Eigen::MatrixXd cells = Indicators(runs, LevelCount(e, a) * sb,
                                             [&](int r) { return level(r, a) * sb + level(r, b); });
    bases.push_back(Basis(Residual(cells, Basis(mains))));
  }
  return bases;
}

// The singular values of the cosines between two term spaces.
Eigen::VectorXd Overlap(const Eigen::MatrixXd& p, const Eigen::MatrixXd& q) {
  return Eigen::JacobiSVD<Eigen::MatrixXd>(p.transpose() * q).singularValues();
}

// True when the smaller of the two spaces lies wholly within the other.
bool Within(const Eigen::VectorXd& overlap, const Eigen::MatrixXd& p, const Eigen::MatrixXd& q) {
  const Eigen::Index smaller = std::min(p.cols(), q.cols());
  if (overlap.size() < smaller) return false;
  for (Eigen::Index k = 0; k < smaller; ++k) {
    if (overlap(k) < 1.0 - kTolerance) return false;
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
Status CheckTerm(const std::vector<ModelTerm>& terms, const std::vector<Eigen::MatrixXd>& bases,
                 std::size_t t) {
  std::vector<std::string> others;
  bool wholly = true;
  for (std::size_t u = 0; u < terms.size(); ++u) {
    if (u == t || (terms[t].interaction < 0 && terms[u].interaction >= 0)) continue;
    const Eigen::VectorXd overlap = Overlap(bases[t], bases[u]);
    if (overlap.size() == 0 || overlap(0) < kTolerance) continue;
    if (terms[t].interaction < 0 && terms[u].interaction < 0) {
      return Status::Data("l8static: factors " + terms[t].name + " and " + terms[u].name +
                          " are not orthogonal");
    }
    others.push_back(Described(terms[u]));
    wholly = wholly && Within(overlap, bases[t], bases[u]);
  }
  if (others.empty()) return Status::Ok();
  return Confounded(terms[t], others, wholly);
}

}  // namespace

Status CheckEstimable(const ArrayExperiment& experiment, const std::vector<ModelTerm>& terms) {
  const std::vector<Eigen::MatrixXd> bases = TermBases(experiment, terms);
  for (std::size_t t = 0; t < terms.size(); ++t) {
    if (bases[t].cols() < terms[t].dof) {
      const ModelTerm& term = terms[t];
      if (term.interaction < 0) {
        return Status::Data("l8static: factor " + term.name + " does not show each of its levels");
      }
      return Status::Data("l8static: " + term.name +
                          " cannot be estimated: not every "
                          "pair of levels of its two factors occurs in the runs");
    }
  }
  // Main effects come first: two factors that are not orthogonal are named
  // as such before any interaction is blamed for it.
  for (std::size_t t = 0; t < terms.size(); ++t) {
    L8_RETURN_IF_ERROR(CheckTerm(terms, bases, t));
  }
  return Status::Ok();
}

}  // namespace l8
