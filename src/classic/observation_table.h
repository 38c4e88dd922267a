// ObservationTable: what was measured on the eight runs, as the reader of
// the measurement file fills it (measurement_header.h, measurement_data.h),
// and the two questions the run and the tables ask of it.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace l8 {

struct ObservationTable {
  std::string QCNAME;   // quality-characteristic name, centred, 12 characters
  std::string QCUNITS;  // a blank and the units, padded to 12 characters
  // The name and the units as read, whole and uncentred, for the results
  // document.
  std::string QCNAME_WHOLE;
  std::string QCUNITS_WHOLE;
  float NOBS = 0;       // observations per run: a whole number from 1 up
  float YIDEALIN = 0;   // the ideal value as read
  float YIDEAL = 0;     // ideal value in force: YIDEALIN for smaller-the-better, else 0
  // YOBS[r][k], r = 1 to 8, k = 1 to NOBS: |YIDEAL - measured value|. Row 0
  // and entry 0 of each row are unused; each row grows as its values are read.
  std::vector<std::vector<float>> YOBS = std::vector<std::vector<float>>(9);
  // YMEASURED[r][k]: the value of observation k of run r as measured (before
  // the deviation from YIDEAL is formed), laid out as YOBS. When reading a
  // run fails, the row holds the values read before the failure (and the
  // value whose deviation was out of range).
  std::vector<std::vector<float>> YMEASURED = std::vector<std::vector<float>>(9);
  float YMAX = 0;  // largest measured value (before the deviation is formed)
  float YMIN = 0;  // smallest measured value
};

// True when the data contradict the chosen characteristic: any
// characteristic but nominal-the-best (3) with YMIN < YIDEAL < YMAX.
inline bool DataInconsistent(const ObservationTable& table, int sn_kind) {
  return sn_kind != 3 && table.YMIN < table.YIDEAL && table.YIDEAL < table.YMAX;
}

// The measured value shown in Tables 4.4 and 4.5 for a stored deviation v:
// |YIDEAL - v| when YIDEAL >= `ymax`, else |YIDEAL + v|, in single precision.
inline float ShownValue(float yideal, float ymax, float v) {
  return yideal >= ymax ? std::fabs(yideal - v) : std::fabs(yideal + v);
}

}  // namespace l8
