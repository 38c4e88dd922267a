// The columns of a regular array as vectors over GF(p), and the words a set
// of them forms. In the L4, L8, L16, L32 (p = 2) and the L9, L27 (p = 3)
// every run is a point x of GF(p)^m (N = p^m runs) and every column's level
// - 1 is a + c.x mod p for a fixed a and vector c: the column is c, scaled
// so that its first non-zero entry is 1. A set of columns holds a word of
// length l when l of them are linearly dependent while every smaller subset
// of them is independent (on two levels: l columns whose XOR is 0); the
// words of length 3 and 4 say how the factors on those columns mix with
// the two-factor interactions.
#pragma once

#include <optional>
#include <vector>

#include "doe/orthogonal_array.h"

namespace l8 {

struct ColumnVectors {
  int prime = 0;      // the level count of every column: 2 or 3
  int dimension = 0;  // m: the array has prime^m runs
  // The columns taken as the run's coordinates x_1 ... x_m, 1-based, in
  // increasing order: each column that is not a function of the columns
  // before it. Their vectors are the unit vectors.
  std::vector<int> unit_columns;
  // Per column (0-based): its vector, entry k as digit k of a number in
  // base `prime` (x_1 is the lowest digit). No two columns share one.
  std::vector<int> codes;
};

// The vectors of `array`'s columns when it is regular as above, worked out
// from its rows; nothing for an array of mixed or other level counts, or
// whose rows do not fit (the L12, L16b, L18, L36).
std::optional<ColumnVectors> RegularColumnVectors(const OrthogonalArray& array);

// The gain of one more column on a set: the rank of the set's vectors with
// it (prime^rank distinct runs), and the words of length 3 and 4 it adds.
struct WordGain {
  int rank = 0;
  int words3 = 0;
  int words4 = 0;
};

// A set of columns built up and taken back in stack order, with its rank
// and its counts of words of length 3 (A_3) and 4 (A_4), kept up to date
// at a cost that does not grow with the set: the search of the column
// assignment places and takes back columns a million times.
class WordTally {
 public:
  // *vectors must outlive the tally.
  explicit WordTally(const ColumnVectors& vectors);

  // What adding column `column` (1-based, not in the set) would give.
  WordGain GainOf(int column) const;
  // Adds column `column` (1-based, not in the set).
  void Add(int column);
  // Takes back the column added last. REQUIRES: a column was added.
  void RemoveLast();

  int rank() const { return ranks_.back(); }
  int words3() const { return words3_; }
  int words4() const { return words4_; }

 private:
  // The points other than a and b on the line through a and b: a + d*b
  // for d = 1 ... prime - 1, scaled.
  const std::vector<int>& ThirdPoints(int a, int b) const {
    return third_[static_cast<std::size_t>(a * points_ + b)];
  }

  const ColumnVectors& vectors_;
  int points_ = 0;                         // prime^m: the codes 0 ... points_ - 1
  std::vector<std::vector<int>> third_;    // by a * points_ + b
  std::vector<int> placed_;                // codes of the set, in the order added
  std::vector<int> pair_cover_;            // per code: pairs of the set whose line holds it
  // Per code outside the set: the independent triples of the set that it
  // makes a word of length 4 with (codes in the set hold stray counts).
  std::vector<int> triple_cover_;
  std::vector<std::vector<char>> spans_;   // per depth: which codes the set spans
  std::vector<int> ranks_;                 // per depth: the set's rank
  int words3_ = 0;
  int words4_ = 0;
};

}  // namespace l8
