// The sheet of confirmation runs: the runs made at chosen settings to test
// a prediction, with the same factor and response headers as the
// experiment's sheet (`run` and `order` ignored), in any number of rows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "base/stop_signal.h"
#include "doe/array_experiment.h"

namespace l8 {

// One row of the confirmation sheet.
struct ConfirmationRow {
  int row = 0;              // as the sheet reader counts rows: the header is row 1
  std::vector<int> levels;  // one level number (1-based) per factor of the experiment
  // Per response, in the order of the names given: its readings in the
  // order of its columns.
  std::vector<std::vector<double>> readings;
};

// Reads the confirmation sheet against `experiment` (its factors, found by
// name, and their level texts) and the responses named `responses`, the
// i-th with `reading_counts[i]` columns as in the experiment's sheet. The
// separator is `separator`, else found as for the experiment's sheet. Fails
// with a data error (one line, without the program's name): text that is
// not a sheet, a factor or response column missing, a row with another
// cell count, a level text that is not one of the factor's levels (naming
// the row, the factor and its levels), a reading that is empty or not a
// number, or no row. The stop flag, when given, is looked at on every row
// and every 64 KiB; raised, the reading ends with Status::Stopped.
Result<std::vector<ConfirmationRow>> ReadConfirmationSheet(
    std::string_view bytes, const ArrayExperiment& experiment,
    const std::vector<std::string>& responses, const std::vector<int>& reading_counts,
    std::optional<char> separator, StopSignal* stop = nullptr);

// The runs that `rows` give each of `responses` responses: per response, a
// run per row in sheet order, numbered from 1, at the row's levels and with
// that response's readings as its observations.
std::vector<std::vector<ArrayRun>> ConfirmationRuns(const std::vector<ConfirmationRow>& rows,
                                                    std::size_t responses);

}  // namespace l8
