// The S/N ratio of a prediction translated into the characteristic's
// units, for the S/N types that have a translation: smaller gives the root
// mean square, larger the equivalent value, nominal the coefficient of
// variation, nominal-variance the standard deviation, mean the mean and
// inverse-mean the harmonic mean.
#pragma once

#include <optional>

#include "analysis/array_analysis_options.h"
#include "analysis/array_analysis_result.h"

namespace l8 {

// What the translation of `type`'s S/N ratio is called ("root mean
// square"), or null for a type without one (the raw types) or with an
// ideal value.
std::optional<const char*> EtaUnitsName(const ArrayAnalysisOptions& options);

// eta (dB) in the characteristic's units as EtaUnitsName names it; null
// when there is no translation. REQUIRES: finite eta.
std::optional<double> EtaInUnits(const ArrayAnalysisOptions& options, double eta);

// A dB interval translated end by end, the ends in increasing order; null
// without a translation or an interval, or when an end leaves the range of
// a double.
std::optional<ArrayInterval> IntervalInUnits(const ArrayAnalysisOptions& options,
                                             const std::optional<ArrayInterval>& db);

}  // namespace l8
