// GraphicsScreen: the few screen operations the main-effects plot uses
// (select a mode, clear, draw a line, set a pixel, write text at the text
// cursor), and MemoryScreen, the in-memory 640 x 200 screen with 80 x 25 text
// cells of 8 x 8 pixels that a run draws on. The pictures shown on the
// console and saved as a file are functions of a MemoryScreen
// (text_picture.h, svg_picture.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace l8 {

// Abstract so that the plot is written against the operations alone; a run
// and the tests both draw on a MemoryScreen and read its log.
class GraphicsScreen {
 public:
  virtual ~GraphicsScreen() = default;
  // Selects screen mode `mode` (0 is text mode). Every mode has the same
  // 640 x 200 pixel coordinates and 80 x 25 text cells.
  virtual void SelectMode(int mode) = 0;
  // Clears every pixel and text cell; the text cursor goes to row 1, column 1.
  virtual void Clear() = 0;
  // A straight line from (x1, y1) to (x2, y2), both ends included, in colour
  // number `colour`. The parts beyond the screen edge are clipped.
  virtual void Line(int x1, int y1, int x2, int y2, int colour) = 0;
  // Sets the pixel (x, y) in the foreground colour; a pixel beyond the edge
  // is clipped.
  virtual void SetPixel(int x, int y) = 0;
  // Writes `text` at the text cursor: an item that does not fit the rest of
  // the 80-column row starts on the next row (unless the cursor is at the
  // row's start); a character that would stand in column 81 goes to the
  // next row.
  virtual void Text(std::string_view text) = 0;
  // TAB(n): moves the text cursor to column n of the row (counting from 1,
  // taken modulo 80); when the cursor is already beyond that column the
  // row is ended first. The cells passed over become blank.
  virtual void Tab(int column) = 0;
  // Ends the text row: the cursor goes to column 1 of the next row.
  virtual void EndLine() = 0;
};

// One operation done to a MemoryScreen, as its log keeps it.
struct ScreenOp {
  enum class Kind { kSelectMode, kClear, kLine, kPixel, kText };
  Kind kind = Kind::kClear;
  int mode = 0;         // kSelectMode: the mode number
  int x1 = 0, y1 = 0;   // kLine: first end; kPixel: the pixel
  int x2 = 0, y2 = 0;   // kLine: second end
  int colour = 0;       // kLine: colour number; kPixel: the foreground colour
  int row = 0;          // kText: text row of the first character, 1 to 25
  int col = 0;          // kText: text column of the first character, 1 to 80
  std::string text;     // kText: the characters written in that row
};

// A compact one-line form of an operation for tests and failure messages:
// "mode 2", "clear", "line 138,60-157,40 c1", "pixel 138,135 c15",
// "text 20,17 A1".
std::string Describe(const ScreenOp& op);

class MemoryScreen : public GraphicsScreen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 200;
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr int kCell = 8;  // a text cell is kCell x kCell pixels
  // The colour number of SetPixel and of texts. On the two-colour screen
  // (mode 2) every colour number other than 0 shows as this one.
  static constexpr int kForeground = 15;

  MemoryScreen();

  void SelectMode(int mode) override;
  void Clear() override;
  void Line(int x1, int y1, int x2, int y2, int colour) override;
  void SetPixel(int x, int y) override;
  void Text(std::string_view text) override;
  void Tab(int column) override;
  void EndLine() override;

  // The mode selected last (0 before any selection).
  int mode() const { return mode_; }
  // The mode in effect when the screen was last cleared: the mode the
  // picture on it was drawn in. Selecting a mode keeps the picture in
  // memory, so it can still be saved after text mode is back.
  int picture_mode() const { return picture_mode_; }
  // Colour number of pixel (x, y); 0 when it is not set or off the screen.
  int Pixel(int x, int y) const;
  // The character in text cell (row 1..25, col 1..80); blank when nothing
  // was written there. Texts are single-byte characters.
  char Cell(int row, int col) const;
  // True when (x, y) lies on the screen.
  static bool OnScreen(int x, int y) {
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight;
  }
  // Every operation in order since the screen was made. Each text entry is
  // the part of one Text call that stands in one row; the blanks written by
  // Tab are not logged (they only position the cursor). Lines and pixels
  // are logged with the coordinates asked for, also when clipped.
  const std::vector<ScreenOp>& log() const { return log_; }
  // The log from the last Clear on: what the picture is made of.
  std::vector<ScreenOp> PictureOps() const;

 private:
  void Plot(int x, int y, int colour);
  // Puts characters at the cursor, wrapping at column 80; rows beyond 25
  // are clipped. Logs them as texts when `logged`.
  void Put(std::string_view chars, bool logged);

  int mode_ = 0;
  int picture_mode_ = 0;
  std::vector<uint8_t> pixels_;   // colour per pixel, row by row
  std::vector<std::string> text_; // kRows rows of kColumns characters
  int row_ = 1;                   // text cursor row, 1-based
  int column_ = 0;                // characters written in the row so far
  std::vector<ScreenOp> log_;
  std::size_t picture_start_ = 0;  // index in log_ of the last Clear
};

}  // namespace l8
