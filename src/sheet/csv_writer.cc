// RFC 4180 text from records, quoting only the fields that need it.
#include "sheet/csv_writer.h"

namespace l8 {

// Builds the text from the inside out: a row becomes a line, and each of its fields is quoted on
// its own before being joined.
std::string CsvField(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (char c : field) {
    // The extra quote goes in ahead of the character itself, so 5" comes out as "5""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(fields[i]);
  }
  line += '\n';
  return line;
}

std::string CsvText(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const auto& row : rows) text += CsvLine(row);
  return text;
}

}  // namespace l8
