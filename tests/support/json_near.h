// Comparing a results document (or a part of one) with values computed
// independently: the same keys, the same nulls, whole numbers, booleans and texts
// equal, other numbers within 1e-12 relative.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace l8 {

// Checks `actual` against `expected` (GoogleTest failures name the path).
// Sums of squares and mean squares (keys ss, ms, error_ss, error_ms) may
// also differ by 1e-15 or by 1e-14 times the total_ss of the analysis they
// stand in (`total` above the first one), since a difference of sums of
// squares is accurate only relative to the total; percentages of the total
// (percent_raw, percent_pure, error_percent_pure) by 1e-12; F ratios and
// p-values, which divide by an error mean square, agree within 1e-11
// relative. A "note" or a pooling
// "reason" is checked for being there or not; its words are the program's.
// `key` is the key `actual` stands under.
void ExpectNear(const nlohmann::json& actual, const nlohmann::json& expected,
                const std::string& path, const std::string& key = "", double total = 0);

// The `runs` of an analysis document without their "missing" counts, which
// the reference leaves out: each count is first checked to be the number of
// the run's null observations.
nlohmann::json RunsWithoutMissingCounts(const nlohmann::json& runs);

}  // namespace l8
