// A sheet's measurements, looked for cell by cell under the response
// headers.
#include "sheet/sheet_measurements.h"

#include "sheet/column_headers.h"

namespace l8 {
namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  // For " y2 " first is 1 and the last non-blank is 2, so 2 - 1 + 1 = 2 characters are kept.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool HoldsMeasuredValue(const std::vector<CsvRecord>& records, std::string* where) {
  if (records.empty()) return false;
  const std::vector<std::string>& header = records.front().fields;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const std::vector<std::string>& cells = records[r].fields;
    // Records may differ in length: missing cells count as empty, and cells past the header's end
    // are passed over.
    for (std::size_t c = 0; c < header.size() && c < cells.size(); ++c) {
      // Any text counts, not just numbers, so "n/a" under a response header is enough.
      if (KindOfHeader(Trimmed(header[c])) == HeaderKind::kResponse && !Trimmed(cells[c]).empty()) {
        *where = "row " + std::to_string(records[r].row) + ", " + Trimmed(header[c]);
        return true;
      }
    }
  }
  // *where is left as it was.
  return false;
}

}  // namespace l8
