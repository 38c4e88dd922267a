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
#include "base/stop_signal.h"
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

// The assignment found automatically. On a regular array (L4, L8, L16,
// L32, L9, L27; see doe/column_vectors.h) without interactions asked for,
// k factors take the first k unit columns when k <= m; with more, the
// factors take in increasing order the columns of the set of k columns that
// holds every unit column and has the least (A_3, A_4), A_3 first, ties
// going to the set whose sorted column list is smallest, when there are at
// most a million such sets to search. Otherwise (interactions asked for, an
// array of another kind, or too many sets) each factor in turn takes, among
// the columns that work with the factors before it, the one that on a
// regular array gives the placed vectors the largest rank, then adds the
// fewest words of length 3, then of length 4, then has the lowest number
// (on the other arrays: the lowest number); when a factor finds none, the
// assignments are searched depth first in that order, worked out again at
// each step, and the first that works is taken. `table` is
// InteractionTable(array).
//
// Fails with one line when no assignment works, naming the first factor
// the first pass could not place and why, or when the passes give up after
// a million placements (the line then says to give --columns). Both
// searches look at `stop` (null: never stopped) every 10,000 placements or
// sets and end as Status::Stopped once a stop signal has arrived.
Status AssignColumns(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
                     const AssignmentNeeds& needs, std::vector<int>* columns,
                     StopSignal* stop = nullptr);

// Checks an assignment by hand (`columns[k]`: 1-based column of factor k):
// fails with one line for a wrong count, an unknown or repeated column, a
// column of another level count, or an interaction that does not work, e.g.
// "A*B would be confounded with factor C (column 3)".
Status CheckColumns(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
                    const AssignmentNeeds& needs, const std::vector<int>& columns);

// The array `auto` stands for: among `candidates`, the one with the fewest
// runs, then the first in their order, on which AssignColumns finds an
// assignment; that array and its assignment. Fails with one line when none
// has one or a search gives up, and as Status::Stopped on a stop signal.
Status ChooseArray(const std::vector<OrthogonalArray>& candidates, const AssignmentNeeds& needs,
                   const OrthogonalArray** array, std::vector<int>* columns,
                   StopSignal* stop = nullptr);

}  // namespace l8
