// Plain sheet reader: the common sheet, one that the sheet reader accepts
// and whose cells hold no doubled quote, read straight from its bytes:
// cells as views into the text, each observation converted into its run's
// array where it stands, no copy of a cell kept but the header's and the
// level texts. Whatever it does not read that way it leaves to the full
// reader (sheet_reader.cc), which then reads the sheet again and words the
// refusal, so the two agree on every sheet by construction: on a sheet it
// reads, the experiment is the one the full reader would return.
#pragma once

#include <optional>
#include <string_view>

#include "base/status.h"
#include "doe/array_experiment.h"
#include "sheet/sheet_reader.h"

namespace l8 {

// Reads `bytes` (a byte-order mark skipped; with `sep_line` its first line
// too) with the separator *options.separator and the trimmed ignored
// column names of `options`. Returns ok with *read set when read, ok with
// *read empty when the full reader must read the sheet, Status::Stopped
// when options.stop is raised (looked at on every row and every 64 KiB),
// and the refusal of CheckSheetExperiment when the runs read fail it.
Status ReadPlainSheet(std::string_view bytes, const SheetOptions& options, bool sep_line,
                      std::optional<ArrayExperiment>* read);

}  // namespace l8
