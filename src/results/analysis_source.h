// AnalysisSource: what the outputs of an analysis of any orthogonal array
// say of where it came from and of what was measured, beside the values of
// the analysis itself: the sheet, the program version, and the title, the
// characteristic's name and its units that head the page and the plots.
#pragma once

#include <string>

namespace l8 {

struct AnalysisSource {
  std::string sheet;             // the sheet's file name as given
  std::string version;           // the program version
  std::string title;             // the experiment's title, UTF-8
  std::string characteristic = "y";  // the measured characteristic's name, UTF-8
  std::string units;             // its units, UTF-8; empty for none
  std::string response = "y";    // what heads the response columns (--response), UTF-8
};

}  // namespace l8
