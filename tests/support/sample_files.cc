// Small input files shared by the whole-run tests.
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

}  // namespace l8
