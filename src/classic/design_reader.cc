// The parameter-file reader: items in file order, the checks with their
// fatal-stop lines, the placement of noise factors and the trace echo.
#include "classic/design_reader.h"

#include <cmath>
#include <memory>
#include <string>

#include "classic/number_text.h"

namespace l8 {
namespace {

std::string Padded(std::string_view text, std::size_t width) {
  return LeftText(std::string(text) + std::string(width, ' '), width);
}

// "control factor 3", "level 2 of noise factor 1": the item names of the
// messages for a file that ends early or a count out of range.
std::string Of(const char* item, int n) { return std::string(item) + " " + std::to_string(n); }
std::string LevelOf(int k, const std::string& factor) {
  return "the name of level " + std::to_string(k) + " of " + factor;
}

// The reason of a stop in words, naming the file: "SPLD7.PAR: " + `what`.
std::string InFile(const ItemCursor& file, const std::string& what) {
  return (file.name().empty() ? std::string("the input file") : file.name()) + ": " + what;
}

// A new echo line: the value, then the label at column 20.
ShownLine& Echo(DesignReading* reading) { return reading->echo.emplace_back(); }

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

Status ReadControlFactor(ItemCursor& file, int i, DesignReading* reading) {
  ExperimentDesign* d = &reading->design;
  const std::string factor = Of("control factor", i);
  std::string symbol;
  L8_RETURN_IF_ERROR(file.NextText(&symbol, "the symbol of " + factor));
  d->FACTCHAR[i] = LeftText(symbol, 1);
  Echo(reading).Text(d->FACTCHAR[i]).Tab(20)
      .Text("! CHARACTER REPRESENTING CONTROL FACTOR ").Number(i);
  if (d->FACTCHAR[i].empty()) d->FACTCHAR[i] = "e";

  std::string name;
  L8_RETURN_IF_ERROR(file.NextText(&name, "the name of " + factor));
  if (name.empty()) name = "empty";
  d->FACTNAME_WHOLE[i] = name;
  d->FACTNAME[i] = Padded("  " + LeftText(name, 10), 12);
  Echo(reading).Text(d->FACTNAME[i]).Tab(20).Text("! NAME OF CONTROL FACTOR ").Number(i);

  int16_t levels = 0;
  L8_RETURN_IF_ERROR(file.NextInteger(&levels, "the number of levels of " + factor));
  // The analysis is defined for two-level factors only: a level count that
  // is not 2 would make it read level averages that are never computed.
  if (levels != 2) {
    return Status::FatalStop({"  CONTROL FACTOR " + std::to_string(i) +
                                  " HAS " + std::to_string(levels) +
                                  " LEVELS: ONLY 2 LEVELS ARE ALLOWED WITH THIS PROGRAM",
                              "  PLEASE CORRECT IT IN THE .PAR INPUT FILE"},
                             InFile(file, factor + " has " + std::to_string(levels) +
                                              " levels, but only 2 are allowed"));
  }
  d->NLEVELS[i] = levels;
  Echo(reading).Integer(levels).Tab(20).Text("! NUMBER OF LEVELS OF CONTROL FACTOR ").Number(i);
  for (int k = 1; k <= levels; ++k) {
    std::string level;
    L8_RETURN_IF_ERROR(file.NextText(&level, LevelOf(k, factor)));
    d->LEVNAME_WHOLE[i][k] = level;
    d->LEVNAME[i][k] = Padded(LeftText(level, 6), 6);
    Echo(reading).Text(d->LEVNAME[i][k]).Tab(20).Text("! NAME OF LEVEL ").Number(k)
        .Text(" OF CONTROL FACTOR ").Number(i);
  }
  return Status::Ok();
}

// Places noise factor j in column `column` as read (a column beyond the
// control factors takes the next free one); `file` names a refusal.
Status PlaceNoiseFactor(const ItemCursor& file, int j, int16_t column, int* placed,
                        ExperimentDesign* d) {
  const int16_t asked = column;
  if (column > d->NFACT) column = static_cast<int16_t>(d->NFACT + 1);
  if (column > 8 || column <= 0) {
    return Status::FatalStop(kNoiseColumnStop,
                             InFile(file, "the column of noise factor " + std::to_string(j) +
                                              " is " + std::to_string(asked) +
                                              ", not a column of the array"));
  }
  d->LOGCOLS = static_cast<int16_t>(d->NFACT);
  if (column > d->NFACT) {
    ++*placed;
    const int p = d->NFACT + *placed;
    d->LOGCOLS = static_cast<int16_t>(p);
    d->NOISECOL[j] = static_cast<int16_t>(p);
    d->FACTCHAR[p] = RightText(std::to_string(p), 1);
    d->FACTNAME[p] = d->NOISENAME[j];
  } else {
    d->NOISECOL[j] = column;
  }
  return Status::Ok();
}

Status ReadNoiseFactor(ItemCursor& file, int j, int* placed, DesignReading* reading) {
  ExperimentDesign* d = &reading->design;
  const std::string factor = Of("noise factor", j);
  std::string name;
  L8_RETURN_IF_ERROR(file.NextText(&name, "the name of " + factor));
  Echo(reading).Text(name).Tab(20).Text("! NAME OF NOISE FACTOR ").Number(j);
  int16_t column = 0;
  L8_RETURN_IF_ERROR(file.NextInteger(&column, "the column of " + factor));
  Echo(reading).Integer(column).Tab(20).Text("! COLUMN NUMBER ASSIGNED TO NOISE FACTOR ")
      .Number(j);
  d->NOISENAME_WHOLE[j] = name;
  d->NOISENAME[j] = Padded(LeftText(name, 12), 12);
  L8_RETURN_IF_ERROR(PlaceNoiseFactor(file, j, column, placed, d));

  int16_t levels = 0;
  L8_RETURN_IF_ERROR(file.NextInteger(&levels, "the number of levels of " + factor));
  if (levels > 3) {
    return Status::FatalStop(kNoiseLevelStop,
                             InFile(file, factor + " has " + std::to_string(levels) +
                                              " levels, but at most 3 are allowed"));
  }
  // A noise factor needs at least one level: a count below 1 would leave
  // its rows of the experimenter's log undefined.
  if (levels < 1) {
    return Status::FatalStop({" NUMBER OF NOISE LEVELS MUST BE AT LEAST 1",
                              " PLEASE CORRECT IT IN THE .PAR INPUT FILE"},
                             InFile(file, factor + " has " + std::to_string(levels) +
                                              " levels, but it needs at least 1"));
  }
  d->NOISELEVELS[j] = levels;
  Echo(reading).Integer(levels).Tab(20).Text("! NUMBER OF LEVELS OF NOISE FACTOR ").Number(j);
  d->NOISECOMB = static_cast<int16_t>(d->NOISECOMB * levels);
  for (int k = 1; k <= levels; ++k) {
    std::string level;
    L8_RETURN_IF_ERROR(file.NextText(&level, LevelOf(k, factor)));
    std::string& stored = d->NOISELEVNAME[d->NOISECOL[j]][k];
    stored = Padded(LeftText(level, 6), 6);
    d->NOISELEVNAME_WHOLE[d->NOISECOL[j]][k] = level;
    Echo(reading).Text(stored).Tab(20).Text("! NAME OF NOISE LEVEL ").Number(k)
        .Text(" OF NOISE FACTOR ").Integer(d->NOISECOL[j]);
  }
  return Status::Ok();
}

Status ReadNoiseFactors(ItemCursor& file, DesignReading* reading) {
  ExperimentDesign* d = &reading->design;
  int16_t count = 0;
  L8_RETURN_IF_ERROR(file.NextInteger(&count, "the number of noise factors"));
  if (count + d->NFACT > 10 || count > 3) {
    return Status::FatalStop(kNoiseCountStop,
                             InFile(file, std::to_string(count) +
                                              " noise factors are too many for " +
                                              std::to_string(d->NFACT) + " control factors"));
  }
  if (count < 0) {
    return Status::FatalStop({"  NUMBER OF NOISE FACTORS MAY NOT BE NEGATIVE",
                              "  PLEASE CORRECT IT IN THE .PAR INPUT FILE"},
                             InFile(file, "the number of noise factors is " +
                                              std::to_string(count) + ", below 0"));
  }
  d->NNOISE = count;
  Echo(reading).Integer(count).Tab(20).Text("! NUMBER OF NOISE FACTORS ");
  if (count == 1) d->NOISELEVELS[2] = d->NOISELEVELS[3] = 1;
  if (count == 2) d->NOISELEVELS[3] = 1;
  d->NOISECOMB = 1;
  int placed = 0;  // noise factors placed beyond the control factors so far
  for (int j = 1; j <= count; ++j) {
    L8_RETURN_IF_ERROR(ReadNoiseFactor(file, j, &placed, reading));
  }
  d->NOISEMULT = d->NOISECOMB > 9 ? 100 : 10;
  return Status::Ok();
}

}  // namespace

Status ReadDesign(ItemCursor& file, DesignReading* reading) {
  // Made fresh where it stands: a fresh record assigned over it would be
  // built on the stack first, and the design is large.
  std::destroy_at(reading);
  std::construct_at(reading);
  ExperimentDesign* d = &reading->design;
  L8_RETURN_IF_ERROR(file.NextText(&d->TITLE, "the title"));
  Echo(reading).Text(d->TITLE);

  float count = 0;
  L8_RETURN_IF_ERROR(file.NextSingle(&count, "the number of control factors"));
  // A count with a fraction is refused like one out of range: the factor
  // loops and the noise placement are defined for whole counts only.
  if (count < 5 || count > 7 || count != std::floor(count)) {
    return Status::FatalStop(kFactorCountStop,
                             InFile(file, "the number of control factors is " +
                                              BareNumberText(count) +
                                              ", but 5 to 7 are allowed"));
  }
  d->NFACT = static_cast<int>(count);
  Echo(reading).Number(count).Tab(20).Text("!NUMBER OF CONTROL FACTORS");
  for (int i = 1; i <= d->NFACT; ++i) {
    L8_RETURN_IF_ERROR(ReadControlFactor(file, i, reading));
  }

  L8_RETURN_IF_ERROR(file.NextText(&d->CHAR1, "the noise keyword"));
  if (d->CHAR1 == "0") {
    d->NNOISE = 0;
    return Status::Ok();
  }
  if (d->CHAR1 == "NOISE" || d->CHAR1 == "noise") return ReadNoiseFactors(file, reading);

  reading->refusal.emplace_back().Text(" CHAR1$  =").Text(d->CHAR1).Zone().Text(" PROCESS$ =");
  reading->refusal.emplace_back().Text(" PARAMETER FILE HAVING MORE DATA ???");
  reading->ask_again = true;
  return Status::Ok();
}

}  // namespace l8
