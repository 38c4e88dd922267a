// Grey relational analysis of several responses measured on the same runs:
// each response's S/N values normalised to 0 ... 1 (1 the best run), their
// deviations from the best, the grey relational coefficients and the
// weighted grade of each run, which the analysis then treats as one
// response (one reading per run, larger is better).
#pragma once

#include <string>
#include <vector>

#include "base/result.h"

namespace l8 {

// One response as the grey relational analysis takes it.
struct GreyInput {
  std::string name;            // the response's name, for messages
  std::vector<double> eta;     // its S/N value of each run, in run order
  bool smaller_better = false;  // raw-smaller: the smallest eta is the best
  double weight = 1;           // > 0, before the weights are divided by their sum
};

struct GreyRelation {
  double zeta = 0.5;                             // the distinguishing coefficient
  std::vector<double> weights;                   // per response, summing to 1
  std::vector<std::vector<double>> normalised;   // [response][run]: x
  std::vector<std::vector<double>> deviation;    // [response][run]: 1 - x
  std::vector<std::vector<double>> coefficients;  // [response][run]: xi
  std::vector<double> grade;                     // per run: sum of weight * xi
};

// x = (eta - min) / (max - min) over the runs (max - eta for a smaller-better
// response), delta = 1 - x, delta min and max over every response and run,
// xi = (delta min + zeta delta max) / (delta + zeta delta max), the grade
// sum w xi with the weights divided by their sum. Fails with a data error
// naming a response whose eta is the same in every run. REQUIRES: at least
// one response, each with the same number of runs; 0 < zeta <= 1.
Result<GreyRelation> RelateResponses(const std::vector<GreyInput>& responses, double zeta);

}  // namespace l8
