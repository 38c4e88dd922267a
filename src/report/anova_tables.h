// Tables 4.6 (analysis of variance, channel 6) and 4.9 (summary of factor
// effects, channel 9).
#pragma once

#include <array>
#include <string>

#include "analysis/anova_result.h"
#include "design/experiment_design.h"
#include "measure/observation_table.h"
#include "report/output_stream.h"
#include "run/status.h"

namespace l8 {

// FACTLABEL(i) = FACTCHAR(i) + "." + FACTNAME(i), i = 1 to 7.
std::array<std::string, 8> BuildFactorLabels(const ExperimentDesign& design);

void WriteTable46Header(const ObservationTable& table, OutputStream& out);
void WriteTable49Header(const ObservationTable& table, OutputStream& out);

}  // namespace l8
