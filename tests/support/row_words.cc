// The words of an array's columns, from its rows by brute force.
#include "support/row_words.h"

#include <algorithm>
#include <set>

namespace l8 {

// Finds the dependent threes and fours of columns once, in the constructor, and stores them as bit
// masks; Counts and Added then only look masks up. The threes must be complete before the fours
// are tried, since a four holding a dependent three is no word. The array is kept by reference and
// must outlive this object.
RowWords::RowWords(const OrthogonalArray& array) : array_(array) {
  const int n = array.Columns();
  for (int a = 1; a <= n; ++a) {
    for (int b = a + 1; b <= n; ++b) {
      for (int c = b + 1; c <= n; ++c) {
        if (Dependent({a, b, c})) words3_.insert(Key({a, b, c}));
      }
    }
  }
  // A dependent four whose triples are all independent is a word.
  for (int a = 1; a <= n; ++a) {
    for (int b = a + 1; b <= n; ++b) {
      for (int c = b + 1; c <= n; ++c) {
        for (int d = c + 1; d <= n; ++d) {
          const bool has_smaller = words3_.count(Key({a, b, c})) || words3_.count(Key({a, b, d})) ||
                                   words3_.count(Key({a, c, d})) || words3_.count(Key({b, c, d}));
          if (!has_smaller && Dependent({a, b, c, d})) words4_.insert(Key({a, b, c, d}));
        }
      }
    }
  }
}

// The list must not be empty, as p is taken from its first column. With p = 2 the only
// coefficients are all 1, so one pass over the runs decides.
bool RowWords::Dependent(const std::vector<int>& columns) const {
  const int p = array_.levels[static_cast<std::size_t>(columns[0] - 1)];
  std::vector<int> coefficients(columns.size(), 1);
  for (;;) {
    int first_sum = -1;
    bool constant = true;
    for (int r = 1; r <= array_.Runs() && constant; ++r) {
      int sum = 0;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        sum += coefficients[i] * (array_.Level(r, columns[i]) - 1);
      }
      if (first_sum < 0) first_sum = sum % p;
      constant = sum % p == first_sum;
    }
    if (constant) return true;
    // Steps the coefficients like an odometer running from 1 to p - 1. For p = 3 and two columns:
    // (1,1), (2,1), (1,2), (2,2), then every place wraps and the search ends.
    std::size_t i = 0;
    while (i < coefficients.size() && ++coefficients[i] == p) coefficients[i++] = 1;
    if (i == coefficients.size()) return false;
  }
}

// One bit per column number, so the order of the columns does not matter; {1, 2, 3} gives 14.
// Column numbers must stay below 64.
std::uint64_t RowWords::Key(std::vector<int> columns) {
  std::uint64_t key = 0;
  for (int column : columns) key |= std::uint64_t{1} << column;
  return key;
}

// Adds the columns one by one, so each word is counted once, when its last column arrives.
std::pair<int, int> RowWords::Counts(const std::vector<int>& columns) const {
  std::pair<int, int> counts{0, 0};
  std::vector<int> before;
  for (int column : columns) {
    const std::pair<int, int> added = Added(before, column);
    counts.first += added.first;
    counts.second += added.second;
    before.push_back(column);
  }
  return counts;
}

std::pair<int, int> RowWords::Added(const std::vector<int>& others, int column) const {
  std::pair<int, int> added{0, 0};
  const auto bit = [](int c) { return std::uint64_t{1} << c; };
  for (std::size_t i = 0; i < others.size(); ++i) {
    for (std::size_t j = i + 1; j < others.size(); ++j) {
      const std::uint64_t three = bit(others[i]) | bit(others[j]) | bit(column);
      added.first += static_cast<int>(words3_.count(three));
      for (std::size_t k = j + 1; k < others.size(); ++k) {
        added.second += static_cast<int>(words4_.count(three | bit(others[k])));
      }
    }
  }
  return added;
}

// Repeated rows collapse in the set: two two-level columns give at most 4.
int RowWords::DistinctRuns(const std::vector<int>& columns) const {
  std::set<std::vector<int>> rows;
  for (int r = 1; r <= array_.Runs(); ++r) {
    std::vector<int> row;
    for (int column : columns) row.push_back(array_.Level(r, column));
    rows.insert(row);
  }
  return static_cast<int>(rows.size());
}

}  // namespace l8
