// The data phase of the measurement file: the counts and the ideal value,
// and the observations run by run, with their checks.
#include "classic/measurement_data.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "classic/number_cells.h"
#include "classic/number_text.h"

namespace l8 {
namespace {

// YMAX and YMIN before the first observation.
constexpr float kYmaxStart = -1.0E+15f;
constexpr float kYminStart = 1.0E+15f;

bool WholeCountFromOne(float nobs) {
  return std::isfinite(nobs) && nobs >= 1.0f && std::floor(nobs) == nobs;
}

// NOBS as a whole count; a count beyond what a file could hold is cut to
// the largest one (no line holds that many values).
long long CountOf(float nobs) {
  constexpr float kLargest = 9.0e18f;
  return nobs >= kLargest ? static_cast<long long>(kLargest) : static_cast<long long>(nobs);
}

// The run whose last observation ends the data.
constexpr int kLastRun = 8;

constexpr const char* kCorrectIt = "  PLEASE CORRECT IT IN THE .DAT INPUT FILE";

std::string FileName(const ItemCursor& file) {
  return file.name().empty() ? "the input file" : file.name();
}

std::string ObservationOf(long long k, int run) {
  return "observation " + std::to_string(k) + " of experiment " + std::to_string(run);
}

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

Status NotANumber(const ItemCursor& file, long long k, int run, const std::string& written) {
  return Status::FatalStop({"  OBSERVATION " + std::to_string(k) + " OF EXPERIMENT " +
                                std::to_string(run) + " IS NOT A NUMBER: \"" + written + "\"",
                            kCorrectIt},
                           FileName(file) + ": " + ObservationOf(k, run) + " is not a number: \"" +
                               written + "\"");
}

// The file ended before the last observation: with the one odd line of a
// layout of one run a line, that line is named, as it is what to correct.
Status EndedEarly(const ItemCursor& file, const ValueLines* lines, long long nobs,
                  Status ended) {
  const std::optional<OddLine> odd = lines ? lines->FindOddLine(nobs) : std::nullopt;
  if (!odd) return ended;
  return Status::Error(FileName(file) + " " + DescribeOddLine(*odd));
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
                              "  IT MUST BE A WHOLE NUMBER FROM 1 UP"},
                             FileName(file) + ": the number of observations per experiment is " +
                                 BareNumberText(nobs) + ", not a whole number from 1 up");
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

Status ReadMeasurementRun(ItemCursor& file, int run, ObservationTable* table,
                          ValueLines* lines) {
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
    const bool at_end = file.AtEnd();
    const Status read = file.NextStrictSingle(&y, &written, &is_number, ObservationOf(number, run));
    if (!read.ok() && at_end) {
      return EndedEarly(file, lines, CountOf(table->NOBS), read);
    }
    L8_RETURN_IF_ERROR(read);
    if (!is_number) return NotANumber(file, number, run, written);
    if (lines) lines->Add(file.LineOfLastItem());
    if (y >= table->YMAX) table->YMAX = y;
    if (y < table->YMIN) table->YMIN = y;
    measured.push_back(y);

    const float deviation = std::fabs(table->YIDEAL - y);
    // The tables rebuild the measured value as YIDEAL - v or YIDEAL + v;
    // neither may leave the single-precision range.
    const float rebuilt = std::fabs(table->YIDEAL) + deviation;
    if (!std::isfinite(deviation) || !std::isfinite(rebuilt)) {
      return Status::Error(FileName(file) + ": " + ObservationOf(number, run) +
                           " is too far from the ideal value");
    }
    row.push_back(deviation);
  }
  return Status::Ok();
}

Status CheckNoValuesLeft(ItemCursor& file, const ObservationTable& table, ValueLines* lines) {
  long long left = 0;
  while (!file.AtEnd()) {
    std::string written;
    bool is_number = false;
    L8_RETURN_IF_ERROR(file.NextNumberText(&written, &is_number));
    if (!is_number) continue;
    ++left;
    if (lines) lines->Add(file.LineOfLastItem());
  }
  if (left == 0) return Status::Ok();

  const long long nobs = CountOf(table.NOBS);
  const std::string after = "after " + ObservationOf(nobs, kLastRun);
  const std::string values = std::to_string(left) + (left == 1 ? " value is" : " values are");
  std::vector<std::string> stop = {"  " + UpperCase(values + " left " + after)};
  std::string reason = FileName(file) + ": " + values + " left " + after;
  if (const std::optional<OddLine> odd = lines ? lines->FindOddLine(nobs) : std::nullopt) {
    stop.push_back("  " + UpperCase(DescribeOddLine(*odd)));
    reason = FileName(file) + " " + DescribeOddLine(*odd);
  }
  stop.push_back(kCorrectIt);
  return Status::FatalStop(std::move(stop), std::move(reason));
}

}  // namespace l8
