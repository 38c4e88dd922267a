// The catalogue of orthogonal arrays as text for people, the answer of
// `l8static arrays` and `l8static arrays NAME`. Not a format for scripts
// (they read --json): the layout may change.
#pragma once

#include <string>
#include <vector>

#include "results/catalogue_json.h"

namespace l8 {

// A heading, then one line per array: its name, runs, the level counts of
// its columns (as "1 x 2, 7 x 3 levels") and its free degrees of freedom.
std::string CatalogueText(const std::vector<CatalogueEntry>& entries);

// One array: a line with its shape, its rows in standard order, then one
// line per pair of columns naming the columns that carry its interaction
// and whether it is clean.
std::string ArrayText(const CatalogueEntry& entry);

}  // namespace l8
