// ExperimentDesign: the experiment as the parameter file describes it (the
// reader of that file is in design_reader.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace l8 {

// Column-indexed tables use index 1 to 10 (L8 columns 1 to 7; 8 to 10 exist
// for noise factors placed beyond seven control factors); index 0 is unused.
inline constexpr int kMaxColumns = 10;

struct ExperimentDesign {
  std::string TITLE;  // title of the experiment, as read
  int NFACT = 0;      // number of control factors, 5 to 7 (whole numbers only)
  // Symbol of the factor in each column: the control factor's letter, the
  // column's last digit for a noise factor placed beyond NFACT, empty for a
  // column holding nothing.
  std::array<std::string, kMaxColumns + 1> FACTCHAR;
  // 12-character name of the factor in each column, or empty.
  std::array<std::string, kMaxColumns + 1> FACTNAME;
  // Level count of the control factor in each column 1 to 7 (always 2 for a
  // control factor of a valid file); 0 for the other columns.
  std::array<int16_t, 8> NLEVELS{};
  // 6-character names of levels 1 to 3 of the control factor in each column.
  std::array<std::array<std::string, 4>, kMaxColumns + 1> LEVNAME;
  std::string CHAR1;   // the noise keyword as read ("0", "NOISE" or "noise")
  int16_t NNOISE = 0;  // number of noise factors, 0 to 3
  std::array<std::string, 4> NOISENAME;    // 12-character names, j = 1 to 3
  std::array<int16_t, 4> NOISECOL{};       // column after placement, j = 1 to 3
  std::array<int16_t, 4> NOISELEVELS{};    // levels; 1 for an undeclared factor 2 or 3
  // 6-character noise level names filed by column, k = 1 to 3.
  std::array<std::array<std::string, 4>, kMaxColumns + 1> NOISELEVNAME;
  int16_t NOISECOMB = 0;  // number of noise conditions (product of the levels)
  int16_t NOISEMULT = 0;  // 100 when NOISECOMB > 9, else 10
  int16_t LOGCOLS = 0;    // columns shown in a log row with noise factors

  // The names as read, whole and unpadded (the fields above are cut to the
  // report cells), for the results document: each control factor's name
  // ("empty" for an empty one) and level names by column, each noise
  // factor's name by j and its level names by column.
  std::array<std::string, kMaxColumns + 1> FACTNAME_WHOLE;
  std::array<std::array<std::string, 4>, kMaxColumns + 1> LEVNAME_WHOLE;
  std::array<std::string, 4> NOISENAME_WHOLE;
  std::array<std::array<std::string, 4>, kMaxColumns + 1> NOISELEVNAME_WHOLE;
};

}  // namespace l8
