// The data phase of the run: the measurement file read run by run with the
// rows of Tables 4.2, 4.3 and 4.4, the run log and the trace echo, the stop
// for values left after the last run, the consistency check and the closing
// lines of those tables; then the S/N pass with the run log lines and the
// rows of Table 4.5.
#include <string>
#include <utility>
#include <vector>

#include "classic/data_tables.h"
#include "classic/experimenter_log.h"
#include "classic/factor_tables.h"
#include "classic/measurement_data.h"
#include "classic/number_text.h"
#include "classic/observation_log.h"
#include "classic/run_phases.h"
#include "classic/sn_ratios.h"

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

Status ReadCounts(const std::string& title, int16_t sn_kind, bool trace, ItemCursor& file,
                  ObservationTable* table, ConsoleSession& console) {
  if (trace) TraceDataFileBegins(title, console.out());
  CountsLines lines;
  L8_RETURN_IF_ERROR(ReadMeasurementCounts(file, sn_kind, table, &lines));
  if (trace) {
    console.Pause(1);
    lines.echo.WriteTo(console.out());
  } else {
    lines.summary.WriteTo(console.out());
  }
  return Status::Ok();
}

// Reads run r into *table; its values go to the run log (and with the trace
// on to the console, all runs on one console line) also when reading stops
// early.
Status ReadRun(ItemCursor& file, int run, bool trace, ObservationTable* table,
               ConsoleSession& console, OutputStream& log, ValueLines* lines) {
  const Status read = ReadMeasurementRun(file, run, table, lines);
  WriteObservationLines(*table, run, log);
  if (trace) {
    const std::vector<float>& measured = table->YMEASURED.at(run);
    for (std::size_t k = 1; k < measured.size(); ++k) {
      if (k == 1) console.out().Text(table->QCNAME).Text(" = ");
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

std::string InconsistentReason(const std::string& file_name, const ObservationTable& table,
                               int sn_kind) {
  return file_name + ": the data are inconsistent with the S/N characteristic " +
         CharacteristicWords(sn_kind) + ": the measured values, from " +
         BareNumberText(table.YMIN) + " to " + BareNumberText(table.YMAX) +
         ", lie on both sides of the ideal value " + BareNumberText(table.YIDEAL);
}

// Data inconsistent with the chosen characteristic: the warning lines and
// the extremes line, a wait for a key, then a fatal stop with no lines of
// its own (nothing goes to the run log). Consistent: the extremes line on
// the console and the run log.
Status CheckConsistency(const std::string& file_name, const ObservationTable& table,
                        int16_t sn_kind, ConsoleSession& console, OutputStream& log) {
  OutputStream& out = console.out();
  if (DataInconsistent(table, sn_kind)) {
    out.Line("  WARNING -- DATA INCONSISTENT -- ABORTING ");
    out.Line("  PROBABLY YOU HAVE GIVEN THE WRONG CHOICE OF S/N");
    WriteExtremesLine(table, out);
    console.Pause(0);
    return Status::FatalStop({}, InconsistentReason(file_name, table, sn_kind));
  }
  WriteExtremesLine(table, out);
  WriteExtremesLine(table, log);
  return Status::Ok();
}

// The S/N pass over the complete table, with the run log lines and the
// rows of Table 4.5.
Result<AnovaResult> ComputeSnRatios(const L8Array& array, const ObservationTable& table,
                                    int16_t sn_kind, ConsoleSession& console,
                                    ReportSet& reports) {
  AnovaResult sn_ratios;
  for (int r = 1; r <= kRuns; ++r) {
    L8_RETURN_IF_ERROR(console.CheckStop());
    L8_RETURN_IF_ERROR(ComputeSnRatio(table, sn_kind, r, &sn_ratios));
    WriteSnLogLine(table, sn_ratios, r, reports.Channel(7));
    WriteTable45Row(array, table, sn_ratios, r, reports.Channel(5));
  }
  WriteTable45Closing(reports.Channel(5));
  return sn_ratios;
}

}  // namespace

Result<MeasuredRuns> RunDataPhase(const ExperimentDesign& design, const L8Array& array,
                                  int16_t sn_kind, bool trace, MeasurementFile measurement,
                                  ConsoleSession& console, ReportSet& reports) {
  ItemCursor& file = measurement.items;
  ObservationTable table = std::move(measurement.header);
  OutputStream& log = reports.Channel(7);

  console.Clear();
  L8_RETURN_IF_ERROR(ReadCounts(design.TITLE, sn_kind, trace, file, &table, console));
  ValueLines lines;  // where the values stand, to name a line with too many or few
  for (int r = 1; r <= kRuns; ++r) {
    L8_RETURN_IF_ERROR(console.CheckStop());
    WriteTable42Row(array, r, reports.Channel(2));
    WriteLogRows(design, array, r, reports.Channel(3));
    L8_RETURN_IF_ERROR(ReadRun(file, r, trace, &table, console, log, &lines));
    WriteTable44Row(table, r, reports.Channel(4));
  }
  L8_RETURN_IF_ERROR(CheckNoValuesLeft(file, table, &lines));
  if (trace) TraceDataFileOver(console);
  L8_RETURN_IF_ERROR(CheckConsistency(measurement.name, table, sn_kind, console, log));

  WriteTable42Closing(reports.Channel(2));
  WriteLogClosing(design, reports.Channel(3));
  WriteTable44Closing(reports.Channel(4));
  log.Line(" ");

  L8_ASSIGN_OR_RETURN(AnovaResult sn_ratios,
                      ComputeSnRatios(array, table, sn_kind, console, reports));
  return MeasuredRuns{std::move(table), std::move(sn_ratios)};
}

}  // namespace l8
