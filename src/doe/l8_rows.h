// The standard L8 orthogonal array (eight runs, seven two-level columns),
// built into the program as one table: the first array of the catalogue.
#pragma once

#include <array>

namespace l8 {

inline constexpr int kRuns = 8;
inline constexpr int kColumns = 7;

// The array: kL8Rows[r - 1][c - 1] is the level (1 or 2) of column c in
// run r. Every column has four runs at each level, and every pair of
// columns shows each pair of levels in exactly two runs.
inline constexpr std::array<std::array<int, kColumns>, kRuns> kL8Rows = {{
    {1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 2, 2, 2, 2},
    {1, 2, 2, 1, 1, 2, 2},
    {1, 2, 2, 2, 2, 1, 1},
    {2, 1, 2, 1, 2, 1, 2},
    {2, 1, 2, 2, 1, 2, 1},
    {2, 2, 1, 1, 2, 2, 1},
    {2, 2, 1, 2, 1, 1, 2},
}};

// Level (1 or 2) of column c in run r; r = 1 to 8, c = 1 to 7.
constexpr int L8Level(int run, int column) { return kL8Rows[run - 1][column - 1]; }

}  // namespace l8
