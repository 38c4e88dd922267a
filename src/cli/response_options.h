// The options of `analyse` that name its responses: --response NAME[:TYPE]
// (repeatable), the options that then take NAME=VALUE (--ideal, --target,
// --resolution, --characteristic, --units, --weight) and the compromise
// and confirmation options (--combine, --zeta, --confirm,
// --require-confirmed).
#pragma once

#include <string>
#include <vector>

#include "base/status.h"
#include "cli/analyse_command.h"

namespace l8 {

// The texts of those options as typed, in the order given.
struct ResponseOptionTexts {
  std::vector<std::string> responses, ideal, target, resolution, characteristic, units, weights;
  std::string combine;      // --combine
  std::string zeta;         // --zeta
  bool combine_given = false;
  bool zeta_given = false;
};

// Takes the texts into `request`. With one response (or none) the options
// are single values as before: request.response (and request.sn with
// NAME:TYPE), characteristic and units; ideal, target and resolution are
// left to the caller. With several, request.responses holds one choice
// each and every keyed option must be NAME=VALUE naming one of them.
// Usage errors (one line): an option given twice where one value is
// taken, a response named twice or without a name, an S/N type after the
// colon that is none, a bare value or an unknown name with several
// responses, a value that is not a number, a weight not above 0, a zeta
// outside 0 < zeta <= 1, --combine other than grey or none, --combine grey
// with one response, --require-confirmed without --confirm.
Status ReadResponseOptions(const ResponseOptionTexts& texts, AnalyseRequest* request);

}  // namespace l8
