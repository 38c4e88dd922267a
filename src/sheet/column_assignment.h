// The column assignment of a planned experiment: which column of an
// orthogonal array each factor goes to, so that every interaction asked for
// can be told apart from the factors and from the other interactions.
//
// A column assignment works when every factor has a column of its level
// count, no column holds two factors, and every interaction asked for, on
// the pair of its factors' columns, is clean (see doe/interaction_table.h)
// and has its carried_by columns free of factors and of the carried_by
// columns of the other interactions asked for (two interactions that share
// a column could not be told apart either).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/status.h"
#include "doe/interaction_table.h"
#include "doe/orthogonal_array.h"

namespace l8 {

// An interaction asked for, by the indices of its two factors (0-based,
// letter order; first < second).
struct FactorPair {
  int first = 0;
  int second = 0;
};

// What an assignment has to honour.
struct AssignmentNeeds {
  std::vector<int> level_counts;         // per factor, in letter order
  std::vector<FactorPair> interactions;  // in the order given
};

// "A*B", in the factor letters of doe/factor_letter.h.
std::string InteractionName(const FactorPair& pair);

// The assignment found automatically: each factor in turn on the lowest
// column of its level count that works with the factors before it (the
// greedy pass); when a factor finds none, the assignments are tried in
// lexicographic order of their columns and the first that works is taken
// (the greedy pass is the first path of that search, so its result is the
// search's first when it succeeds). `table` is InteractionTable(array).
// Fails with one line when no assignment works, naming the first factor
// the greedy pass could not place and why, or when the search gives up
// after a very large number of tries (the line then says to give --columns).
Status AssignColumns(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
                     const AssignmentNeeds& needs, std::vector<int>* columns);

// Checks an assignment by hand (`columns[k]`: 1-based column of factor k):
// fails with one line for a wrong count, an unknown or repeated column, a
// column of another level count, or an interaction that does not work, e.g.
// "A*B would be confounded with factor C (column 3)".
Status CheckColumns(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
                    const AssignmentNeeds& needs, const std::vector<int>& columns);

// The array `auto` stands for: among `candidates`, the one with the fewest
// runs, then the first in their order, on which AssignColumns finds an
// assignment; that array and its assignment. Fails with one line when none
// has one.
Status ChooseArray(const std::vector<OrthogonalArray>& candidates, const AssignmentNeeds& needs,
                   const OrthogonalArray** array, std::vector<int>* columns);

}  // namespace l8
