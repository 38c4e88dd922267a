// LevelIncidence: which runs of an experiment show each level of each
// factor, held so that whether two factors are orthogonal (each pair of
// levels in n_i n_j / N runs) is found in a few word operations per pair of
// levels: the checks of every pair of factors of a large two-level array
// then cost far less than a pass over the runs for each pair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "doe/array_experiment.h"

namespace l8 {

class LevelIncidence {
 public:
  // REQUIRES: every run's levels lie within 1 ... LevelCount of its factor.
  explicit LevelIncidence(const ArrayExperiment& experiment);

  // The number of runs at level `level` (1-based) of factor `factor`.
  long Count(std::size_t factor, int level) const { return counts_[factor][level - 1]; }

  // True when every pair of levels (i, j) of factors a and b occurs in
  // exactly n_i n_j / N of the N runs, so that their centred level
  // indicators are orthogonal; false otherwise.
  bool Proportional(std::size_t a, std::size_t b) const;

 private:
  // The runs at level j (0-based, all but the last level) of factor f as
  // bits, words_ words each; empty for a factor with too many levels.
  std::vector<std::vector<std::vector<std::uint64_t>>> bits_;
  std::vector<std::vector<long>> counts_;  // [factor][level - 1]: runs at it
  // [factor][run]: the place of the run's level among the levels that occur,
  // kept for the factors with too many levels for bits (empty for the others).
  std::vector<std::vector<int>> places_;
  // [factor]: the levels (0-based) that occur in some run, in order.
  std::vector<std::vector<std::size_t>> present_;

  // The number of places of factor f's levels in the counting of a pair, its
  // place in run r and the runs at that place.
  std::size_t Places(std::size_t f) const;
  std::size_t PlaceOf(std::size_t f, std::size_t r) const;
  long CountAt(std::size_t f, std::size_t place) const;
  long runs_ = 0;
  std::size_t words_ = 0;
};

}  // namespace l8
