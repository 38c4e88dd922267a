// The data phase of the run: the measurement file read run by run with the
// rows of Tables 4.2, 4.3 and 4.4, the run log and the trace echo, the stop
// for values left after the last run, the consistency check and the closing
// lines of those tables; then the S/N pass with the run log lines and the
// rows of Table 4.5.
#include "classic/sn_ratios.h"
#include "base/number_text.h"
#include "classic/measurement_data.h"
#include "classic/data_tables.h"
#include "classic/experimenter_log.h"
#include "classic/factor_tables.h"
#include "classic/observation_log.h"
#include "classic/run_phases.h"

namespace l8 {
namespace {

void TraceDataFileBegins(const std::string& title, OutputStream& out) {
  out.Line(title);
  out.EndLine();
  out.Line(" DATA FILE BEGINS");
  out.Line(" ================");
  out.EndLine();
}

void TraceDataFileOver(ConsoleSession& console) {
  OutputStream& out = console.out();
  out.EndLine();
  out.Line(" DATA FILE OVER");
  out.Line(" ==============");
  out.EndLine();
  console.Pause(10);
}

Status ReadCounts(RunState& state, ConsoleSession& console) {
  if (state.TRACE) TraceDataFileBegins(state.design.TITLE, console.out());
  CountsLines lines;
  L8_RETURN_IF_ERROR(
      ReadMeasurementCounts(state.measurement_file, state.SN_KIND, &state.observations, &lines));
  if (state.TRACE) {
    console.Pause(1);
    lines.echo.WriteTo(console.out());
  } else {
    lines.summary.WriteTo(console.out());
  }
  return Status::Ok();
}

// Reads run r; its values go to the run log (and with the trace on to the
// console, all runs on one console line) also when reading stops early.
Status ReadRun(RunState& state, int run, ConsoleSession& console, OutputStream& log,
               ValueLines* lines) {
  ObservationTable& table = state.observations;
  const Status read = ReadMeasurementRun(state.measurement_file, run, &table, lines);
  WriteObservationLines(table, run, log);
  if (state.TRACE) {
    const std::vector<float>& measured = table.YMEASURED.at(run);
    for (std::size_t k = 1; k < measured.size(); ++k) {
      if (k == 1) console.out().Text(table.QCNAME).Text(" = ");
      console.out().Number(measured[k]);
    }
  }
  L8_RETURN_IF_ERROR(read);
  log.Line(" ");
  return Status::Ok();
}

// The S/N characteristic in words, for an error line.
const char* CharacteristicWords(int sn_kind) {
  switch (sn_kind) {
    case 1: return "smaller-the-better";
    case 2: return "larger-the-better";
    case 3: return "nominal-the-best";
    case 4: return "mean";
    default: return "case 5";
  }
}

std::string InconsistentReason(const RunState& state) {
  const ObservationTable& table = state.observations;
  return state.DATNAME + ": the data are inconsistent with the S/N characteristic " +
         CharacteristicWords(state.SN_KIND) + ": the measured values, from " +
         BareNumberText(table.YMIN) + " to " + BareNumberText(table.YMAX) +
         ", lie on both sides of the ideal value " + BareNumberText(table.YIDEAL);
}

// Data inconsistent with the chosen characteristic: the warning lines and
// the extremes line, a wait for a key, then a fatal stop with no lines of
// its own (nothing goes to the run log). Consistent: the extremes line on
// the console and the run log.
Status CheckConsistency(const RunState& state, ConsoleSession& console, OutputStream& log) {
  OutputStream& out = console.out();
  if (DataInconsistent(state.observations, state.SN_KIND)) {
    out.Line("  WARNING -- DATA INCONSISTENT -- ABORTING ");
    out.Line("  PROBABLY YOU HAVE GIVEN THE WRONG CHOICE OF S/N");
    WriteExtremesLine(state.observations, out);
    console.Pause(0);
    return Status::FatalStop({}, InconsistentReason(state));
  }
  WriteExtremesLine(state.observations, out);
  WriteExtremesLine(state.observations, log);
  return Status::Ok();
}

}  // namespace

Status RunDataPhase(RunState& state, ConsoleSession& console, ReportSet& reports) {
  ObservationTable& table = state.observations;
  OutputStream& log = reports.Channel(7);

  console.Clear();
  L8_RETURN_IF_ERROR(ReadCounts(state, console));
  ValueLines lines;  // where the values stand, to name a line with too many or few
  for (int r = 1; r <= kRuns; ++r) {
    console.ThrowIfStopped();
    WriteTable42Row(state.l8, r, reports.Channel(2));
    WriteLogRows(state.design, state.l8, r, reports.Channel(3));
    L8_RETURN_IF_ERROR(ReadRun(state, r, console, log, &lines));
    WriteTable44Row(table, r, reports.Channel(4));
  }
  L8_RETURN_IF_ERROR(CheckNoValuesLeft(state.measurement_file, table, &lines));
  if (state.TRACE) TraceDataFileOver(console);
  L8_RETURN_IF_ERROR(CheckConsistency(state, console, log));

  WriteTable42Closing(reports.Channel(2));
  WriteLogClosing(state.design, reports.Channel(3));
  WriteTable44Closing(reports.Channel(4));
  log.Line(" ");

  for (int r = 1; r <= kRuns; ++r) {
    console.ThrowIfStopped();
    L8_RETURN_IF_ERROR(ComputeSnRatio(table, state.SN_KIND, r, &state.anova));
    WriteSnLogLine(table, state.anova, r, log);
    WriteTable45Row(state.l8, table, state.anova, r, reports.Channel(5));
  }
  WriteTable45Closing(reports.Channel(5));
  return Status::Ok();
}

}  // namespace l8
