// Whole files as bytes and level lines for the master tests.
#include "support/master_files.h"

#include <fstream>
#include <sstream>

namespace l8 {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void PutFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string LevelLine(std::size_t count, int level) {
  std::string line;
  for (std::size_t k = 0; k < count; ++k) line += (k ? "," : "") + std::to_string(level);
  return line;
}

}  // namespace l8
