// The grey relational grade of each run from the S/N values of several
// responses.
#include "analysis/grey_relation.h"

#include <algorithm>

namespace l8 {

// Scales each response's S/N values to a common 0 ... 1, measures how far each run falls short of
// the best, and blends the shortfalls into one grade per run. The first loop must finish for every
// response before the coefficients are formed, since they use the extremes over all deviations.
Result<GreyRelation> RelateResponses(const std::vector<GreyInput>& responses, double zeta) {
  GreyRelation relation;
  relation.zeta = zeta;
  double total_weight = 0;
  for (const GreyInput& input : responses) total_weight += input.weight;
  for (const GreyInput& input : responses) {
    const auto [low, high] = std::minmax_element(input.eta.begin(), input.eta.end());
    // Equal values would make the range below 0 and the scaling a division by 0.
    if (!(*high > *low)) {
      return Status::Data("the response " + input.name +
                          " has the same S/N value in every run: it cannot be combined");
    }
    std::vector<double> x, delta;
    for (double eta : input.eta) {
      // eta of 10, 20, 30 gives x of 0, 0.5, 1, or 1, 0.5, 0 when smaller is better.
      x.push_back(input.smaller_better ? (*high - eta) / (*high - *low)
                                       : (eta - *low) / (*high - *low));
      delta.push_back(1 - x.back());
    }
    relation.normalised.push_back(x);
    relation.deviation.push_back(delta);
    relation.weights.push_back(input.weight / total_weight);
  }
  double least = relation.deviation[0][0], greatest = least;
  for (const std::vector<double>& row : relation.deviation) {
    least = std::min(least, *std::min_element(row.begin(), row.end()));
    greatest = std::max(greatest, *std::max_element(row.begin(), row.end()));
  }
  relation.grade.assign(responses[0].eta.size(), 0.0);
  for (std::size_t i = 0; i < relation.deviation.size(); ++i) {
    std::vector<double> xi;
    for (std::size_t k = 0; k < relation.deviation[i].size(); ++k) {
      // With least 0, greatest 1 and zeta 0.5, deviations of 0, 0.5 and 1 give 1, 0.5 and 1/3.
      xi.push_back((least + zeta * greatest) / (relation.deviation[i][k] + zeta * greatest));
      relation.grade[k] += relation.weights[i] * xi.back();
    }
    relation.coefficients.push_back(xi);
  }
  return relation;
}

}  // namespace l8
