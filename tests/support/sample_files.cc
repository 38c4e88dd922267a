// Small input files shared by several tests.
#include "support/sample_files.h"

#include <vector>

namespace l8 {
namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

std::string PlatingParameterFile() {
  return Lines({"PLATING THICKNESS STUDY", "5",
                "A", "BATH TEMP", "2", "LOW", "HIGH",
                "B", "CURRENT", "2", "10A", "15A",
                "C", "TIME", "2", "5MIN", "8MIN",
                "D", "PH", "2", "4.5", "5.0",
                "E", "AGITATION", "2", "OFF", "ON",
                "NOISE", "1", "OPERATOR", "6", "2", "DAY", "NIGHT"});
}

std::string RoughnessMeasurementFile() {
  return Lines({"ROUGHNESS", "MICRON", "3, 0", "1.2, 1.4, 1.3", "2.1, 1.9, 2.0",
                "0.9, 1.1, 1.0", "1.6, 1.5, 1.7", "1.8, 2.0, 1.9", "1.1, 1.0, 1.2",
                "1.4, 1.6, 1.5", "1.3, 1.2, 1.4"});
}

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

}  // namespace l8
