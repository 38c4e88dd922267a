// The levels of an experiment's runs as bit sets, and the orthogonality of
// two factors from the counts of their pairs of levels.
#include "doe/level_incidence.h"


namespace l8 {
namespace {

// The most levels of a factor held as bits: a pair of such factors costs
// (s_a - 1)(s_b - 1) N / 64 word operations, below a pass over the runs.
constexpr int kMostBitLevels = 8;

// The set bits of x & y over n words, counted by halves, nibbles and bytes
// on a processor without a popcount instruction.
long CommonBitsPortable(const std::uint64_t* x, const std::uint64_t* y, std::size_t n) {
  long total = 0;
  for (std::size_t w = 0; w < n; ++w) {
    std::uint64_t v = x[w] & y[w];
    v = v - ((v >> 1) & 0x5555555555555555u);
    v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    total += static_cast<long>((v * 0x0101010101010101u) >> 56);
  }
  return total;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same with the processor's popcount instruction.
__attribute__((target("popcnt"))) long CommonBitsCounted(const std::uint64_t* x,
                                                         const std::uint64_t* y, std::size_t n) {
  long total = 0;
  for (std::size_t w = 0; w < n; ++w) total += __builtin_popcountll(x[w] & y[w]);
  return total;
}

long CommonBits(const std::uint64_t* x, const std::uint64_t* y, std::size_t n) {
  static const bool counted = __builtin_cpu_supports("popcnt");
  return counted ? CommonBitsCounted(x, y, n) : CommonBitsPortable(x, y, n);
}
#else
long CommonBits(const std::uint64_t* x, const std::uint64_t* y, std::size_t n) {
  return CommonBitsPortable(x, y, n);
}
#endif

}  // namespace

LevelIncidence::LevelIncidence(const ArrayExperiment& experiment)
    : runs_(static_cast<long>(experiment.runs.size())),
      words_((experiment.runs.size() + 63) / 64) {
  const std::size_t factors = experiment.factors.size();
  bits_.resize(factors);
  counts_.resize(factors);
  places_.resize(factors);
  present_.resize(factors);
  for (std::size_t f = 0; f < factors; ++f) {
    const int levels = LevelCount(experiment, f);
    counts_[f].assign(static_cast<std::size_t>(levels), 0);
    if (levels >= 1 && levels <= kMostBitLevels) {
      bits_[f].assign(static_cast<std::size_t>(levels - 1), std::vector<std::uint64_t>(words_));
    }
  }
  // Run by run, each run's levels read in the order they are held.
  for (std::size_t r = 0; r < experiment.runs.size(); ++r) {
    const std::vector<int>& levels = experiment.runs[r].levels;
    for (std::size_t f = 0; f < factors; ++f) {
      const std::size_t level = static_cast<std::size_t>(levels[f] - 1);
      ++counts_[f][level];
      if (level < bits_[f].size()) bits_[f][level][r / 64] |= std::uint64_t{1} << (r % 64);
    }
  }
  for (std::size_t f = 0; f < factors; ++f) {
    std::vector<int> place(counts_[f].size(), 0);
    for (std::size_t j = 0; j < counts_[f].size(); ++j) {
      if (counts_[f][j] == 0) continue;
      place[j] = static_cast<int>(present_[f].size());
      present_[f].push_back(j);
    }
    if (counts_[f].size() <= static_cast<std::size_t>(kMostBitLevels)) continue;
    places_[f].resize(experiment.runs.size());
    for (std::size_t r = 0; r < experiment.runs.size(); ++r) {
      places_[f][r] = place[static_cast<std::size_t>(experiment.runs[r].levels[f] - 1)];
    }
  }
}

std::size_t LevelIncidence::Places(std::size_t f) const {
  return places_[f].empty() ? counts_[f].size() : present_[f].size();
}

std::size_t LevelIncidence::PlaceOf(std::size_t f, std::size_t r) const {
  if (!places_[f].empty()) return static_cast<std::size_t>(places_[f][r]);
  for (std::size_t j = 0; j < bits_[f].size(); ++j) {
    if ((bits_[f][j][r / 64] >> (r % 64)) & 1) return j;
  }
  return bits_[f].size();
}

long LevelIncidence::CountAt(std::size_t f, std::size_t place) const {
  return places_[f].empty() ? counts_[f][place] : counts_[f][present_[f][place]];
}

bool LevelIncidence::Proportional(std::size_t a, std::size_t b) const {
  // n_ij N = n_i n_j: the pairs with the last level of either follow from
  // the others and the counts of the levels, so only the others are counted.
  if (!bits_[a].empty() && !bits_[b].empty()) {
    for (std::size_t i = 0; i < bits_[a].size(); ++i) {
      for (std::size_t j = 0; j < bits_[b].size(); ++j) {
        const long together = CommonBits(bits_[a][i].data(), bits_[b][j].data(), words_);
        if (together * runs_ != counts_[a][i] * counts_[b][j]) return false;
      }
    }
    return true;
  }
  // Each pair of levels that occur is in n_i n_j / N > 0 runs, so the runs
  // hold them all.
  if (present_[a].size() * present_[b].size() > static_cast<std::size_t>(runs_)) return false;
  const std::size_t pa = Places(a), pb = Places(b);
  std::vector<long> table(pa * pb, 0);
  for (std::size_t r = 0; r < static_cast<std::size_t>(runs_); ++r) {
    ++table[PlaceOf(a, r) * pb + PlaceOf(b, r)];
  }
  for (std::size_t i = 0; i < pa; ++i) {
    for (std::size_t j = 0; j < pb; ++j) {
      if (table[i * pb + j] * runs_ != CountAt(a, i) * CountAt(b, j)) return false;
    }
  }
  return true;
}

}  // namespace l8
