// The options of `analyse` that name factors, levels and terms, turned into
// the analysis options once the sheet has been read: their words are checked
// against its factors here, and an option that names what the sheet does not
// have is a usage error.
#pragma once

#include <string>

#include "analysis/array_analysis_options.h"
#include "base/result.h"
#include "cli/analyse_command.h"
#include "doe/array_experiment.h"

namespace l8 {

// The analysis options the request asks for on `experiment`. --interaction
// takes two factor letters joined by "*" (in any order); --pool a rule word
// ("percent", "half", "none", "up" or "up=ALPHA" with 0 < ALPHA < 1, matched
// case-sensitively before a list is tried) or a list of terms joined by
// commas; --predict either one level number per
// factor joined by commas (0 leaves a factor out) or NAME=LEVEL pairs joined
// by commas, NAME a factor's name or letter and LEVEL one of its level
// texts (matched first, also when it begins with #), #K for its K-th level,
// or a whole number K for the K-th level when no level text of the factor
// reads as a number by the sheet's number rule (else a usage error naming
// the levels); factors not named are left out. Every typed text a message
// shows is shown as message_text.h says.
Result<ArrayAnalysisOptions> AnalysisOptionsFor(const AnalyseRequest& request,
                                                const ArrayExperiment& experiment);

// The same for one of several responses: its own S/N type, ideal value,
// target and resolution in place of the request's.
Result<ArrayAnalysisOptions> AnalysisOptionsFor(const AnalyseRequest& request,
                                                const ArrayExperiment& experiment,
                                                const ResponseChoice& response);

}  // namespace l8
