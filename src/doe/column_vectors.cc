// The GF(p) vectors of a regular array's columns, fitted to its rows, and
// the running count of the words of a set of them.
#include "doe/column_vectors.h"

#include <algorithm>
#include <map>

namespace l8 {
namespace {

// Vectors over GF(prime) of `dimension` entries, held as the numbers whose
// base-`prime` digits are the entries (entry 1 the lowest digit).
struct VectorCodes {
  int prime = 2;
  int dimension = 0;

  int Points() const {
    int points = 1;
    for (int k = 0; k < dimension; ++k) points *= prime;
    return points;
  }
  // a + d*b, entry by entry.
  int Combined(int a, int b, int d) const {
    int code = 0;
    for (int k = 0, place = 1; k < dimension; ++k, place *= prime, a /= prime, b /= prime) {
      code += ((a % prime + d * (b % prime)) % prime) * place;
    }
    return code;
  }
  // The multiple of `code` whose first non-zero entry is 1.
  int Scaled(int code) const {
    int first = code;
    while (first != 0 && first % prime == 0) first /= prime;
    // On three levels 2 is its own inverse; on two the entry is already 1.
    const int inverse = first % prime == 2 ? 2 : 1;
    return inverse == 1 ? code : Combined(0, code, inverse);
  }
};

// The columns of `array` that no columns before them fix, with each run's
// coordinates (their levels - 1) as a code.
std::vector<int> CoordinateColumns(const OrthogonalArray& array, std::vector<int>* run_codes) {
  const int prime = array.levels[0];
  std::vector<int> columns;
  run_codes->assign(static_cast<std::size_t>(array.Runs()), 0);
  int place = 1;
  for (int c = 1; c <= array.Columns(); ++c) {
    std::map<int, int> level_of;  // coordinates so far -> the column's level
    bool fixed = true;
    for (int r = 1; r <= array.Runs() && fixed; ++r) {
      auto [entry, fresh] = level_of.try_emplace((*run_codes)[r - 1], array.Level(r, c));
      fixed = fresh || entry->second == array.Level(r, c);
    }
    if (fixed) continue;
    columns.push_back(c);
    for (int r = 1; r <= array.Runs(); ++r) (*run_codes)[r - 1] += (array.Level(r, c) - 1) * place;
    place *= prime;
  }
  return columns;
}

// The scaled vector c of column `column` with level - 1 = a + c.x in every
// run, or -1 when none fits.
int FittedCode(const OrthogonalArray& array, const VectorCodes& codes,
               const std::vector<int>& run_codes, int column) {
  for (int vector = 1; vector < codes.Points(); ++vector) {
    for (int a = 0; a < codes.prime; ++a) {
      bool fits = true;
      for (int r = 1; r <= array.Runs() && fits; ++r) {
        int dot = a;
        for (int k = 0, v = vector, x = run_codes[r - 1]; k < codes.dimension;
             ++k, v /= codes.prime, x /= codes.prime) {
          dot += (v % codes.prime) * (x % codes.prime);
        }
        fits = dot % codes.prime == array.Level(r, column) - 1;
      }
      if (fits) return codes.Scaled(vector);
    }
  }
  return -1;
}

}  // namespace

std::optional<ColumnVectors> RegularColumnVectors(const OrthogonalArray& array) {
  if (array.Columns() == 0) return std::nullopt;
  const int prime = array.levels[0];
  if (prime != 2 && prime != 3) return std::nullopt;
  if (std::ranges::any_of(array.levels, [prime](int levels) { return levels != prime; })) {
    return std::nullopt;
  }
  VectorCodes codes{prime, 0};
  while (codes.Points() < array.Runs()) ++codes.dimension;
  if (codes.Points() != array.Runs()) return std::nullopt;
  ColumnVectors vectors;
  vectors.prime = prime;
  vectors.dimension = codes.dimension;
  std::vector<int> run_codes;
  vectors.unit_columns = CoordinateColumns(array, &run_codes);
  if (static_cast<int>(vectors.unit_columns.size()) != codes.dimension) return std::nullopt;
  std::vector<bool> taken(static_cast<std::size_t>(codes.Points()), false);
  for (int c = 1; c <= array.Columns(); ++c) {
    const int code = FittedCode(array, codes, run_codes, c);
    if (code < 0 || taken[static_cast<std::size_t>(code)]) return std::nullopt;
    taken[static_cast<std::size_t>(code)] = true;
    vectors.codes.push_back(code);
  }
  return vectors;
}

WordTally::WordTally(const ColumnVectors& vectors) : vectors_(vectors) {
  const VectorCodes codes{vectors.prime, vectors.dimension};
  points_ = codes.Points();
  third_.resize(static_cast<std::size_t>(points_ * points_));
  for (int a = 1; a < points_; ++a) {
    for (int b = 1; b < points_; ++b) {
      if (a == b) continue;
      for (int d = 1; d < vectors.prime; ++d) {
        third_[static_cast<std::size_t>(a * points_ + b)].push_back(
            codes.Scaled(codes.Combined(a, b, d)));
      }
    }
  }
  pair_cover_.assign(static_cast<std::size_t>(points_), 0);
  triple_cover_.assign(static_cast<std::size_t>(points_), 0);
  std::vector<char> zero(static_cast<std::size_t>(points_), 0);
  zero[0] = 1;
  spans_.push_back(std::move(zero));
  ranks_.push_back(0);
}

WordGain WordTally::GainOf(int column) const {
  const int v = vectors_.codes[static_cast<std::size_t>(column - 1)];
  const bool spanned = spans_.back()[static_cast<std::size_t>(v)] != 0;
  return WordGain{ranks_.back() + (spanned ? 0 : 1), pair_cover_[static_cast<std::size_t>(v)],
                  triple_cover_[static_cast<std::size_t>(v)]};
}

void WordTally::Add(int column) {
  const int v = vectors_.codes[static_cast<std::size_t>(column - 1)];
  words3_ += pair_cover_[static_cast<std::size_t>(v)];
  words4_ += triple_cover_[static_cast<std::size_t>(v)];
  // Each pair {a, b} of the set with x on its line makes, with v, the
  // triple whose words of length 4 are the points x + d*v. A pair whose
  // line holds v itself adds stray counts only to a and b, in the set.
  for (int x = 1; x < points_; ++x) {
    const int pairs = pair_cover_[static_cast<std::size_t>(x)];
    if (x == v || pairs == 0) continue;
    for (int y : ThirdPoints(x, v)) triple_cover_[static_cast<std::size_t>(y)] += pairs;
  }
  for (int a : placed_) {
    for (int x : ThirdPoints(a, v)) ++pair_cover_[static_cast<std::size_t>(x)];
  }
  placed_.push_back(v);
  std::vector<char> span = spans_.back();
  if (span[static_cast<std::size_t>(v)] == 0) {
    const VectorCodes codes{vectors_.prime, vectors_.dimension};
    for (int s = 0; s < points_; ++s) {
      if (spans_.back()[static_cast<std::size_t>(s)] == 0) continue;
      for (int d = 1; d < vectors_.prime; ++d) {
        span[static_cast<std::size_t>(codes.Combined(s, v, d))] = 1;
      }
    }
    ranks_.push_back(ranks_.back() + 1);
  } else {
    ranks_.push_back(ranks_.back());
  }
  spans_.push_back(std::move(span));
}

void WordTally::RemoveLast() {
  const int v = placed_.back();
  placed_.pop_back();
  spans_.pop_back();
  ranks_.pop_back();
  for (int a : placed_) {
    for (int x : ThirdPoints(a, v)) --pair_cover_[static_cast<std::size_t>(x)];
  }
  for (int x = 1; x < points_; ++x) {
    const int pairs = pair_cover_[static_cast<std::size_t>(x)];
    if (x == v || pairs == 0) continue;
    for (int y : ThirdPoints(x, v)) triple_cover_[static_cast<std::size_t>(y)] -= pairs;
  }
  words3_ -= pair_cover_[static_cast<std::size_t>(v)];
  words4_ -= triple_cover_[static_cast<std::size_t>(v)];
}

}  // namespace l8
