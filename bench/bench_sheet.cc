// Writes a sheet of the analyse benchmark: the runs of a design sheet (as
// `l8static design` writes it: run, order, the factor columns, y1) with
// READINGS response columns y1 ... yREADINGS each, in the design's row
// order. The order column and the design's own response column are left
// out; every reading has one decimal, 10.0 to 99.9, drawn from a generator
// with a fixed seed, so the sheet is the same on every machine and every
// run. Ends with status 1 when the design cannot be read or the sheet
// cannot be written.
//
//   l8benchsheet DESIGN.csv READINGS SHEET.csv
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  std::string cell;
  while (std::getline(stream, cell, ',')) cells.push_back(cell);
  return cells;
}

// Whether the design's column `header` is kept: the run and the factors.
bool Kept(const std::string& header) {
  return header != "order" && !(header.size() >= 1 && (header[0] == 'y' || header[0] == 'Y'));
}

}  // namespace

int main(int argc, char** argv) {
  const long readings = argc == 4 ? std::atol(argv[2]) : 0;
  std::ifstream design(argc == 4 ? argv[1] : "");
  std::FILE* sheet = argc == 4 ? std::fopen(argv[3], "wb") : nullptr;
  if (readings < 1 || !design || !sheet) {
    std::fprintf(stderr, "usage: %s DESIGN.csv READINGS SHEET.csv\n", argv[0]);
    return 1;
  }
  std::string line;
  std::getline(design, line);
  const std::vector<std::string> headers = Cells(line);
  std::string text;
  for (std::size_t c = 0; c < headers.size(); ++c) {
    if (Kept(headers[c])) text += (text.empty() ? "" : ",") + headers[c];
  }
  for (long r = 1; r <= readings; ++r) text += ",y" + std::to_string(r);
  text += '\n';
  uint64_t state = 0x9E3779B97F4A7C15u;
  while (std::getline(design, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = Cells(line);
    std::string row;
    for (std::size_t c = 0; c < headers.size() && c < cells.size(); ++c) {
      if (Kept(headers[c])) row += (row.empty() ? "" : ",") + cells[c];
    }
    text += row;
    for (long r = 0; r < readings; ++r) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      const unsigned tenths = 100 + static_cast<unsigned>((state >> 33) % 900);
      const char reading[] = {',', static_cast<char>('0' + tenths / 100),
                              static_cast<char>('0' + tenths / 10 % 10), '.',
                              static_cast<char>('0' + tenths % 10)};
      text.append(reading, sizeof reading);
    }
    text += '\n';
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), sheet) == text.size();
  if (std::fclose(sheet) != 0 || !written) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
