// RowWords: the words of length 3 and 4 among the columns of an array,
// found from its rows alone by trying every subset and every choice of
// coefficients, for checking the column vectors and the column searches
// against something that does not share their arithmetic.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "doe/orthogonal_array.h"

namespace l8 {

class RowWords {
 public:
  // Every column of `array` must have the same prime level count p. A set
  // of columns is dependent when, for coefficients 1 ... p - 1 on each,
  // the sum of coefficient * (level - 1) mod p is the same in every run.
  explicit RowWords(const OrthogonalArray& array);

  // (A_3, A_4) of `columns` (1-based, distinct).
  std::pair<int, int> Counts(const std::vector<int>& columns) const;
  // The words of length 3 and 4 that `column` makes with columns of
  // `others`, as (3, 4).
  std::pair<int, int> Added(const std::vector<int>& others, int column) const;
  // The distinct rows of `columns` over the runs.
  int DistinctRuns(const std::vector<int>& columns) const;

 private:
  bool Dependent(const std::vector<int>& columns) const;
  static std::uint64_t Key(std::vector<int> columns);

  const OrthogonalArray& array_;
  std::unordered_set<std::uint64_t> words3_, words4_;  // by Key
};

}  // namespace l8
