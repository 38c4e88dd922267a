// The texts of an analysis shared by both pages.
#include "page/statistics_text.h"

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"

namespace l8 {

// Small formatters that return text or cells and keep no state. An absent interval or value yields
// an empty string, which callers turn into a dash or drop.
std::string IntervalText(const std::optional<ArrayInterval>& interval, int decimals) {
  if (!interval) return "";
  return FixedDecimals((*interval)[0], decimals) + " to " + FixedDecimals((*interval)[1], decimals);
}

std::string ConfidenceText(double confidence) {
  // Two fixed decimals ensure a point, where the stripping of zeros stops: 100.00 becomes "100."
  // and then "100", not "1".
  std::string text = FixedDecimals(confidence * 100, 2);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + " %";
}

std::string SummaryFact(const std::string& term, const std::string& value) {
  if (value.empty()) return "";
  return "<dt>" + XmlEscape(term) + "</dt><dd>" + XmlEscape(value) + "</dd>\n";
}

HtmlRow AnovaHeadRow() {
  return {HeaderCell("Source"), HeaderCell("DF"), HeaderCell("SS"),    HeaderCell("MS"),
          HeaderCell("F"),      HeaderCell("p"),  HeaderCell("Raw %"), HeaderCell("Pure %")};
}

}  // namespace l8
