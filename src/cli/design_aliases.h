// The lines `design` shows under its assignment line: the columns where a
// factor, or an interaction asked for, is mixed up with two-factor
// interactions that were not asked for, and how many distinct settings of
// the factors the runs hold.
#pragma once

#include <string>
#include <vector>

#include "doe/interaction_table.h"
#include "doe/orthogonal_array.h"
#include "sheet/column_assignment.h"

namespace l8 {

// The lines, each without a line end, for the factors on `columns`
// (`columns[k]`: the 1-based column of factor k) with the interactions
// `asked`; `table` is InteractionTable(array).
//
// On an array whose every pair of columns has its interaction carried by
// other columns (L4, L8, L16, L32, L9, L27, L16b): one line per column, in
// column order, that holds a factor or carries an asked interaction and
// also carries two-factor interactions of the factors that were not asked
// for, or that holds neither and carries two or more of them:
// "  column 6: D = A*E = B*C", "  column 3: A*B (asked) = C*E"; the
// interactions in letter order of their first factor, then their second.
// The last line is "  runs: 8 distinct settings of 16": the distinct
// rows of the factors' columns. On the other arrays (L12, L18, L36) the one
// line "  two-factor interactions on L18 are spread over other columns (see
// l8static arrays L18)".
std::vector<std::string> AliasLines(const OrthogonalArray& array,
                                    const std::vector<ColumnInteraction>& table,
                                    const std::vector<int>& columns,
                                    const std::vector<FactorPair>& asked);

}  // namespace l8
