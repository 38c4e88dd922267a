// An S/N value of a classic run turned back into the quality
// characteristic, in double precision: the units the statistics section
// gives its intervals in.
#pragma once

#include <optional>

namespace l8 {

// The S/N value p (dB) turned back into the quality characteristic:
// type 1 |YIDEAL - 10^(-p/20)| when yideal >= ymax, else |YIDEAL + 10^(-p/20)|;
// type 2 1 / 10^(-p/20); type 3 10^(-p/20) (the fractional variation);
// type 4 10^(p/10); type 5 has no translation (null).
std::optional<double> CharacteristicFromSn(int sn_kind, float yideal, float ymax, double p);

}  // namespace l8
