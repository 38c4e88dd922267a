// The data phase of the measurement file: the counts and the ideal value,
// and the observations run by run, with their checks.
#include "measure/measurement_data.h"

#include <cmath>
#include <string>

#include "base/number_cells.h"
#include "base/number_text.h"

namespace l8 {
namespace {

// YMAX and YMIN before the first observation.
constexpr float kYmaxStart = -1.0E+15f;
constexpr float kYminStart = 1.0E+15f;

bool WholeCountFromOne(float nobs) {
  return std::isfinite(nobs) && nobs >= 1.0f && std::floor(nobs) == nobs;
}

std::string ObservationOf(long long k, int run) {
  return "observation " + std::to_string(k) + " of experiment " + std::to_string(run);
}

Status NotANumber(long long k, int run, const std::string& written) {
  return Status::FatalStop({"  OBSERVATION " + std::to_string(k) + " OF EXPERIMENT " +
                                std::to_string(run) + " IS NOT A NUMBER: \"" + written + "\"",
                            "  PLEASE CORRECT IT IN THE .DAT INPUT FILE"});
}

}  // namespace

Status ReadMeasurementCounts(ItemCursor& file, int sn_kind, ObservationTable* table,
                             CountsLines* lines) {
  float nobs = 0;
  do {
    L8_RETURN_IF_ERROR(file.NextSingle(&nobs, "the number of observations per experiment"));
  } while (nobs == 0);
  table->NOBS = nobs;
  if (!WholeCountFromOne(nobs)) {
    return Status::FatalStop({"  INVALID NUMBER OF OBSERVATIONS PER EXPT =" + SingleText(nobs) + " ",
                              "  IT MUST BE A WHOLE NUMBER FROM 1 UP"});
  }

  L8_RETURN_IF_ERROR(file.NextSingle(&table->YIDEALIN, "the ideal value"));
  table->YIDEAL = sn_kind == 1 ? table->YIDEALIN : 0.0f;

  *lines = CountsLines();
  lines->summary.Text(" NUMBER OF OBSERVATIONS PER EXPT =").Number(table->NOBS)
      .Text("  YIDEAL ").Text(table->QCNAME).Text(" =").Number(table->YIDEALIN);
  lines->echo.Number(table->NOBS).Text(" , ").Text(OBSCELL(table->YIDEALIN)).Tab(20)
      .Text("'NUMBER OF VALUES FOR EACH EXPT and IDEAL VALUE, if any");

  table->YMAX = kYmaxStart;
  table->YMIN = kYminStart;
  return Status::Ok();
}

Status ReadMeasurementRun(ItemCursor& file, int run, ObservationTable* table) {
  std::vector<float>& row = table->YOBS.at(run);
  std::vector<float>& measured = table->YMEASURED.at(run);
  row.assign(1, 0.0f);  // entry 0 unused
  measured.assign(1, 0.0f);
  // NOBS is a whole number from 1 up (checked with the counts); a double
  // counts every value a file could hold.
  for (double k = 1; k <= table->NOBS; k += 1) {
    const long long number = static_cast<long long>(k);
    float y = 0;
    std::string written;
    bool is_number = false;
    L8_RETURN_IF_ERROR(
        file.NextStrictSingle(&y, &written, &is_number, ObservationOf(number, run)));
    if (!is_number) return NotANumber(number, run, written);
    if (y >= table->YMAX) table->YMAX = y;
    if (y < table->YMIN) table->YMIN = y;
    measured.push_back(y);

    const float deviation = std::fabs(table->YIDEAL - y);
    // The tables rebuild the measured value as YIDEAL - v or YIDEAL + v;
    // neither may leave the single-precision range.
    const float rebuilt = std::fabs(table->YIDEAL) + deviation;
    if (!std::isfinite(deviation) || !std::isfinite(rebuilt)) {
      const std::string name = file.name().empty() ? "the input file" : file.name();
      return Status::Error(name + ": " + ObservationOf(number, run) +
                           " is too far from the ideal value");
    }
    row.push_back(deviation);
  }
  return Status::Ok();
}

}  // namespace l8
