// The translations of the S/N types into the characteristic's units.
#include "analysis/eta_units.h"

#include <algorithm>
#include <cmath>

namespace l8 {

// Undoes the logarithm of each S/N type, so that a ratio in dB reads as an average, a spread or a
// relative spread. EtaUnitsName settles whether the options have a translation. EtaInUnits asks it
// before computing, and IntervalInUnits sends both ends through EtaInUnits, so options without a
// name give neither a value nor an interval.
std::optional<const char*> EtaUnitsName(const ArrayAnalysisOptions& options) {
  if (options.ideal) return std::nullopt;
  switch (options.sn_type) {
    case ArraySnType::kSmaller:
      return "root mean square";
    case ArraySnType::kLarger:
      return "equivalent value";
    case ArraySnType::kNominal:
      return "coefficient of variation";
    case ArraySnType::kNominalVariance:
      return "standard deviation";
    case ArraySnType::kMean:
      return "mean (from the S/N)";
    case ArraySnType::kInverseMean:
      return "harmonic mean";
    case ArraySnType::kRaw:
    case ArraySnType::kRawSmaller:
      break;
  }
  return std::nullopt;
}

std::optional<double> EtaInUnits(const ArrayAnalysisOptions& options, double eta) {
  if (!EtaUnitsName(options)) return std::nullopt;
  // For smaller this is the mean square again, for nominal-variance the variance, for larger the
  // mean of 1/y^2.
  const double power = std::pow(10.0, -eta / 10.0);  // 10^(-eta/10)
  switch (options.sn_type) {
    case ArraySnType::kSmaller:
    case ArraySnType::kNominalVariance:
      return std::sqrt(power);
    case ArraySnType::kLarger:
      return 1.0 / std::sqrt(power);
    case ArraySnType::kNominal:
      // eta is 10 log10(mean^2 / s^2), so this is s / |mean|: 20 dB gives 0.1.
      return std::pow(10.0, -eta / 20.0);
    case ArraySnType::kMean:
      return std::pow(10.0, eta / 10.0);
    case ArraySnType::kInverseMean:
      return 1.0 / power;
    case ArraySnType::kRaw:
    case ArraySnType::kRawSmaller:
      break;
  }
  return std::nullopt;
}

std::optional<ArrayInterval> IntervalInUnits(const ArrayAnalysisOptions& options,
                                             const std::optional<ArrayInterval>& db) {
  if (!db) return std::nullopt;
  const std::optional<double> a = EtaInUnits(options, (*db)[0]);
  const std::optional<double> b = EtaInUnits(options, (*db)[1]);
  if (!a || !b || !std::isfinite(*a) || !std::isfinite(*b)) return std::nullopt;
  // The smaller translation falls as eta rises: -40 ... -20 dB gives 100 and 10, so the ends must
  // be put in order again.
  return ArrayInterval{std::min(*a, *b), std::max(*a, *b)};
}

}  // namespace l8
