// The parts of an analysis that both pages show alike (the report page of a
// classic run and the page of an analysis of any array): an interval, a
// confidence level, an entry of the summary's facts and the head row of an
// analysis-of-variance table.
#pragma once

#include <optional>
#include <string>

#include "analysis/array_analysis_result.h"
#include "page/html_table.h"

namespace l8 {

// "a to b" with `decimals` decimals (rounded as FixedDecimals rounds), or
// "" without an interval.
std::string IntervalText(const std::optional<ArrayInterval>& interval, int decimals);

// A confidence level as a percentage with up to two decimals and no
// trailing zeros: 0.95 gives "95 %", 0.995 "99.5 %".
std::string ConfidenceText(double confidence);

// One entry of a summary's list of facts, "<dt>term</dt><dd>value</dd>"
// and a line end, both escaped; "" when `value` is empty.
std::string SummaryFact(const std::string& term, const std::string& value);

// The header row of an analysis-of-variance table: Source, DF, SS, MS, F,
// p, Raw % and Pure %.
HtmlRow AnovaHeadRow();

}  // namespace l8
