// The catalogue built from the printed rows: each digit becomes a level,
// each column's level count is its highest level (every column shows all
// its levels), and the L18's six-level first column becomes two columns.
#include "doe/catalogue.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "doe/catalogue_rows.h"

namespace l8 {
namespace {

constexpr std::string_view kCatalogueOrder[] = {"L4",   "L8",  "L9",  "L12", "L16",
                                                "L16b", "L18", "L27", "L32", "L36"};

// The L18 prints a six-level column for the pair of its columns 1 and 2:
// level v stands for column 1 at (v - 1) / 3 + 1 and column 2 at
// (v - 1) % 3 + 1, so 1 -> (1,1), 2 -> (1,2), 3 -> (1,3), 4 -> (2,1), ...
std::vector<int> SplitSixLevelColumn(const std::vector<int>& row) {
  std::vector<int> split{(row[0] - 1) / 3 + 1, (row[0] - 1) % 3 + 1};
  split.insert(split.end(), row.begin() + 1, row.end());
  return split;
}

OrthogonalArray FromPublished(std::string_view name) {
  OrthogonalArray array{std::string(name), {}, {}};
  for (std::string_view text : PublishedRows(name)) {
    std::vector<int> row;
    for (char digit : text) row.push_back(digit - '0');
    array.rows.push_back(name == "L18" ? SplitSixLevelColumn(row) : row);
  }
  array.levels.assign(array.rows.front().size(), 0);
  for (const std::vector<int>& row : array.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      array.levels[c] = std::max(array.levels[c], row[c]);
    }
  }
  return array;
}

bool SameNameInAnyCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

const std::vector<OrthogonalArray>& Catalogue() {
  static const std::vector<OrthogonalArray> arrays = [] {
    std::vector<OrthogonalArray> built;
    for (std::string_view name : kCatalogueOrder) {
      built.push_back(name == "L8" ? L8OrthogonalArray() : FromPublished(name));
    }
    return built;
  }();
  return arrays;
}

const OrthogonalArray* FindArray(std::string_view name) {
  for (const OrthogonalArray& array : Catalogue()) {
    if (SameNameInAnyCase(array.name, name)) return &array;
  }
  return nullptr;
}

int FreeDof(const OrthogonalArray& array) {
  int free = array.Runs() - 1;
  for (int levels : array.levels) free -= levels - 1;
  return free;
}

}  // namespace l8
