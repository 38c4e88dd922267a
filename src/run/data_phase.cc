// The data phase of a run, after the report headers: the measurement file
// read run by run with the rows of Tables 4.2, 4.3 and 4.4, the consistency
// check and the closing lines of those tables; then the S/N pass with the
// run log lines and the rows of Table 4.5.
#include "analysis/sn_ratios.h"
#include "report/data_tables.h"
#include "report/experimenter_log.h"
#include "report/factor_tables.h"
#include "run/run_phases.h"

namespace l8 {

Status RunDataPhase(RunState& state, ConsoleSession& console, ReportSet& reports) {
  ObservationTable& table = state.observations;
  ItemCursor& file = state.measurement_file;
  OutputStream& log = reports.Channel(7);

  console.Clear();
  if (state.TRACE) TraceDataFileBegins(state.design.TITLE, console);
  L8_RETURN_IF_ERROR(ReadMeasurementCounts(file, state.SN_KIND, state.TRACE, console, &table));

  for (int r = 1; r <= kRuns; ++r) {
    WriteTable42Row(state.l8, r, reports.Channel(2));
    WriteLogRows(state.design, state.l8, r, reports.Channel(3));
    L8_RETURN_IF_ERROR(ReadMeasurementRun(file, r, state.TRACE, console, log, &table));
    WriteTable44Row(table, r, reports.Channel(4));
  }
  if (state.TRACE) TraceDataFileOver(console);
  L8_RETURN_IF_ERROR(CheckConsistency(table, state.SN_KIND, console, log));

  WriteTable42Closing(reports.Channel(2));
  WriteLogClosing(state.design, reports.Channel(3));
  WriteTable44Closing(reports.Channel(4));
  log.Line(" ");

  for (int r = 1; r <= kRuns; ++r) {
    L8_RETURN_IF_ERROR(ComputeSnRatio(table, state.SN_KIND, r, &state.anova));
    WriteSnLogLine(table, state.anova, r, log);
    WriteTable45Row(state.l8, table, state.anova, r, reports.Channel(5));
  }
  WriteTable45Closing(reports.Channel(5));
  return Status::Ok();
}

}  // namespace l8
