// The run sheet of a planned experiment: one row per run of the array, in
// standard order or shuffled, with the level texts of each factor and empty
// response cells for the experimenter to fill in. The rows are fields; the
// CSV writer turns them into bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "doe/orthogonal_array.h"

namespace l8 {

// A factor of the plan: its name (the sheet's column header) and its level
// texts, level 1 first.
struct PlannedFactor {
  std::string name;
  std::vector<std::string> levels;
};

// The order the runs are carried out in: run numbers (1-based, standard
// order) in sheet order. Without a seed, 1 ... runs. With one, the standard
// order shuffled by Fisher-Yates from the last position down: for i = runs
// - 1 down to 1, j = engine() mod (i + 1) with engine a
// std::mt19937_64(seed), positions i and j swapped.
std::vector<int> RunOrder(int runs, std::optional<std::uint64_t> seed);

// The sheet as rows of fields: the header `run`, `order`, the factor names
// in letter order, `y1` ... `yN` (N = repetitions); then one row per run in
// the order of RunOrder: its run number, its place in that order (1 ...
// runs), the level text of each factor on its column (`columns[k]` is the
// 1-based column of factor k), and N empty cells. Expects a column and
// enough level texts for every factor.
std::vector<std::vector<std::string>> RunSheetRows(const OrthogonalArray& array,
                                                   const std::vector<PlannedFactor>& factors,
                                                   const std::vector<int>& columns, int repetitions,
                                                   std::optional<std::uint64_t> seed);

}  // namespace l8
