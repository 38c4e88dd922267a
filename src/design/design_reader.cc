// The parameter-file reader: items in file order, the checks with their
// fatal-stop lines, the placement of noise factors and the trace echo.
#include <cmath>

#include "design/experiment_design.h"
#include "base/number_text.h"
#include "run/console_session.h"

namespace l8 {
namespace {

std::string Padded(std::string_view text, std::size_t width) {
  return LeftText(std::string(text) + std::string(width, ' '), width);
}

// The reader's view of the console: the trace echo is shown only when the
// switch is on, each line after a pause of one second.
class Echo {
 public:
  Echo(bool trace, ConsoleSession& console) : trace_(trace), console_(console) {}
  bool on() const { return trace_; }
  // Starts an echo line (after its pause); returns the console stream.
  OutputStream& Begin() {
    console_.Pause(1);
    return console_.out();
  }

 private:
  bool trace_;
  ConsoleSession& console_;
};

const std::vector<std::string> kFactorCountStop = {
    "  NUMBER OF FACTORS = 5 TO 7  ARE  ALLOWED WITH THIS PROGRAM"};
const std::vector<std::string> kNoiseCountStop = {
    "      NUMBER OF NOISE FACTORS limited TO 1 for 7 control factors", "  and",
    "      NUMBER OF NOISE FACTORS limited TO 2 only for control factors < 7",
    "  PLEASE CORRECT IN .PAR INPUT FILE"};
const std::vector<std::string> kNoiseColumnStop = {
    " NOISE FACTORS ASSIGNMENT  IS  LIMITED TO COLUMNS 1 TO 9 only ",
    " Please CORRECT IT IN THE .PAR FILE"};
const std::vector<std::string> kNoiseLevelStop = {
    " NUMBER OF NOISE LEVELS MAY NOT BE MORE THAN 3",
    " PLEASE CORRECT IT IN THE .PAR INPUT FILE"};

Status ReadControlFactor(ItemCursor& file, Echo& echo, int i, ExperimentDesign* d) {
  std::string symbol;
  L8_RETURN_IF_ERROR(file.NextText(&symbol));
  d->FACTCHAR[i] = LeftText(symbol, 1);
  if (echo.on()) {
    echo.Begin().Text(d->FACTCHAR[i]).Tab(20)
        .Text("! CHARACTER REPRESENTING CONTROL FACTOR ").Number(i).EndLine();
  }
  if (d->FACTCHAR[i].empty()) d->FACTCHAR[i] = "e";

  std::string name;
  L8_RETURN_IF_ERROR(file.NextText(&name));
  if (name.empty()) name = "empty";
  d->FACTNAME[i] = Padded("  " + LeftText(name, 10), 12);
  if (echo.on()) {
    echo.Begin().Text(d->FACTNAME[i]).Tab(20).Text("! NAME OF CONTROL FACTOR ")
        .Number(i).EndLine();
  }

  int16_t levels = 0;
  L8_RETURN_IF_ERROR(file.NextInteger(&levels));
  // The analysis is defined for two-level factors only: a level count that
  // is not 2 would make it read level averages that are never computed.
  if (levels != 2) {
    return Status::FatalStop({"  CONTROL FACTOR " + std::to_string(i) +
                                  " HAS " + std::to_string(levels) +
                                  " LEVELS: ONLY 2 LEVELS ARE ALLOWED WITH THIS PROGRAM",
                              "  PLEASE CORRECT IT IN THE .PAR INPUT FILE"});
  }
  d->NLEVELS[i] = levels;
  if (echo.on()) {
    echo.Begin().Integer(levels).Tab(20)
        .Text("! NUMBER OF LEVELS OF CONTROL FACTOR ").Number(i).EndLine();
  }
  for (int k = 1; k <= levels; ++k) {
    std::string level;
    L8_RETURN_IF_ERROR(file.NextText(&level));
    d->LEVNAME[i][k] = Padded(LeftText(level, 6), 6);
    if (echo.on()) {
      echo.Begin().Text(d->LEVNAME[i][k]).Tab(20).Text("! NAME OF LEVEL ").Number(k)
          .Text(" OF CONTROL FACTOR ").Number(i).EndLine();
    }
  }
  return Status::Ok();
}

Status ReadNoiseFactors(ItemCursor& file, Echo& echo, ExperimentDesign* d) {
  int16_t count = 0;
  L8_RETURN_IF_ERROR(file.NextInteger(&count));
  if (count + d->NFACT > 10 || count > 3) return Status::FatalStop(kNoiseCountStop);
  if (count < 0) {
    return Status::FatalStop({"  NUMBER OF NOISE FACTORS MAY NOT BE NEGATIVE",
                              "  PLEASE CORRECT IT IN THE .PAR INPUT FILE"});
  }
  d->NNOISE = count;
  if (echo.on()) {
    echo.Begin().Integer(count).Tab(20).Text("! NUMBER OF NOISE FACTORS ").EndLine();
  }
  if (count == 1) d->NOISELEVELS[2] = d->NOISELEVELS[3] = 1;
  if (count == 2) d->NOISELEVELS[3] = 1;
  d->NOISECOMB = 1;
  int placed = 0;  // noise factors placed beyond the control factors so far

  for (int j = 1; j <= count; ++j) {
    std::string name;
    L8_RETURN_IF_ERROR(file.NextText(&name));
    if (echo.on()) {
      echo.Begin().Text(name).Tab(20).Text("! NAME OF NOISE FACTOR ").Number(j).EndLine();
    }
    int16_t column = 0;
    L8_RETURN_IF_ERROR(file.NextInteger(&column));
    if (echo.on()) {
      echo.Begin().Integer(column).Tab(20)
          .Text("! COLUMN NUMBER ASSIGNED TO NOISE FACTOR ").Number(j).EndLine();
    }
    if (column > d->NFACT) column = static_cast<int16_t>(d->NFACT + 1);
    if (column > 8 || column <= 0) return Status::FatalStop(kNoiseColumnStop);
    d->NOISENAME[j] = Padded(LeftText(name, 12), 12);
    d->LOGCOLS = static_cast<int16_t>(d->NFACT);
    if (column > d->NFACT) {
      ++placed;
      const int p = d->NFACT + placed;
      d->LOGCOLS = static_cast<int16_t>(p);
      d->NOISECOL[j] = static_cast<int16_t>(p);
      d->FACTCHAR[p] = RightText(std::to_string(p), 1);
      d->FACTNAME[p] = d->NOISENAME[j];
    } else {
      d->NOISECOL[j] = column;
    }
    int16_t levels = 0;
    L8_RETURN_IF_ERROR(file.NextInteger(&levels));
    if (levels > 3) return Status::FatalStop(kNoiseLevelStop);
    // A noise factor needs at least one level: a count below 1 would leave
    // its rows of the experimenter's log undefined.
    if (levels < 1) {
      return Status::FatalStop({" NUMBER OF NOISE LEVELS MUST BE AT LEAST 1",
                                " PLEASE CORRECT IT IN THE .PAR INPUT FILE"});
    }
    d->NOISELEVELS[j] = levels;
    if (echo.on()) {
      echo.Begin().Integer(levels).Tab(20)
          .Text("! NUMBER OF LEVELS OF NOISE FACTOR ").Number(j).EndLine();
    }
    d->NOISECOMB = static_cast<int16_t>(d->NOISECOMB * levels);
    for (int k = 1; k <= levels; ++k) {
      std::string level;
      L8_RETURN_IF_ERROR(file.NextText(&level));
      d->NOISELEVNAME[d->NOISECOL[j]][k] = Padded(LeftText(level, 6), 6);
      if (echo.on()) {
        echo.Begin().Text(d->NOISELEVNAME[d->NOISECOL[j]][k]).Tab(20)
            .Text("! NAME OF NOISE LEVEL ").Number(k).Text(" OF NOISE FACTOR ")
            .Integer(d->NOISECOL[j]).EndLine();
      }
    }
  }
  d->NOISEMULT = d->NOISECOMB > 9 ? 100 : 10;
  return Status::Ok();
}

}  // namespace

Status ReadDesign(ItemCursor& file, bool trace, ConsoleSession& console,
                  ExperimentDesign* d, DesignOutcome* outcome) {
  Echo echo(trace, console);
  *outcome = DesignOutcome::kRead;
  L8_RETURN_IF_ERROR(file.NextText(&d->TITLE));
  if (echo.on()) echo.Begin().Line(d->TITLE);

  float count = 0;
  L8_RETURN_IF_ERROR(file.NextSingle(&count));
  // A count with a fraction is refused like one out of range: the factor
  // loops and the noise placement are defined for whole counts only.
  if (count < 5 || count > 7 || count != std::floor(count)) {
    return Status::FatalStop(kFactorCountStop);
  }
  d->NFACT = static_cast<int>(count);
  if (echo.on()) {
    echo.Begin().Number(count).Tab(20).Text("!NUMBER OF CONTROL FACTORS").EndLine();
  }
  for (int i = 1; i <= d->NFACT; ++i) {
    L8_RETURN_IF_ERROR(ReadControlFactor(file, echo, i, d));
  }

  L8_RETURN_IF_ERROR(file.NextText(&d->CHAR1));
  if (d->CHAR1 == "0") {
    d->NNOISE = 0;
    return Status::Ok();
  }
  if (d->CHAR1 == "NOISE" || d->CHAR1 == "noise") return ReadNoiseFactors(file, echo, d);

  console.out().Text(" CHAR1$  =").Text(d->CHAR1).Zone().Text(" PROCESS$ =").EndLine();
  console.out().Line(" PARAMETER FILE HAVING MORE DATA ???");
  *outcome = DesignOutcome::kAskAgain;
  return Status::Ok();
}

}  // namespace l8
