// ArrayExperiment: an experiment on any orthogonal array, as an analysis
// sheet describes it: the factors with their level names and, per run in the
// array's standard order, each factor's level and the observations measured.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace l8 {

struct ArrayFactor {
  std::string letter;                    // "A", "B", ..., "Z", "AA", ...
  std::string name;                      // the column header, whole
  std::vector<std::string> level_names;  // level 1 first, numbered by first appearance
  std::optional<int> column;             // the array column it stands in, when known
};

struct ArrayRun {
  int run = 0;                                     // 1-based, standard order
  std::vector<int> levels;                         // one level (1-based) per factor
  std::vector<double> observations;  // one per response column; NaN for an empty cell
  int sheet_row = 0;  // the row of the sheet it was read from (header = 1), for messages; 0 if none
};

// Whether an observation was measured: an empty cell is held as NaN, and a
// reading, which is always finite, is never NaN.
inline bool Observed(double y) { return !std::isnan(y); }

// The value held for an empty cell.
inline constexpr double kNotObserved = std::numeric_limits<double>::quiet_NaN();

struct ArrayExperiment {
  std::vector<ArrayFactor> factors;  // in letter order
  std::vector<std::string> response_names;  // "y1", "y2", ... as headed
  std::vector<ArrayRun> runs;        // in standard order, run 1 first
  // The catalogue array the sheet was identified as, when it was.
  std::optional<std::string> array_name;
  char separator = ',';  // what separates the sheet's cells: ',', ';' or '\t'
};

// The magnitudes of a reading (other than 0) and of a gauge's resolution
// that are analysed: beyond them squares and sums of squares leave the
// range of a double.
inline constexpr double kSmallestMagnitude = 1e-100;
inline constexpr double kLargestMagnitude = 1e100;

// The number of levels of factor `factor` (0-based, in letter order).
inline int LevelCount(const ArrayExperiment& experiment, std::size_t factor) {
  return static_cast<int>(experiment.factors[factor].level_names.size());
}

}  // namespace l8
