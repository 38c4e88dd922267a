// The L8 as the first OrthogonalArray, built from the table the classic
// kernel reads.
#include "doe/orthogonal_array.h"

#include "doe/l8_rows.h"

namespace l8 {

const OrthogonalArray& L8OrthogonalArray() {
  static const OrthogonalArray array = [] {
    OrthogonalArray built{"L8", std::vector<int>(kColumns, 2), {}};
    for (const auto& row : kL8Rows) built.rows.emplace_back(row.begin(), row.end());
    return built;
  }();
  return array;
}

}  // namespace l8
