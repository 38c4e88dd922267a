// `l8static design`: plans an experiment on an array of the catalogue and
// writes its run sheet. The command line hands over the option texts as
// given; everything about them is checked here, before anything is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

// How the command ended: its exit status and the text for standard error
// (the array and each factor's column, "L18: A=1 B=2 C=3", or one line
// "l8static: ..." saying why the plan was refused).
struct DesignOutcome {
  int exit_status = 0;
  std::string err;
};

// Plans the experiment and writes the sheet (CSV, LF line ends) to
// `outputs`: to -o's path, replaced atomically, or to standard output ("-")
// without -o. An existing sheet at -o's path that holds a measured value
// (see sheet/sheet_measurements.h), or that cannot be read to tell, is
// refused unless `force`; `files` reads it (paths from the folder the
// program was started in). Every refusal has status 2 and writes nothing.
DesignOutcome RunDesign(const DesignArguments& arguments, FileSystem& files, OutputFiles& outputs);

}  // namespace l8
