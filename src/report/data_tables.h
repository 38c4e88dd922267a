// Tables 4.4 (measured data at the test points, channel 4) and 4.5 (data
// summary by experiments, channel 5).
#pragma once

#include "analysis/anova_result.h"
#include "design/experiment_design.h"
#include "design/l8_array.h"
#include "measure/observation_table.h"
#include "report/output_stream.h"

namespace l8 {

void WriteTable44Header(const ObservationTable& table, OutputStream& out);
// Row of run r, using YMAX as it stands when the row is written.
void WriteTable44Row(const ObservationTable& table, int run, OutputStream& out);
void WriteTable44Closing(OutputStream& out);

void WriteTable45Header(const ExperimentDesign& design, const ObservationTable& table,
                        OutputStream& out);
void WriteTable45Row(const L8Array& array, const ObservationTable& table,
                     const AnovaResult& anova, int run, OutputStream& out);
void WriteTable45Closing(OutputStream& out);

}  // namespace l8
