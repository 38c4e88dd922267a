// The base-name rules of the two file dialogues, and the file names of a
// batch run, whose PARFILE and --data are paths as a Unix user gives them.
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

// The base name of a batch run from PARFILE's file name (its folder
// removed): the name without its last extension, in any case and of any
// length ("spld7.par" gives "spld7", "surface_roughness.txt" gives
// "surface_roughness", "RESIST" stays). A dot that starts the name opens no
// extension (".hidden" stays), so the base is never empty for a non-empty
// name.
std::string BatchBaseName(std::string_view file_name);

// The path by which a file of the run's working folder `run_folder` reaches
// `path`, given relative to `start_folder` (the folder the program was
// started in, as an absolute path): unchanged when it is absolute or the
// run works in the start folder, else under the start folder.
std::string PathFromStartFolder(const std::string& path, const std::string& run_folder,
                                const std::string& start_folder);

}  // namespace l8
