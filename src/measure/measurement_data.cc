// The data phase of the measurement file: the counts and the ideal value,
// the observations run by run with their echo on the run log, and the
// consistency check of the ideal value against the data.
#include <cmath>
#include <string>

#include "measure/observation_table.h"
#include "base/number_cells.h"
#include "base/number_text.h"
#include "base/output_stream.h"
#include "run/console_session.h"

namespace l8 {
namespace {

// YMAX and YMIN before the first observation.
constexpr float kYmaxStart = -1.0E+15f;
constexpr float kYminStart = 1.0E+15f;

bool WholeCountFromOne(float nobs) {
  return std::isfinite(nobs) && nobs >= 1.0f && std::floor(nobs) == nobs;
}

}  // namespace

void TraceDataFileBegins(const std::string& title, ConsoleSession& console) {
  OutputStream& out = console.out();
  out.Line(title);
  out.EndLine();
  out.Line(" DATA FILE BEGINS");
  out.Line(" ================");
  out.EndLine();
}

Status ReadMeasurementCounts(ItemCursor& file, int sn_kind, bool trace,
                             ConsoleSession& console, ObservationTable* table) {
  float nobs = 0;
  do {
    L8_RETURN_IF_ERROR(file.NextSingle(&nobs));
  } while (nobs == 0);
  table->NOBS = nobs;
  if (!WholeCountFromOne(nobs)) {
    return Status::FatalStop({"  INVALID NUMBER OF OBSERVATIONS PER EXPT =" + SingleText(nobs) + " ",
                              "  IT MUST BE A WHOLE NUMBER FROM 1 UP"});
  }

  L8_RETURN_IF_ERROR(file.NextSingle(&table->YIDEALIN));
  table->YIDEAL = sn_kind == 1 ? table->YIDEALIN : 0.0f;

  OutputStream& out = console.out();
  if (trace) {
    console.Pause(1);
    out.Number(table->NOBS).Text(" , ").Text(OBSCELL(table->YIDEALIN)).Tab(20);
    out.Line("'NUMBER OF VALUES FOR EACH EXPT and IDEAL VALUE, if any");
  } else {
    // The value as read, also when it is not in force.
    out.Text(" NUMBER OF OBSERVATIONS PER EXPT =").Number(table->NOBS);
    out.Text("  YIDEAL ").Text(table->QCNAME).Text(" =").Number(table->YIDEALIN).EndLine();
  }

  table->YMAX = kYmaxStart;
  table->YMIN = kYminStart;
  return Status::Ok();
}

Status ReadMeasurementRun(ItemCursor& file, int run, bool trace, ConsoleSession& console,
                          OutputStream& log, ObservationTable* table) {
  std::vector<float>& row = table->YOBS.at(run);
  std::vector<float>& measured = table->YMEASURED.at(run);
  row.assign(1, 0.0f);  // entry 0 unused
  measured.assign(1, 0.0f);
  // NOBS is a whole number from 1 up (checked with the counts); a double
  // counts every value a file could hold.
  for (double k = 1; k <= table->NOBS; k += 1) {
    float y = 0;
    L8_RETURN_IF_ERROR(file.NextSingle(&y));
    if (y >= table->YMAX) table->YMAX = y;
    if (y < table->YMIN) table->YMIN = y;

    log.Text(" ").Text(table->QCNAME).Text("(").Number(static_cast<float>(run));
    log.Text(",").Number(static_cast<float>(k)).Text(")=").Number(y).EndLine();

    if (trace) {
      OutputStream& out = console.out();
      if (k == 1) out.Text(table->QCNAME).Text(" = ");
      out.Number(y);
    }

    const float deviation = std::fabs(table->YIDEAL - y);
    // The tables rebuild the measured value as YIDEAL - v or YIDEAL + v;
    // neither may leave the single-precision range.
    const float rebuilt = std::fabs(table->YIDEAL) + deviation;
    if (!std::isfinite(deviation) || !std::isfinite(rebuilt)) {
      return Status::Error("Overflow in run " + std::to_string(run) + ", observation " +
                           std::to_string(static_cast<long long>(k)) +
                           ": its deviation from YIDEAL is out of range");
    }
    row.push_back(deviation);
    measured.push_back(y);
  }
  log.Line(" ");
  return Status::Ok();
}

void TraceDataFileOver(ConsoleSession& console) {
  OutputStream& out = console.out();
  out.EndLine();
  out.Line(" DATA FILE OVER");
  out.Line(" ==============");
  out.EndLine();
  console.Pause(10);
}

bool DataInconsistent(const ObservationTable& table, int sn_kind) {
  return sn_kind != 3 && table.YMIN < table.YIDEAL && table.YIDEAL < table.YMAX;
}

void WriteExtremesLine(const ObservationTable& table, OutputStream& out) {
  out.Text(" YMAX = ").Number(table.YMAX).Text(" , YMIN = ").Number(table.YMIN);
  out.Text("  AND  YIDEAL = ").Number(table.YIDEAL).EndLine();
}

Status CheckConsistency(const ObservationTable& table, int sn_kind, ConsoleSession& console,
                        OutputStream& log) {
  OutputStream& out = console.out();
  if (DataInconsistent(table, sn_kind)) {
    out.Line("  WARNING -- DATA INCONSISTENT -- ABORTING ");
    out.Line("  PROBABLY YOU HAVE GIVEN THE WRONG CHOICE OF S/N");
    WriteExtremesLine(table, out);
    console.Pause(0);
    return Status::FatalStop();
  }
  WriteExtremesLine(table, out);
  WriteExtremesLine(table, log);
  return Status::Ok();
}

float ShownValue(float yideal, float ymax, float v) {
  return yideal >= ymax ? std::fabs(yideal - v) : std::fabs(yideal + v);
}

}  // namespace l8
