// Whether a sheet already holds measurements: what keeps `design -o` from
// replacing a sheet the experimenter has begun to fill in.
#pragma once

#include <string>
#include <vector>

#include "sheet/csv_reader.h"

namespace l8 {

// Whether a header names a response column: `y` or `Y`, then digits (none
// too, so that a bare `y` counts, erring on the side of keeping a sheet).
// Blanks around it are ignored.
bool IsResponseColumnName(const std::string& header);

// Whether any cell below a response header of the first record holds
// anything but blanks; *where then says which, as "row 3, y2".
bool HoldsMeasuredValue(const std::vector<CsvRecord>& records, std::string* where);

}  // namespace l8
