// `l8static design`: plans an experiment on an array of the catalogue and
// writes its run sheet. The command line hands over the option texts as
// given; everything about them is checked here, before anything is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "cli/command_output.h"
#include "platform/file_system.h"
#include "platform/output_files.h"

namespace l8 {

// The arguments of `design` as they were typed.
struct DesignArguments {
  std::string array;                       // a catalogue name in any case, or "auto"
  std::vector<std::string> factors;        // each --factor "NAME=LEVEL1,LEVEL2[,...]"
  std::vector<std::string> interactions;   // each --interaction A*B
  std::optional<std::string> columns;      // --columns 1,2,4
  std::optional<std::string> repetitions;  // --repetitions N
  std::optional<std::string> seed;         // --randomize SEED
  std::optional<std::string> output;       // -o SHEET.csv
  bool force = false;                      // --force
};

// Plans the experiment and writes the sheet (CSV, LF line ends) to
// `outputs`: to -o's path, replaced atomically, or to standard output ("-")
// without -o. Unless `force`, an existing regular file at -o's path is
// replaced only when it is an empty run sheet: its header begins
// "run,order," and it holds no measured value (see
// sheet/sheet_measurements.h). Any other file there is kept and the
// command refused ("l8static: -o res.html exists and is not an empty run
// sheet; give --force to replace it"); a run sheet with a measured value,
// and a file that cannot be read, with a line saying so. `files` reads it
// (paths from the folder the program was started in). Gives on standard
// error the array and each factor's column, "L18: A=1 B=2 C=3" and a line
// end, then the alias lines of cli/design_aliases.h, each with its line
// end. A refused plan fails with one line "l8static: ..." saying why and
// writes nothing: a usage error, or an output error for a sheet that
// cannot be written or that is kept (status 2 each); a stop signal (the
// one `outputs` watches) ends it as Status::Stopped, also during the
// column search.
Result<CommandOutput> RunDesign(const DesignArguments& arguments, FileSystem& files,
                                OutputFiles& outputs);

}  // namespace l8
