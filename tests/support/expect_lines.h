// Whole-line checks for the tests of console and report lines: blanks made
// visible, lists of lines compared one by one, and a line built from texts
// at given columns.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace l8 {

// Shows blanks as '~' so that a failing comparison of lines is readable.
std::string Visible(const std::string& line);

// Compares two lists of lines one by one, blanks shown as '~' on failure;
// a missing or an extra line fails too. `what` names the lines.
void ExpectLines(const std::vector<std::string>& actual,
                 const std::vector<std::string>& expected, const std::string& what = "lines");

// A line holding each text starting at its column (counting from 1), blanks
// between. Columns must increase and leave room for the text before.
std::string Row(const std::vector<std::pair<int, std::string>>& items);

}  // namespace l8
