// Base name and file names of a run.
#include "classic/file_names.h"

#include <algorithm>

#include "classic/number_text.h"

namespace l8 {

std::optional<std::string> ParameterBaseName(std::string_view answer) {
  std::string name = answer.empty() ? kDefaultParameterFile : std::string(answer);
  const int length = static_cast<int>(name.size());
  // The match is case-sensitive. Names over 11 characters are refused, so a base accepted here has
  // at most 7 characters and is never cut: "SPLD7.PAR" has 9, leaving 5.
  if (RightText(name, 4) == ".PAR" && length >= 4) {
    if (length > 11) return std::nullopt;
    return LeftText(name, std::min(7, length - 4));
  }
  // Without the extension a long name is shortened, not refused: "ROUGHNESS" gives "ROUGHNE".
  return LeftText(name, std::min(7, length));
}

std::string MeasurementFileName(std::string_view answer, const std::string& basename) {
  std::string name = answer.empty() ? basename + ".DAT" : std::string(answer);
  if (RightText(name, 4) != ".DAT") name += ".DAT";
  return name;
}

std::string BatchBaseName(std::string_view file_name) {
  const std::size_t dot = file_name.rfind('.');
  // The folder must already be removed, or a dot in it could be taken for the extension's.
  if (dot == std::string_view::npos || dot == 0) return std::string(file_name);
  return std::string(file_name.substr(0, dot));
}

std::string PathFromStartFolder(const std::string& path, const std::string& run_folder,
                                const std::string& start_folder) {
  // An empty run_folder means the run works in the start folder, where the relative path already
  // holds.
  if (run_folder.empty() || path.empty() || path[0] == '/') return path;
  if (start_folder.empty() || start_folder.back() == '/') return start_folder + path;
  return start_folder + "/" + path;
}

}  // namespace l8
