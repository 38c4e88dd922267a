// The braille reduction of the graphics screen for the console.
#include "classic/text_picture.h"

namespace l8 {

namespace {

// Braille dot bits by dot row (0 to 3) and dot column (0, 1).
constexpr int kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

}  // namespace

std::string BrailleCell(const MemoryScreen& screen, int row, int col) {
  const int x0 = (col - 1) * MemoryScreen::kCell;
  const int y0 = (row - 1) * MemoryScreen::kCell;
  int dots = 0;
  for (int dy = 0; dy < MemoryScreen::kCell; ++dy) {
    for (int dx = 0; dx < MemoryScreen::kCell; ++dx) {
      if (screen.Pixel(x0 + dx, y0 + dy) != 0) dots |= kDotBits[dy / 2][dx / 4];
    }
  }
  if (dots == 0) return std::string();
  const int code = 0x2800 + dots;
  std::string utf8;
  utf8 += static_cast<char>(0xE0 | (code >> 12));
  utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  utf8 += static_cast<char>(0x80 | (code & 0x3F));
  return utf8;
}

std::vector<std::string> TextPicture(const MemoryScreen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= MemoryScreen::kRows; ++row) {
    std::string line;
    std::size_t kept = 0;  // length of `line` up to its last non-blank cell
    for (int col = 1; col <= MemoryScreen::kColumns; ++col) {
      const char text = screen.Cell(row, col);
      if (text != ' ') {
        line += text;
      } else {
        std::string braille = BrailleCell(screen, row, col);
        line += braille.empty() ? std::string(" ") : braille;
        if (braille.empty()) continue;
      }
      kept = line.size();
    }
    line.resize(kept);
    rows.push_back(line);
  }
  return rows;
}

}  // namespace l8
