// StatisticsOptions: the choices of the companion statistics that a run may
// set from its command line: the confidence of the t intervals and the
// number of confirmation runs the prediction interval is for.
#pragma once

#include "analysis/interval_defaults.h"

namespace l8 {

struct StatisticsOptions {
  double confidence = kDefaultConfidence;            // 0 < confidence < 1; alpha = 1 - confidence
  int confirmation_runs = kDefaultConfirmationRuns;  // 1 ... kMaxConfirmationRuns
};

}  // namespace l8
