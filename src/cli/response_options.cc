// The response options of `analyse` read into the request: one response as
// before, or several with their keyed values.
#include "cli/response_options.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "analysis/array_analysis_options.h"
#include "base/message_text.h"
#include "cli/command_line_stops.h"
#include "sheet/column_headers.h"

namespace l8 {
namespace {

// A finite decimal number, or none.
std::optional<double> DecimalOf(const std::string& value) {
  double x = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, x);
  // Each test refuses something different: ec an unreadable or out-of-range number such as 1e999,
  // ptr != end trailing text such as the x in 1.5x, and isfinite the words inf and nan, which
  // from_chars accepts. A leading space or plus sign is refused too, since from_chars skips
  // neither.
  if (value.empty() || ec != std::errc() || ptr != end || !std::isfinite(x)) return std::nullopt;
  return x;
}

// NAME[:TYPE]: the name and the S/N word after the last colon when that is
// an S/N type (else the whole text is the name).
std::pair<std::string, std::string> NameAndType(const std::string& text) {
  // The search runs from the end so that a name may itself contain colons: in a:b:T, with T a
  // known type, the name is a:b.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || !ParseArraySnType(text.substr(colon + 1))) return {text, ""};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

// The response that NAME=VALUE names, and the value.
Result<std::pair<std::size_t, std::string>> Keyed(const char* option, const std::string& text,
                                                  const std::vector<ResponseChoice>& responses) {
  // The text is split at the first equals sign, so the value may contain more of them: y=a=b gives
  // the value a=b for response y.
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    return UsageLine(std::string(option) + " " + MessageText(text) +
                     ": with several responses, write NAME=VALUE");
  }
  const std::string name = text.substr(0, equals);
  for (std::size_t i = 0; i < responses.size(); ++i) {
    // The name must match exactly, including case and spaces. The index is returned so that the
    // caller can write into its own list.
    if (responses[i].name == name) return std::pair(i, text.substr(equals + 1));
  }
  return UsageLine(std::string(option) + " " + MessageText(text) + ": " + QuotedMessageText(name) +
                   " is not one of the responses");
}

// A number of a keyed option for the response it names.
Status KeyedNumbers(const char* option, const std::vector<std::string>& texts,
                    AnalyseRequest* request, std::optional<double> ResponseChoice::*field) {
  for (const std::string& text : texts) {
    L8_ASSIGN_OR_RETURN(const auto keyed, Keyed(option, text, request->responses));
    const std::optional<double> x = DecimalOf(keyed.second);
    if (!x) return ValueError(option, text, "not a decimal number");
    // The member pointer picks which number is set, so one loop serves three options. When two
    // texts name the same response, the later one wins.
    request->responses[keyed.first].*field = *x;
  }
  return Status::Ok();
}

// Like KeyedNumbers, but the value is stored as typed, even when it is empty; ReadSeveral looks
// for a blank characteristic afterwards.
Status KeyedTexts(const char* option, const std::vector<std::string>& texts,
                  AnalyseRequest* request, std::string ResponseChoice::*field) {
  for (const std::string& text : texts) {
    L8_ASSIGN_OR_RETURN(const auto keyed, Keyed(option, text, request->responses));
    request->responses[keyed.first].*field = keyed.second;
  }
  return Status::Ok();
}

// The several responses, each with its keyed values.
Status ReadSeveral(const ResponseOptionTexts& texts, AnalyseRequest* request) {
  // New choices are appended to request->responses, so the list must be empty on entry: a choice
  // already there would count as an earlier response.
  for (const std::string& typed : texts.responses) {
    const auto [name, type] = NameAndType(typed);
    for (const ResponseChoice& earlier : request->responses) {
      // Names are compared without their types, so the same name with two different S/N types is
      // still a duplicate.
      if (earlier.name == name) return UsageLine("--response " + MessageText(name) + " is given twice");
    }
    ResponseChoice choice;
    choice.name = name;
    // A response without its own type takes the request's general one, which is checked later in
    // ReadResponseOptions.
    choice.sn = type.empty() ? request->sn : type;
    choice.characteristic = name;
    request->responses.push_back(std::move(choice));
  }
  // The keyed options are read only once the list is complete, because Keyed looks names up in it;
  // that lets them name any response, whatever the order of typing.
  L8_RETURN_IF_ERROR(KeyedNumbers("--ideal", texts.ideal, request, &ResponseChoice::ideal));
  L8_RETURN_IF_ERROR(KeyedNumbers("--target", texts.target, request, &ResponseChoice::target));
  L8_RETURN_IF_ERROR(
      KeyedNumbers("--resolution", texts.resolution, request, &ResponseChoice::resolution));
  L8_RETURN_IF_ERROR(
      KeyedTexts("--characteristic", texts.characteristic, request, &ResponseChoice::characteristic));
  L8_RETURN_IF_ERROR(KeyedTexts("--units", texts.units, request, &ResponseChoice::units));
  // This has to follow the keyed texts: the characteristic starts as the response name, but a text
  // such as y= replaces it with nothing.
  for (const ResponseChoice& choice : request->responses) {
    if (choice.characteristic.find_first_not_of(" \t") == std::string::npos) {
      return UsageLine("--characteristic: the name is empty");
    }
  }
  return Status::Ok();
}

// The weights of --weight, each NAME=W with W > 0.
Status ReadWeights(const std::vector<std::string>& texts, AnalyseRequest* request) {
  for (const std::string& text : texts) {
    L8_ASSIGN_OR_RETURN(const auto keyed, Keyed("--weight", text, request->responses));
    const std::optional<double> w = DecimalOf(keyed.second);
    // Zero and negative weights are refused along with unreadable ones: 0.5 passes, 0 does not.
    if (!w || !(*w > 0)) return ValueError("--weight", text, "NAME=W with a weight W above 0");
    request->responses[keyed.first].weight = *w;
  }
  return Status::Ok();
}

// One response: every option a single value, as without several.
Status ReadOne(const ResponseOptionTexts& texts, AnalyseRequest* request) {
  // Ideal, target and resolution are only counted here, not converted. Weights are missing from
  // the table because ReadResponseOptions handles them itself.
  const std::pair<const char*, const std::vector<std::string>*> single[] = {
      {"--ideal", &texts.ideal},   {"--target", &texts.target},
      {"--resolution", &texts.resolution}, {"--response", &texts.responses},
      {"--characteristic", &texts.characteristic}, {"--units", &texts.units}};
  for (const auto& [option, values] : single) {
    if (values->size() > 1) {
      return UsageLine(std::string(option) + " is given " +
                       (values->size() == 2 ? std::string("twice")
                                            : std::to_string(values->size()) + " times"));
    }
  }
  if (!texts.responses.empty()) {
    const auto [name, type] = NameAndType(texts.responses[0]);
    request->response = name;
    // Without a type in the text, the S/N type already in the request stays.
    if (!type.empty()) request->sn = type;
  }
  if (!texts.characteristic.empty()) request->characteristic = texts.characteristic[0];
  if (!texts.units.empty()) request->units = texts.units[0];
  return Status::Ok();
}

// Must run after the responses are settled, since an empty list is taken to mean a single
// response. The given flags tell an absent option, which leaves the request's value alone, from
// one typed with an empty text, which is refused.
Status ReadCompromise(const ResponseOptionTexts& texts, AnalyseRequest* request) {
  if (texts.combine_given) {
    if (texts.combine != "grey" && texts.combine != "none") {
      return ValueError("--combine", texts.combine, "grey or none");
    }
    if (texts.combine == "grey" && request->responses.empty()) {
      return UsageLine("--combine grey: the grey relational compromise needs two responses or more");
    }
    request->combine = texts.combine == "grey";
  }
  if (texts.zeta_given) {
    const std::optional<double> z = DecimalOf(texts.zeta);
    // The range is open at 0 and closed at 1: 1 is accepted, 0 and 1.01 are not.
    if (!z || !(*z > 0 && *z <= 1)) return ValueError("--zeta", texts.zeta, "0 < Z <= 1");
    request->zeta = *z;
  }
  return Status::Ok();
}

}  // namespace

Status ReadResponseOptions(const ResponseOptionTexts& texts, AnalyseRequest* request) {
  if (texts.responses.size() > 1) {
    L8_RETURN_IF_ERROR(ReadSeveral(texts, request));
    // The single-response fields repeat the first response, copied only now that --characteristic
    // has been applied. The request's general S/N type is not changed.
    request->response = request->responses[0].name;
    request->characteristic = request->responses[0].characteristic;
  } else {
    L8_RETURN_IF_ERROR(ReadOne(texts, request));
    // From here on, an empty list is the sign of a single response, and the steps below rely on
    // it.
    request->responses.clear();
  }
  for (const ResponseChoice& choice : request->responses) {
    if (choice.name.find_first_not_of(" \t") == std::string::npos) {
      return UsageLine("--response needs a value");
    }
    if (IsReservedHeader(choice.name)) {
      return UsageLine("--response " + MessageText(choice.name) +
                       ": run and order head the sheet's own columns, not responses");
    }
    // A type taken from NAME:TYPE has already passed this test in NameAndType, so a failure here
    // can only come from the general type; that is why the message names --sn.
    if (!ParseArraySnType(choice.sn)) return ValueError("--sn", choice.sn, "an S/N type");
  }
  if (request->responses.empty()) {
    for (const std::string& text : texts.weights) {
      // Without an equals sign, find gives npos and the whole text is compared as the name.
      if (text.substr(0, text.find('=')) != request->response) {
        return ValueError("--weight", text, "NAME=W naming one of the responses");
      }
    }
  }
  // With a single response no weights are passed on: Keyed would search an empty list and refuse
  // even the right name.
  L8_RETURN_IF_ERROR(ReadWeights(request->responses.empty() ? std::vector<std::string>() : texts.weights,
                                 request));
  L8_RETURN_IF_ERROR(ReadCompromise(texts, request));
  // Neither field is among the texts, so the caller must have set both in the request before this
  // call.
  if (request->require_confirmed && request->confirm.empty()) {
    return UsageLine("--require-confirmed: give the confirmation sheet with --confirm FILE");
  }
  return Status::Ok();
}

}  // namespace l8
