// Array identity: which catalogue array, and which of its columns, an
// experiment read from a sheet is. The factors' level columns, in standard
// run order with levels numbered by first appearance, are compared with the
// columns of each candidate array of the same run count, numbered the same
// way; each factor in letter order takes the first unused column equal to
// its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "doe/array_experiment.h"
#include "doe/orthogonal_array.h"

namespace l8 {

struct ArrayIdentity {
  std::size_t candidate = 0;  // index of the array in the candidates
  std::string name;           // its name ("L9")
  std::vector<int> columns;   // the 1-based column of each factor, letter order
};

// The first of `candidates` (in their order) whose columns hold every factor
// of `experiment`; none when no candidate does.
std::optional<ArrayIdentity> IdentifyArray(const ArrayExperiment& experiment,
                                           const std::vector<OrthogonalArray>& candidates);

// Records `identity` in `experiment`: its array name and each factor's column.
void ApplyArrayIdentity(const ArrayIdentity& identity, ArrayExperiment* experiment);

}  // namespace l8
