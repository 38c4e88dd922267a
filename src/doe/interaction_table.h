// The interaction table of an orthogonal array: for every pair of columns,
// which other columns carry their interaction and whether the interaction
// can be told apart from every remaining column. Derived from the array's
// rows alone.
#pragma once

#include <vector>

#include "doe/orthogonal_array.h"

namespace l8 {

struct ColumnInteraction {
  int first = 0;   // the pair's lower column, 1-based
  int second = 0;  // the pair's higher column (first < second)
  // The other columns whose level in each run is a function of the pair's
  // levels in that run, in increasing order (none for a pair that spreads
  // its interaction over the array, as in the L12).
  std::vector<int> carried_by;
  // True when the interaction (the contrasts of the first x second cell
  // means, less the two main effects) is orthogonal to every column other
  // than first, second and carried_by: a factor there leaves it unbiased.
  bool clean = false;
};

// Every pair (i, j), i < j, of the array's columns in order: (1,2), (1,3),
// ..., (1,n), (2,3), ... The array is taken to be of strength two.
std::vector<ColumnInteraction> InteractionTable(const OrthogonalArray& array);

// The entry of `table` for columns i and j, given in either order. Throws
// std::out_of_range when the table has no such pair (i == j, or a column
// outside the array).
const ColumnInteraction& Interaction(const std::vector<ColumnInteraction>& table, int i, int j);

}  // namespace l8
