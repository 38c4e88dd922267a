// StatisticsOptions: the choices of the companion statistics that a run may
// set from its command line: the confidence of the t intervals and the
// number of confirmation runs the prediction interval is for.
#pragma once

namespace l8 {

struct StatisticsOptions {
  double confidence = 0.95;   // 0 < confidence < 1; alpha = 1 - confidence
  int confirmation_runs = 4;  // r >= 1: the classic band's four runs by default
};

}  // namespace l8
