// Whether a sheet already holds measurements: what keeps `design -o` from
// replacing a sheet the experimenter has begun to fill in.
#pragma once

#include <string>
#include <vector>

#include "sheet/csv_reader.h"

namespace l8 {

// Whether any cell below a response header of the first record (a header
// the sheet reader takes for a response, sheet/column_headers.h, once
// trimmed of blanks) holds anything but blanks; *where then says which, as
// "row 3, y2".
bool HoldsMeasuredValue(const std::vector<CsvRecord>& records, std::string* where);

}  // namespace l8
