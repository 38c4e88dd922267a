// Small input files shared by several tests.
#include "support/sample_files.h"

#include <vector>

namespace l8 {
namespace {

// Supplies fixed inputs as text: a parameter file, a measurement file and two comma-separated
// sheets. The first two pass through Lines, which ends each line, the last included, with CR LF;
// the sheets carry plain LF in their literals.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

// The "5" must match the number of factor groups below it. Each group is a letter, a name, a level
// count and that many level names.
std::string PlatingParameterFile() {
  return Lines({"PLATING THICKNESS STUDY", "5",
                "A", "BATH TEMP", "2", "LOW", "HIGH",
                "B", "CURRENT", "2", "10A", "15A",
                "C", "TIME", "2", "5MIN", "8MIN",
                "D", "PH", "2", "4.5", "5.0",
                "E", "AGITATION", "2", "OFF", "ON",
                "NOISE", "1", "OPERATOR", "6", "2", "DAY", "NIGHT"});
}

// The "3, 0" line states three observations and a zero ideal; eight rows of three follow.
std::string RoughnessMeasurementFile() {
  return Lines({"ROUGHNESS", "MICRON", "3, 0", "1.2, 1.4, 1.3", "2.1, 1.9, 2.0",
                "0.9, 1.1, 1.0", "1.6, 1.5, 1.7", "1.8, 2.0, 1.9", "1.1, 1.0, 1.2",
                "1.4, 1.6, 1.5", "1.3, 1.2, 1.4"});
}

// Each level of each factor occurs in three of the nine runs.
std::string L9MachiningSheet() {
  return "run,Speed,Feed,Depth,Tool,y1,y2\n"
         "1,low,fine,shallow,carbide,2.1,2.3\n"
         "2,low,mid,medium,ceramic,2.8,2.6\n"
         "3,low,coarse,deep,cermet,3.5,3.9\n"
         "4,mid,fine,medium,cermet,2.0,2.2\n"
         "5,mid,mid,deep,carbide,3.1,3.0\n"
         "6,mid,coarse,shallow,ceramic,3.3,3.6\n"
         "7,high,fine,deep,ceramic,1.7,1.9\n"
         "8,high,mid,shallow,cermet,2.4,2.2\n"
         "9,high,coarse,medium,carbide,3.0,3.2\n";
}

// Returns a string literal, so nobody frees it.
const char* ScaledL8Sheet() {
  return "Spread,Gap,Scale,Gain,Coat,y1,y2,y3\n"
         "a1,b1,c1,d1,e1,29.81,30.1256,30.21\n"
         "a1,b1,c2,d2,e2,51.8868,52.3424,52.5828\n"
         "a1,b2,c1,d2,e2,35.688,35.8853,36.36\n"
         "a1,b2,c2,d1,e1,43.1085,43.2993,43.9205\n"
         "a2,b1,c1,d2,e1,34.692,36.1824,37.332\n"
         "a2,b1,c2,d1,e2,41.934,44.4846,45.124\n"
         "a2,b2,c1,d1,e2,28.48,30.3148,31.56\n"
         "a2,b2,c2,d2,e1,49.5378,50.8865,54.897\n";
}

}  // namespace l8
