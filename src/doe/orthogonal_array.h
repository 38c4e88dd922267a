// OrthogonalArray: a table of runs by columns whose every column shows each
// of its levels equally often and whose every pair of columns shows each pair
// of levels equally often. The standard L8 is the first array built; the
// catalogue (catalogue.h) holds the others.
#pragma once

#include <string>
#include <vector>

namespace l8 {

struct OrthogonalArray {
  std::string name;         // "L8", "L16b", ...
  std::vector<int> levels;  // level count of each column, column 1 first
  // rows[r][c]: the level (1 to levels[c]) of column c + 1 in run r + 1, in
  // the array's standard order.
  std::vector<std::vector<int>> rows;

  int Runs() const { return static_cast<int>(rows.size()); }
  int Columns() const { return static_cast<int>(levels.size()); }
  // Level of column `column` (1-based) in run `run` (1-based).
  int Level(int run, int column) const { return rows[run - 1][column - 1]; }
};

// The standard L8 as an OrthogonalArray, built from the one table of
// l8_rows.h.
const OrthogonalArray& L8OrthogonalArray();

}  // namespace l8
