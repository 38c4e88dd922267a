// Sheet checks: what an experiment read from a sheet must satisfy before it
// can be analysed: every run observed at least once, every factor with two
// levels or more, every two factors orthogonal (each pair of levels a, b in
// n_a * n_b / N runs).
#pragma once

#include "base/status.h"
#include "doe/array_experiment.h"
#include "sheet/sheet_layout.h"

namespace l8 {

// The first failed check as a data error, one line without the program's
// name (runs, then factors in letter order, then pairs of factors in letter
// order and their level pairs in level order); ok when all hold.
// REQUIRES: every run has a level between 1 and its factor's level count
// for every factor.
Status CheckSheetExperiment(const ArrayExperiment& experiment);

}  // namespace l8
