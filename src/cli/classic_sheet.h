// The classic run's experiment as an analysis sheet (the format the
// `analyse` command reads, sheet/sheet_reader.h): `run`, the control factors
// in column order with their level names, then `y1` ... `yNOBS` with the
// values as measured. The i-th control factor stands in the i-th factor
// column, so the sheet reader gives it the i-th letter.
#pragma once

#include <optional>
#include <string>

#include "classic/experiment_design.h"
#include "classic/observation_table.h"

namespace l8 {

// Why the factors of `design` cannot be written as a sheet that reads back
// as the same experiment, in words that follow "--sheet FILE: "; none when
// they can. Names and level names are taken as the results document shows
// them (whole, blanks at the ends dropped, in UTF-8). A factor name is
// refused when it is empty, begins or ends with a tab (the reader would
// trim it), reads as another kind of column (`run` or `order` in any case,
// `y` or `Y` and one digit or more: sheet/column_headers.h) or repeats an
// earlier factor's name; a level name when it is empty, begins or ends
// with a tab, or is the other level's name too (the reader tells levels
// apart by their names).
std::optional<std::string> ClassicSheetProblem(const ExperimentDesign& design);

// The sheet of the experiment: a header row, then runs 1 to 8 of the L8 in
// standard order. Each observation is written as the shortest decimal of
// the single measured (what the results document stores for it). Lines end
// in LF; a field is quoted as csv_writer.h quotes it.
// REQUIRES: ClassicSheetProblem(design) is none, and every run holds its
// observations (a run whose data were read).
std::string ClassicSheetText(const ExperimentDesign& design, const ObservationTable& observations);

}  // namespace l8
