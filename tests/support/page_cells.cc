// The page's cells read back as numbers and compared with a document.
#include "support/page_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "support/results_fixture.h"

namespace l8 {
namespace {

// Finds tables and rows in a page by plain text search and checks the text of a cell against a
// value. TableMarkup cuts out the table in which RowCells then looks for a row, and
// ExpectCellShows takes the unit off a cell and passes one number, or the two ends of an interval,
// to ExpectNumberShows. The searches need the markup spelled exactly as written here.
const char kEnDash[] = "\xE2\x80\x93";

// One number of a cell against one value of the document.
void ExpectNumberShows(const std::string& text, double value, int decimals,
                       const std::string& what) {
  char* end = nullptr;
  const double shown = std::strtod(text.c_str(), &end);
  // Text left after the number fails the check. An empty text also leaves end at the terminator,
  // so it needs its own test.
  ASSERT_TRUE(!text.empty() && *end == '\0') << what << ": \"" << text << "\" is no number";
  const std::size_t point = text.find('.');
  const int shown_decimals =
      point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  EXPECT_EQ(shown_decimals, decimals) << what << ": " << text;
  // With two decimals the allowance is 0.005; the tiny factor lets an exact half pass despite
  // binary rounding.
  EXPECT_LE(std::fabs(shown - value), 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9))
      << what << ": the page shows " << text << " for " << value;
}

}  // namespace

std::string TableMarkup(const std::string& page, const std::string& id) {
  const std::size_t start = page.find("<table id=\"" + id + "\"");
  if (start == std::string::npos) return "";
  return page.substr(start, page.find("</table>", start) - start);
}

std::vector<std::string> RowCells(const std::string& table, const std::string& header) {
  const std::size_t at = table.find("<th scope=\"row\">" + header + "</th>");
  if (at == std::string::npos) return {};
  return ElementTexts(table.substr(at, table.find("</tr>", at) - at), "<td");
}

void ExpectCellShows(const std::string& cell, const nlohmann::json& value, int decimals,
                     const std::string& what, const std::string& unit) {
  if (value.is_null()) {
    EXPECT_EQ(cell, kEnDash) << what;
    return;
  }
  // The length is compared first because the subtraction would wrap round for a cell shorter than
  // its unit.
  ASSERT_TRUE(cell.size() >= unit.size() && cell.compare(cell.size() - unit.size(), unit.size(),
                                                        unit) == 0)
      << what << ": \"" << cell << "\" does not end with \"" << unit << "\"";
  const std::string numbers = cell.substr(0, cell.size() - unit.size());
  if (!value.is_array()) {
    ExpectNumberShows(numbers, value.get<double>(), decimals, what);
    return;
  }
  ASSERT_EQ(value.size(), 2u) << what;
  const std::size_t to = numbers.find(" to ");
  ASSERT_NE(to, std::string::npos) << what << ": \"" << cell << "\" is no interval";
  ExpectNumberShows(numbers.substr(0, to), value[0].get<double>(), decimals, what + " (low)");
  // The 4 skips " to ": in "1.2 to 3.4" the separator is at 3, so the high end starts at 7.
  ExpectNumberShows(numbers.substr(to + 4), value[1].get<double>(), decimals, what + " (high)");
}

}  // namespace l8
