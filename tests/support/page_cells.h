// Reading the tables of a page back for the tests: a table by its id, the
// cells of a row by its header, and a cell checked against the value of a
// results document that it shows, so that a page test compares the page
// with the document of the same analysis value by value.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace l8 {

// The markup of the <table> whose id is `id`, up to its end; "" when the
// page has none.
std::string TableMarkup(const std::string& page, const std::string& id);

// The texts of the <td> cells of the row of `table` whose header cell is
// exactly `header` (the row's <th scope="row">); empty when there is none.
std::vector<std::string> RowCells(const std::string& table, const std::string& header);

// Checks that `cell` shows `value` with `decimals` decimals: a number as
// itself, an interval [low, high] as "low to high", each within half a unit
// of its last decimal of the document's value, followed by `unit` ("" or
// " dB"); a null value as an en dash. GoogleTest failures name `what`.
void ExpectCellShows(const std::string& cell, const nlohmann::json& value, int decimals,
                     const std::string& what, const std::string& unit = "");

}  // namespace l8
