// Base name and file names of a run.
#include "run/file_names.h"

#include <algorithm>

#include "base/number_text.h"

namespace l8 {

// Turns the answers to the two file questions into names; the suffix tests are case-sensitive.
std::optional<std::string> ParameterBaseName(std::string_view answer) {
  std::string name = answer.empty() ? kDefaultParameterFile : std::string(answer);
  const int length = static_cast<int>(name.size());
  if (RightText(name, 4) == ".PAR" && length >= 4) {
    // ABCDEFGH.PAR has 12 characters and is refused, but ABCDEFGH without the suffix is cut to
    // ABCDEFG.
    if (length > 11) return std::nullopt;
    return LeftText(name, std::min(7, length - 4));
  }
  return LeftText(name, std::min(7, length));
}

std::string MeasurementFileName(std::string_view answer, const std::string& basename) {
  std::string name = answer.empty() ? basename + ".DAT" : std::string(answer);
  // Another extension stays: RUN.TXT becomes RUN.TXT.DAT.
  if (RightText(name, 4) != ".DAT") name += ".DAT";
  return name;
}

}  // namespace l8
