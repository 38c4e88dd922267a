// OutputPaths: the files a command writes besides its own, as the command
// line names them. The classic run and `analyse` both hand theirs to the
// check of output paths and to the writers of the page outputs.
#pragma once

#include <string>
#include <vector>

namespace l8 {

// Each path as given, from the folder the program was started in: "" for
// none, "-" for standard output.
struct OutputPaths {
  std::string json;         // --json: the results document
  std::string html;         // --html: the report page
  std::string effects_svg;  // --effects-svg: the main-effects plot alone
  std::string sheet;        // --sheet: the experiment as an analysis sheet
  std::vector<std::string> plots;  // --plots: each file of its folder, folder and name
};

}  // namespace l8
