// The results documents the page tests draw from: hand-made fixtures in
// tests/data, with the values the program computes for the bundled
// examples.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace l8 {

// tests/data/results_<name>.json parsed ("spld7" for the SPLD7 example).
nlohmann::json ResultsFixture(const std::string& name);

// The elements of `markup` that start with `opening` (e.g. "<td class=\"num sn\""),
// each up to the end of its start tag.
std::vector<std::string> StartTags(const std::string& markup, const std::string& opening);

// The texts of the elements whose start tag begins with `opening`: what
// stands between the end of the start tag and the next "<".
std::vector<std::string> ElementTexts(const std::string& markup, const std::string& opening);

}  // namespace l8
