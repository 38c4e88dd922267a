// Whole files as bytes, their comparison and level lines for the master
// tests.
#include "support/master_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "support/expect_lines.h"

namespace l8 {
namespace {

// The text cut at each LF (the LF dropped, a CR kept): "a\r\nb" gives
// "a\r" and "b"; a text ending in LF ends with an empty line.
std::vector<std::string> LfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Line k of `lines` with its blanks and CR made visible, or "(no line)".
std::string Shown(const std::vector<std::string>& lines, std::size_t k) {
  if (k >= lines.size()) return "(no line)";
  std::string shown;
  for (char c : Visible(lines[k])) shown += c == '\r' ? std::string("\\r") : std::string(1, c);
  return shown;
}

}  // namespace

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void PutFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void ExpectSameBytes(const std::string& expected, const std::string& actual,
                     const std::string& what) {
  if (expected == actual) return;
  const std::vector<std::string> want = LfLines(expected), got = LfLines(actual);
  std::size_t k = 0;
  while (k < want.size() && k < got.size() && want[k] == got[k]) ++k;
  std::size_t column = 0;
  if (k < want.size() && k < got.size()) {
    while (column < want[k].size() && column < got[k].size() && want[k][column] == got[k][column])
      ++column;
  }
  ADD_FAILURE() << what << " differs (" << expected.size() << " bytes expected, " << actual.size()
                << " written) first at line " << k + 1 << ", column " << column + 1
                << ":\n  expected: " << Shown(want, k) << "\n  written:  " << Shown(got, k);
}

std::string LevelLine(std::size_t count, int level) {
  std::string line;
  for (std::size_t k = 0; k < count; ++k) line += (k ? "," : "") + std::to_string(level);
  return line;
}

}  // namespace l8
