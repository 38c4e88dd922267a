// The in-memory graphics screen: pixels, text cells, the text cursor and the
// log of operations.
#include "classic/graphics_screen.h"

#include <cstdlib>

namespace l8 {

std::string Describe(const ScreenOp& op) {
  auto point = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
  switch (op.kind) {
    case ScreenOp::Kind::kSelectMode:
      return "mode " + std::to_string(op.mode);
    case ScreenOp::Kind::kClear:
      return "clear";
    case ScreenOp::Kind::kLine:
      return "line " + point(op.x1, op.y1) + "-" + point(op.x2, op.y2) + " c" +
             std::to_string(op.colour);
    case ScreenOp::Kind::kPixel:
      return "pixel " + point(op.x1, op.y1) + " c" + std::to_string(op.colour);
    case ScreenOp::Kind::kText:
      return "text " + std::to_string(op.row) + "," + std::to_string(op.col) + " " + op.text;
  }
  return "?";
}

// Every pixel starts at colour 0 and every cell as a blank, so Pixel and Cell can be read before
// any Clear.
MemoryScreen::MemoryScreen()
    : pixels_(kWidth * kHeight, 0), text_(kRows, std::string(kColumns, ' ')) {}

void MemoryScreen::SelectMode(int mode) {
  mode_ = mode;
  ScreenOp op;
  op.kind = ScreenOp::Kind::kSelectMode;
  op.mode = mode;
  log_.push_back(op);
}

void MemoryScreen::Clear() {
  pixels_.assign(pixels_.size(), 0);
  text_.assign(kRows, std::string(kColumns, ' '));
  row_ = 1;
  column_ = 0;
  picture_mode_ = mode_;
  // The index is taken before the clear entry is pushed, so PictureOps starts with that entry.
  // With three operations logged so far, the clear lands at index 3 and picture_start_ is 3.
  picture_start_ = log_.size();
  ScreenOp op;
  op.kind = ScreenOp::Kind::kClear;
  log_.push_back(op);
}

void MemoryScreen::Plot(int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  // Pixels lie row by row, so (3, 2) is at 2 * 640 + 3 = 1283. The colour keeps its low eight bits
  // only.
  pixels_[static_cast<std::size_t>(y) * kWidth + x] = static_cast<uint8_t>(colour & 0xFF);
}

void MemoryScreen::Line(int x1, int y1, int x2, int y2, int colour) {
  ScreenOp op;
  op.kind = ScreenOp::Kind::kLine;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.colour = colour;
  log_.push_back(op);
  // Bresenham's line, every step clipped on its own.
  long dx = std::labs(static_cast<long>(x2) - x1);
  long dy = -std::labs(static_cast<long>(y2) - y1);
  int sx = x1 < x2 ? 1 : -1;
  int sy = y1 < y2 ? 1 : -1;
  // dy is held negative, so err carries both distances in one number. From (0,0) to (2,1), dx = 2,
  // dy = -1 and err = 1. The first pass steps both axes to (1,1) and leaves err = 2, and the
  // second steps x alone to (2,1).
  long err = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    Plot(x, y, colour);
    // Testing after the plot draws the last point too, and gives a line of zero length its one
    // pixel.
    if (x == x2 && y == y2) break;
    // Both tests below must use the error from before either step, so e2 is fixed here while err
    // changes.
    long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void MemoryScreen::SetPixel(int x, int y) {
  ScreenOp op;
  op.kind = ScreenOp::Kind::kPixel;
  op.x1 = x;
  op.y1 = y;
  op.colour = kForeground;
  log_.push_back(op);
  Plot(x, y, kForeground);
}

void MemoryScreen::Put(std::string_view chars, bool logged) {
  while (!chars.empty()) {
    // A full row is ended only when another character arrives. Text that exactly fills column 80
    // leaves the cursor there, and a following EndLine moves down one row, not two.
    if (column_ >= kColumns) EndLine();
    std::size_t room = static_cast<std::size_t>(kColumns - column_);
    std::string_view part = chars.substr(0, room);
    if (row_ <= kRows) {
      text_[row_ - 1].replace(static_cast<std::size_t>(column_), part.size(), part);
      if (logged) {
        ScreenOp op;
        op.kind = ScreenOp::Kind::kText;
        op.row = row_;
        op.col = column_ + 1;
        op.text = std::string(part);
        log_.push_back(op);
      }
    }
    // The column advances for clipped rows as well, which keeps the loop moving to its end.
    column_ += static_cast<int>(part.size());
    chars.remove_prefix(part.size());
  }
}

void MemoryScreen::Text(std::string_view text) {
  // With column_ at 75, five characters still fit and six start a new row. A text longer than 80
  // characters is split by Put.
  if (column_ != 0 && static_cast<int>(text.size()) > kColumns - column_) EndLine();
  Put(text, true);
}

void MemoryScreen::Tab(int column) {
  // Tab(81) gives (81 - 1) % 80 = 0, the first column, as does any column below 1.
  int target = (column < 1 ? 0 : column - 1) % kColumns;
  if (column_ > target) EndLine();
  if (column_ < target) Put(std::string(static_cast<std::size_t>(target - column_), ' '), false);
}

// row_ stops at kRows + 1, the value at which Put drops what it is given.
void MemoryScreen::EndLine() {
  // Rows beyond the last one are clipped rather than scrolled, so the
  // picture never moves once drawn.
  if (row_ <= kRows) ++row_;
  column_ = 0;
}

int MemoryScreen::Pixel(int x, int y) const {
  if (!OnScreen(x, y)) return 0;
  return pixels_[static_cast<std::size_t>(y) * kWidth + x];
}

char MemoryScreen::Cell(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kColumns) return ' ';
  return text_[row - 1][col - 1];
}

std::vector<ScreenOp> MemoryScreen::PictureOps() const {
  return std::vector<ScreenOp>(log_.begin() + static_cast<std::ptrdiff_t>(picture_start_),
                               log_.end());
}

}  // namespace l8
