// CSV writer: records as RFC 4180 text, the way the run sheets are written.
// Lines end in LF; a field is quoted only when it holds a comma, a double
// quote or a line end (CR or LF), and a quote inside it is doubled. Nothing
// else is changed: blanks are kept as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace l8 {

// One field as it stands in a line: `field` itself, or in double quotes
// with each quote doubled when it holds a comma, a quote, CR or LF.
std::string CsvField(std::string_view field);

// One record: its fields joined by commas, then LF. No field gives "\n";
// note that a record of one empty field also gives "\n", which a reader
// takes for an empty line.
std::string CsvLine(const std::vector<std::string>& fields);

// The records one after the other, each as CsvLine writes it (so the text
// ends in LF unless `rows` is empty).
std::string CsvText(const std::vector<std::vector<std::string>>& rows);

}  // namespace l8
