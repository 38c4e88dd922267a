// The catalogue of orthogonal arrays as a JSON document, the answer of
// `l8static arrays --json`.
#pragma once

#include <string>
#include <vector>

#include "doe/interaction_table.h"
#include "doe/orthogonal_array.h"

namespace l8 {

// One array as the catalogue shows it, with what is derived from its rows.
struct CatalogueEntry {
  const OrthogonalArray* array = nullptr;  // a catalogue array; lives for the whole program
  int free_dof = 0;                        // FreeDof(*array)
  std::vector<ColumnInteraction> interactions;  // InteractionTable(*array)
};

// {"arrays": [{"free_dof", "interactions": [{"carried_by", "clean",
// "columns": [i, j]}], "levels": [one level count per column], "name",
// "rows": [[one level per column] per run], "runs"}]}, the arrays in the
// order given, keys in alphabetical order, as the text JsonText writes.
std::string CatalogueJson(const std::vector<CatalogueEntry>& entries);

}  // namespace l8
