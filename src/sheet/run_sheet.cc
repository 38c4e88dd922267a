// The run sheet's rows, and the order of its runs.
#include "sheet/run_sheet.h"

#include <random>
#include <utility>

#include "sheet/column_headers.h"

namespace l8 {

// Fixes the order of the runs first, then walks that order to build the sheet, looking up each
// run's levels in the array by run number. Shuffling therefore moves whole rows: a run keeps its
// number and levels wherever it lands.
std::vector<int> RunOrder(int runs, std::optional<std::uint64_t> seed) {
  std::vector<int> order;
  for (int run = 1; run <= runs; ++run) order.push_back(run);
  if (!seed) return order;
  // Written out rather than std::shuffle, whose draws the standard leaves
  // to the library: a seed must give the same sheet everywhere.
  std::mt19937_64 engine(*seed);
  // The test sees i before it is lowered, so 8 runs give i = 7 down to 1, and an empty order ends
  // at once.
  for (std::size_t i = order.size(); i-- > 1;) {
    const std::size_t j = static_cast<std::size_t>(engine() % (i + 1));
    std::swap(order[i], order[j]);
  }
  return order;
}

std::vector<std::vector<std::string>> RunSheetRows(const OrthogonalArray& array,
                                                   const std::vector<PlannedFactor>& factors,
                                                   const std::vector<int>& columns, int repetitions,
                                                   std::optional<std::uint64_t> seed) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> header = {std::string(kRunHeader), std::string(kOrderHeader)};
  for (const PlannedFactor& factor : factors) header.push_back(factor.name);
  for (int y = 1; y <= repetitions; ++y) header.push_back(ResponseHeader(y));
  rows.push_back(std::move(header));
  const std::vector<int> order = RunOrder(array.Runs(), seed);
  for (std::size_t place = 0; place < order.size(); ++place) {
    const int run = order[place];
    std::vector<std::string> row = {std::to_string(run), std::to_string(place + 1)};
    for (std::size_t k = 0; k < factors.size(); ++k) {
      const int level = array.Level(run, columns[k]);
      // Levels count from 1, so level 2 takes levels[1].
      row.push_back(factors[k].levels[static_cast<std::size_t>(level - 1)]);
    }
    // The added strings are empty, which brings the row to the header's cell count: 2 + factors +
    // repetitions.
    row.resize(row.size() + static_cast<std::size_t>(repetitions));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace l8
