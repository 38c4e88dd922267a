// The S/N value in the characteristic's units, per S/N type.
#include "results/characteristic_from_sn.h"

#include <cmath>

#include "classic/sn_kind.h"

namespace l8 {

std::optional<double> CharacteristicFromSn(int sn_kind, float yideal, float ymax, double p) {
  const double d = std::pow(10.0, -p / 20.0);
  switch (sn_kind) {
    case kSmallerTheBetter:
      return yideal >= ymax ? std::fabs(yideal - d) : std::fabs(yideal + d);
    case kLargerTheBetter:
      return 1.0 / d;
    case kNominalTheBest:
      return d;
    case kMean:
      return std::pow(10.0, p / 10.0);
    default:
      return std::nullopt;
  }
}

}  // namespace l8
