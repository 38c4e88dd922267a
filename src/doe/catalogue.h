// The catalogue of orthogonal arrays the program offers beside the classic
// L8: L4, L8, L9, L12, L16, L16b, L18, L27, L32 and L36, each with its rows
// in standard order and its columns numbered as the public design library
// prints them.
#pragma once

#include <string_view>
#include <vector>

#include "doe/orthogonal_array.h"

namespace l8 {

// Every array of the catalogue, in the order above. The L8 is the one built
// from the classic table (L8OrthogonalArray()). Built on first use; the
// vector and its arrays live for the whole program.
const std::vector<OrthogonalArray>& Catalogue();

// The catalogue array whose name equals `name` in any case ("l16B" finds
// "L16b"), or nullptr when there is none.
const OrthogonalArray* FindArray(std::string_view name);

// The degrees of freedom the columns leave free:
// runs - 1 - sum over the columns of (levels - 1).
int FreeDof(const OrthogonalArray& array);

}  // namespace l8
