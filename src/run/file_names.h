// The base-name rules of the two file dialogues.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace l8 {

inline constexpr const char* kDefaultParameterFile = "SPLD7.PAR";

// BASENAME from the answer to the parameter-file question (blanks already
// dropped): an empty answer means SPLD7.PAR; a name ending in ".PAR" loses
// it; the base is cut to 7 characters. Returns nothing when a name ending in
// ".PAR" is longer than 11 characters (it is refused and asked again).
std::optional<std::string> ParameterBaseName(std::string_view answer);

// DATNAME from the answer to the measurement-file question: an empty answer
// means BASENAME + ".DAT"; ".DAT" is added when the name does not end in it.
std::string MeasurementFileName(std::string_view answer, const std::string& basename);

}  // namespace l8
