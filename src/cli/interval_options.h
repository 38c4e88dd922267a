// --confidence and --confirmation-runs, read alike by the classic form of
// the command line and by `analyse`.
#pragma once

#include <optional>
#include <string>

#include "analysis/statistics_options.h"
#include "base/status.h"

namespace l8 {

// Takes the value of each option that was given (none: not given) into
// `options`, leaving the other as it is. The confidence is a decimal number
// strictly between 0 and 1; the confirmation runs a whole number from 1 to
// kMaxConfirmationRuns. A value that is not is refused with a usage error
// (status 2), one line naming the option, the value and its range; nothing
// is taken then.
Status ReadIntervalOptions(const std::optional<std::string>& confidence,
                           const std::optional<std::string>& runs, StatisticsOptions* options);

}  // namespace l8
